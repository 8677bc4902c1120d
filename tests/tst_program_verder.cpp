// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program with its second part: the ways in reach the second part's menu, each of
// its places opens its screen in the variant's words and leads back; without the second
// part the program is the first part alone.

#include "testsupport.h"

#include "app/app.h"
#include "shell/frmmecenaat1.h"
#include "verder/frmkwartier.h"
#include "verder/frmminutenles.h"
#include "verder/frmvijfminuten.h"
#include "verder/frmzetklok.h"

#include <optional>

using shell::ScreenId;
using verder::Variant;

Q_DECLARE_METATYPE(verder::Variant)

namespace {

struct Program {
    int ended = 0;
    app::App app;

    explicit Program(std::optional<Variant> variant)
        : app([this] { ++ended; }, variant)
    {
        app.start();
    }
    shell::Screens &screens() { return app.screens(); }
    ui::Form *existing(ScreenId id) { return screens().existing(id); }
    ui::Form &screen(ScreenId id) { return screens().screen(id); }
    void click(ScreenId id, const QString &name)
    {
        QTest::mouseClick(testsupport::control<ui::Button>(&screen(id), name), Qt::LeftButton);
    }
    void enter() { click(ScreenId::frmmecenaat1, QStringLiteral("cmdkombinnen")); }
};

} // namespace

class tst_program_verder : public QObject {
    Q_OBJECT

private slots:
    void firstPartAlone()
    {
        Program p(std::nullopt);
        QCOMPARE(p.screens().navigation().menu(), ScreenId::frmbasis);
        QVERIFY(!p.screens().isRegistered(ScreenId::frmverder));
        p.enter();
        QVERIFY(p.existing(ScreenId::frmbasis) && p.existing(ScreenId::frmbasis)->isVisible());
    }

    void waysIn_data()
    {
        QTest::addColumn<bool>("byBasis");  // the backdrop's "&Basis" instead of the entry button
        QTest::newRow("entry button") << false;
        QTest::newRow("&Basis") << true;
    }
    void waysIn()
    {
        QFETCH(bool, byBasis);
        Program p(Variant::Netherlands);
        if (byBasis)
            p.screens().mainWindow().aftrek2->trigger();
        else
            p.enter();
        QVERIFY(p.existing(ScreenId::frmverder) && p.existing(ScreenId::frmverder)->isVisible());
        QVERIFY(!p.existing(ScreenId::frmmecenaat1)->isVisible());
        QVERIFY(!p.existing(ScreenId::frmbasis));
        QVERIFY(!p.screens().mainWindow().isEnabled());
    }

    void everyPlaceAndBack_data()
    {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("said");  // a piece of what the screen says after one step
        QTest::newRow("kwartier") << Variant::Netherlands << "cmdkwartier" << int(ScreenId::frmkwartier) << "het is ";
        QTest::newRow("kwartier, Vlaams") << Variant::Flanders << "cmdkwartier" << int(ScreenId::frmkwartier) << "het is ";
        QTest::newRow("vijf minuten") << Variant::Netherlands << "cmdvijfminuten" << int(ScreenId::frmvijfminuten)
                                      << "het is ";
        QTest::newRow("zet de klok") << Variant::Netherlands << "cmdzetklok" << int(ScreenId::frmzetklok) << "het is ";
        QTest::newRow("zet de klok, Vlaams") << Variant::Flanders << "cmdzetklok" << int(ScreenId::frmzetklok)
                                             << "het is ";
        QTest::newRow("de minutenles") << Variant::Netherlands << "cmdminutenles" << int(ScreenId::frmminutenles)
                                       << "precies 3 uur";
        QTest::newRow("de minutenles, Vlaams") << Variant::Flanders << "cmdminutenles" << int(ScreenId::frmminutenles)
                                               << "precies 3 uur";
    }
    void everyPlaceAndBack()
    {
        QFETCH(Variant, variant);
        QFETCH(QString, button);
        QFETCH(int, screen);
        QFETCH(QString, said);
        const ScreenId id = ScreenId(screen);
        Program p(variant);
        p.enter();
        p.click(ScreenId::frmverder, button);
        ui::Form &s = p.screen(id);
        QVERIFY(s.isVisible());
        QVERIFY(!p.screen(ScreenId::frmverder).isVisible());

        // One step: a right answer in a quiz, the first step of the lesson.
        p.click(id, QStringLiteral("cmdstart"));
        if (auto *quiz = dynamic_cast<verder::frmkwartier *>(&s)) {
            p.click(id, QStringLiteral("cmdminuut_%1").arg(quiz->gekozenminuut / quiz->stap + 1));
            p.click(id, QStringLiteral("cmduur_%1").arg(verder::namedHour(quiz->gevraagd())));
        } else if (auto *quiz = dynamic_cast<verder::frmvijfminuten *>(&s)) {
            p.click(id, QStringLiteral("cmdminuut_%1").arg(quiz->gekozenminuut / quiz->stap + 1));
            p.click(id, QStringLiteral("cmduur_%1").arg(verder::namedHour(quiz->gevraagd())));
        } else if (auto *zet = dynamic_cast<verder::frmzetklok *>(&s)) {
            zet->klok().zet(verder::zetklok::handsOf(zet->gevraagd()));
            p.click(id, QStringLiteral("cmdklaar"));
        }
        auto *lblles = testsupport::control<ui::Label>(&s, QStringLiteral("lblles"));
        QVERIFY2(lblles->caption().contains(said), qPrintable(lblles->caption()));
        if (id != ScreenId::frmminutenles)
            QCOMPARE(lblles->backColor(), QColor(0, 255, 0));
        const QString afterWord = variant == Variant::Flanders ? QStringLiteral(" na") : QStringLiteral(" over");
        const QString other = variant == Variant::Flanders ? QStringLiteral(" over") : QStringLiteral(" na");
        for (auto *b : s.findChildren<ui::Button *>())
            QVERIFY2(!b->caption().contains(other), qPrintable(b->caption()));
        if (id == ScreenId::frmkwartier)
            QCOMPARE(testsupport::control<ui::Button>(&s, QStringLiteral("cmdminuut_2"))->caption(),
                     QStringLiteral("kwart") + afterWord);
        testsupport::saveShot(&s, QStringLiteral("program-") + QLatin1String(QTest::currentDataTag()));

        p.click(id, QStringLiteral("cmdeinde"));
        QVERIFY(!s.isVisible());
        QVERIFY(p.screen(ScreenId::frmverder).isVisible());
        QVERIFY(!p.screens().mainWindow().isEnabled());
    }

    void stopLeadsToTheFarewell()
    {
        Program p(Variant::Netherlands);
        p.enter();
        p.click(ScreenId::frmverder, QStringLiteral("cmdeinde"));
        QVERIFY(p.existing(ScreenId::frminfo) && p.existing(ScreenId::frminfo)->isVisible());
        QVERIFY(!p.screen(ScreenId::frmverder).isVisible());
        QVERIFY(p.screens().mainWindow().isEnabled());
    }
};

KLOK_TEST_MAIN(tst_program_verder)
#include "tst_program_verder.moc"
