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
#include "verder/colours.h"
#include "verder/frmzetklok.h"
#include "verder/zinnen.h"

#include <QRegularExpression>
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
        const struct {
            const char *name;
            ScreenId screen;
        } places[] = {{"cmdkwartier", ScreenId::frmkwartier},
                      {"cmdvijfminuten", ScreenId::frmvijfminuten},
                      {"cmdzetklok", ScreenId::frmzetklok},
                      {"cmdminutenles", ScreenId::frmminutenles}};
        for (const auto &place : places)
            for (const Variant v : {Variant::Netherlands, Variant::Flanders})
                QTest::addRow("%s, %s", place.name, v == Variant::Flanders ? "Vlaams" : "Nederlands")
                    << v << QString::fromLatin1(place.name) << int(place.screen);
    }
    void everyPlaceAndBack()
    {
        QFETCH(Variant, variant);
        QFETCH(QString, button);
        QFETCH(int, screen);
        const ScreenId id = ScreenId(screen);
        Program p(variant);
        p.enter();
        p.click(ScreenId::frmverder, button);
        ui::Form &s = p.screen(id);
        QVERIFY(s.isVisible());
        QVERIFY(!p.screen(ScreenId::frmverder).isVisible());

        // One step: a right answer in a quiz, the first step of the lesson; then a step that
        // says "over" or "na": a time past the hour in the lesson, a clock set to one in zet de klok.
        auto *lblles = testsupport::control<ui::Label>(&s, QStringLiteral("lblles"));
        p.click(id, QStringLiteral("cmdstart"));
        if (auto *lesson = dynamic_cast<verder::frmminutenles *>(&s)) {
            QCOMPARE(lblles->caption(), verder::lessonStep(verder::frmminutenles::eerstestap, variant));
            p.click(id, QStringLiteral("cmdstart"));
            QCOMPARE(lesson->teller, 2);
        } else {
            verder::Time asked{};
            if (auto *quiz = dynamic_cast<verder::frmkwartier *>(&s)) {
                asked = quiz->gevraagd();
                p.click(id, QStringLiteral("cmdminuut_%1").arg(quiz->gekozenminuut / quiz->stap + 1));
                p.click(id, QStringLiteral("cmduur_%1").arg(verder::namedHour(asked)));
            } else if (auto *quiz = dynamic_cast<verder::frmvijfminuten *>(&s)) {
                asked = quiz->gevraagd();
                p.click(id, QStringLiteral("cmdminuut_%1").arg(quiz->gekozenminuut / quiz->stap + 1));
                p.click(id, QStringLiteral("cmduur_%1").arg(verder::namedHour(asked)));
            } else if (auto *zet = dynamic_cast<verder::frmzetklok *>(&s)) {
                asked = zet->gevraagd();
                zet->klok().zet(verder::zetklok::handsOf(asked));
                p.click(id, QStringLiteral("cmdklaar"));
            }
            QCOMPARE(lblles->caption(), verder::rightVerdict(asked, variant));
            QCOMPARE(lblles->backColor(), verder::rightBack);
            if (auto *zet = dynamic_cast<verder::frmzetklok *>(&s)) {
                zet->klok().zet({15, 39});  // kwart over 3, never asked at the first level
                p.click(id, QStringLiteral("cmdklaar"));
                QCOMPARE(lblles->backColor(), verder::wrongBack);
            }
        }
        // What the screen shows is in the variant's words, never the other's.
        QStringList shown;
        for (auto *b : s.findChildren<ui::Button *>())
            shown << b->caption();
        for (auto *l : s.findChildren<ui::Label *>())
            shown << l->caption();
        const QString text = shown.join(u'\n').replace(QChar::Nbsp, u' ');
        const QRegularExpression after(QStringLiteral("\\bover\\b")), na(QStringLiteral("\\bna\\b"));
        const bool flemish = variant == Variant::Flanders;
        QVERIFY2(text.contains(flemish ? na : after), qPrintable(text));
        QVERIFY2(!text.contains(flemish ? after : na), qPrintable(text));
        if (id == ScreenId::frmkwartier)
            QCOMPARE(testsupport::control<ui::Button>(&s, QStringLiteral("cmdminuut_2"))->caption(),
                     flemish ? QStringLiteral("kwart na") : QStringLiteral("kwart over"));
        testsupport::saveShot(&s, QStringLiteral("program-") + QLatin1String(QTest::currentDataTag()));

        p.click(id, QStringLiteral("cmdeinde"));
        QVERIFY(!s.isVisible());
        // After answered rounds, the summary in the variant's words first.
        if (id != ScreenId::frmminutenles) {
            ui::Form &summary = p.screen(ScreenId::frmsamenvatting);
            QVERIFY(summary.isVisible());
            const QString words = testsupport::control<ui::Label>(&summary, QStringLiteral("lblles"))->caption();
            QVERIFY2(words.startsWith(flemish ? QStringLiteral("je had er 1 op ") : QStringLiteral("je had er 1 van de ")),
                     qPrintable(words));
            p.click(ScreenId::frmsamenvatting, QStringLiteral("cmdeinde"));
            QVERIFY(!summary.isVisible());
        }
        QVERIFY(p.screen(ScreenId::frmverder).isVisible());
        QVERIFY(!p.screens().mainWindow().isEnabled());
    }

    // Each variant in its own school words on every screen of the part: the school year on the
    // menu; what a right answer is called in the tally, in zet de klok's verdict and in the
    // summary; and every sentence shown in the first part's lower case.
    void schoolWords_data()
    {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("otherYear");
        QTest::addColumn<QString>("otherRight");
        QTest::newRow("Nederlands") << Variant::Netherlands << "groep 4" << "goed" << "tweede leerjaar" << "juist";
        QTest::newRow("Vlaams") << Variant::Flanders << "tweede leerjaar" << "juist" << "groep 4" << "goed";
    }
    void schoolWords()
    {
        QFETCH(Variant, variant);
        QFETCH(QString, year);
        QFETCH(QString, right);
        QFETCH(QString, otherYear);
        QFETCH(QString, otherRight);
        Program p(variant);
        p.enter();
        QCOMPARE(p.screen(ScreenId::frmverder).windowTitle(), QStringLiteral("T A K T I K K E N  ") + year);

        QStringList titles{p.screen(ScreenId::frmverder).windowTitle()}, shown;
        const auto look = [&](ScreenId id) {
            ui::Form &s = p.screen(id);
            titles << s.windowTitle();
            for (auto *b : s.findChildren<ui::Button *>())
                if (b->isVisible())
                    shown << b->caption();
            for (auto *l : s.findChildren<ui::Label *>())
                if (l->isVisible())
                    shown << l->caption().replace(QChar::Nbsp, u' ');
        };
        // Zet de klok: a clock set right, then one with the minute hand right and the hour hand
        // three hours off.
        p.click(ScreenId::frmverder, QStringLiteral("cmdzetklok"));
        auto &zet = static_cast<verder::frmzetklok &>(p.screen(ScreenId::frmzetklok));
        p.click(ScreenId::frmzetklok, QStringLiteral("cmdstart"));
        look(ScreenId::frmzetklok);
        zet.klok().zet(verder::zetklok::handsOf(zet.gevraagd()));
        p.click(ScreenId::frmzetklok, QStringLiteral("cmdklaar"));
        look(ScreenId::frmzetklok);
        p.click(ScreenId::frmzetklok, QStringLiteral("cmdstart"));
        const verder::Time asked = zet.gevraagd();
        zet.klok().zet({asked.minute, (verder::zetklok::hourPlaceOf(asked) + 36) % verder::zetklok::hourPlaces});
        p.click(ScreenId::frmzetklok, QStringLiteral("cmdklaar"));
        look(ScreenId::frmzetklok);
        const QString verdict = shown.join(u'\n');
        QVERIFY2(verdict.contains(QStringLiteral("de minuutwijzer staat ") + right), qPrintable(verdict));
        QVERIFY2(shown.contains(QStringLiteral("1 ") + right), qPrintable(verdict));
        p.click(ScreenId::frmzetklok, QStringLiteral("cmdeinde"));
        look(ScreenId::frmsamenvatting);
        p.click(ScreenId::frmsamenvatting, QStringLiteral("cmdeinde"));
        // A quiz: its questions and a wrong first step.
        p.click(ScreenId::frmverder, QStringLiteral("cmdkwartier"));
        auto &kwartier = static_cast<verder::frmkwartier &>(p.screen(ScreenId::frmkwartier));
        p.click(ScreenId::frmkwartier, QStringLiteral("cmdstart"));
        look(ScreenId::frmkwartier);
        p.click(ScreenId::frmkwartier, QStringLiteral("cmdminuut_%1").arg((kwartier.gekozenminuut / kwartier.stap + 1) % 4 + 1));
        look(ScreenId::frmkwartier);
        p.click(ScreenId::frmkwartier, QStringLiteral("cmdeinde"));
        look(ScreenId::frmsamenvatting);

        const QString all = (titles + shown).join(u'\n');
        const QRegularExpression score(QStringLiteral("^je had er \\d+ .* ") + right + QStringLiteral("\\r?$"),
                                       QRegularExpression::MultilineOption);
        QVERIFY2(shown.filter(score).size() == 2, qPrintable(all));
        for (const QString &other : {otherYear, otherRight})
            QVERIFY2(!all.contains(QRegularExpression(QStringLiteral("\\b") + other + QStringLiteral("\\b"))),
                     qPrintable(other + QStringLiteral(" in ") + all));
        // The window titles are names, as the first part's "Leer de uurwijzer"; what the screens
        // say begins in lower case.
        for (const QString &text : std::as_const(shown))
            for (const QString &line : text.split(QStringLiteral("\r\n"))) {
                const QString words = line.trimmed();
                QVERIFY2(words.isEmpty() || !words.front().isUpper(), qPrintable(line));
            }
    }

    // The program's one practice follows the pupil through kwartier, vijf minuten and zet de klok:
    // every answered round reaches it, from whichever screen, as the teacher's record gets them.
    void practicesShareTheProgramsOefening()
    {
        Program p(Variant::Netherlands);
        std::vector<verder::Ronde> rondes;
        p.app.oefening().setRecord([&rondes](const verder::Ronde &r) { rondes.push_back(r); });
        p.enter();
        for (const ScreenId id : {ScreenId::frmkwartier, ScreenId::frmvijfminuten}) {
            p.click(ScreenId::frmverder, id == ScreenId::frmkwartier ? QStringLiteral("cmdkwartier") : QStringLiteral("cmdvijfminuten"));
            p.click(id, QStringLiteral("cmdstart"));
            const verder::Time asked = id == ScreenId::frmkwartier
                ? static_cast<verder::frmkwartier &>(p.screen(id)).gevraagd()
                : static_cast<verder::frmvijfminuten &>(p.screen(id)).gevraagd();
            const int step = id == ScreenId::frmkwartier ? 15 : 5;
            p.click(id, QStringLiteral("cmdminuut_%1").arg(asked.minute / step + 1));
            p.click(id, QStringLiteral("cmduur_%1").arg(verder::namedHour(asked)));
            p.click(id, QStringLiteral("cmdeinde"));
            p.click(ScreenId::frmsamenvatting, QStringLiteral("cmdeinde"));
        }
        p.click(ScreenId::frmverder, QStringLiteral("cmdzetklok"));
        p.click(ScreenId::frmzetklok, QStringLiteral("cmdstart"));
        p.click(ScreenId::frmzetklok, QStringLiteral("cmdklaar"));
        QCOMPARE(rondes.size(), std::size_t(3));
        QCOMPARE(rondes[0].activity, QStringLiteral("kwartier"));
        QCOMPARE(rondes[1].activity, QStringLiteral("vijf minuten"));
        QCOMPARE(rondes[2].activity, QStringLiteral("zet de klok"));
        QCOMPARE(rondes[0].vergissing, verder::Vergissing::Geen);
        QCOMPARE(rondes[1].vergissing, verder::Vergissing::Geen);
        // Twelve o'clock, on a fresh clock, is never asked: klaar on it is wrong.
        QVERIFY(rondes[2].vergissing != verder::Vergissing::Geen);
        // Never the same time twice in a row, across the screens.
        QVERIFY(!(rondes[0].asked == rondes[1].asked) && !(rondes[1].asked == rondes[2].asked));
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
