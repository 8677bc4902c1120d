// SPDX-License-Identifier: GPL-3.0-or-later
// The second part's screens can be read: in every state a pupil meets, every text stands out
// from its background at least 4.5 to 1 (relative luminance), and the colours keep their
// meaning: green is right, red is wrong, and red words speak of the red minute hand. The
// colours come from the screens themselves, the labels' and buttons' own, the dial's numerals
// from the drawn screen, so a colour changed anywhere is caught here.

#include "contrast.h"
#include "quizfixture.h"
#include "testsupport.h"

#include "app/app.h"
#include "clock/clockface.h"
#include "ui/units.h"
#include "verder/frmkwartier.h"
#include "verder/frmminutenles.h"
#include "verder/frmvijfminuten.h"
#include "verder/frmzetklok.h"

#include <QImage>
#include <cmath>
#include <map>

using shell::ScreenId;

namespace {

// What a colour of a pair stands for, beyond being read.
enum class Meaning { None, RedText, GreenBack, RedBack };

struct Pair {
    QString where;
    QColor text;
    QColor back;
    Meaning meaning;
};

using Meanings = std::map<QString, Meaning>;  // by control name

// Walks the second part's screens through their states and notes every text with its
// background as it stands.
class Walk {
public:
    Walk()
    {
        app::registerVerderScreens(m_registry.screens, verder::Variant::Netherlands, m_oefening);
        m_registry.screens.navigation().setMenu(ScreenId::frmverder);
        menu();
        quiz<verder::frmkwartier>(ScreenId::frmkwartier);
        quiz<verder::frmvijfminuten>(ScreenId::frmvijfminuten);
        zetklok();
        minutenles();
    }

    QList<Pair> pairs;

private:
    ui::Form &open(ScreenId id)
    {
        ui::Form &form = m_registry.screens.screen(id);
        form.show();
        return form;
    }
    static void click(ui::Form &form, const QString &name) { testsupport::control<ui::Button>(&form, name)->click(); }

    void note(ui::Form &form, const QString &state, const Meanings &meanings = {})
    {
        const auto meaningOf = [&](const QObject *control) {
            const auto found = meanings.find(control->objectName());
            return found == meanings.end() ? Meaning::None : found->second;
        };
        const QString where = form.objectName() + QStringLiteral(", ") + state + QStringLiteral(": ");
        for (auto *label : form.findChildren<ui::Label *>())
            if (label->isVisibleTo(&form) && !label->text().trimmed().isEmpty())
                pairs << Pair{where + label->objectName(), label->foreColor(), label->backColor(), meaningOf(label)};
        for (auto *button : form.findChildren<ui::Button *>())
            if (button->isVisibleTo(&form) && !button->caption().trimmed().isEmpty())
                pairs << Pair{where + button->objectName(), button->foreColor(), button->backColor(), Meaning::None};
    }

    // The numerals of each quarter of the dial, as drawn: the darkest pixel between the hub and
    // the minute dots against the colour most of the quarter has there. The hands are taken
    // away for it.
    void noteDial(ui::Form &form, const QString &state)
    {
        QList<ui::Line *> hands;
        for (auto *line : form.findChildren<ui::Line *>())
            if (line->isVisibleTo(&form))
                hands << line;
        for (auto *hand : hands)
            hand->hide();
        const QImage shot = form.grab().toImage();
        for (auto *hand : hands)
            hand->show();
        const QPointF centre = ui::twipsPoint(clockface::centre.x, clockface::centre.y);
        const char *quarters[] = {"12 to 3", "3 to 6", "6 to 9", "9 to 12"};
        for (int q = 0; q < 4; ++q) {
            std::map<QRgb, int> count;
            std::optional<QColor> ink;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x) {
                    const double dx = x + 0.5 - centre.x(), dy = y + 0.5 - centre.y();
                    const double radius = std::hypot(dx, dy);
                    const int quarter = dx >= 0 ? (dy < 0 ? 0 : 1) : (dy >= 0 ? 2 : 3);
                    if (quarter != q || radius < 40 || radius > 210)
                        continue;
                    const QColor c = shot.pixelColor(x, y);
                    ++count[c.rgb()];
                    if (!ink || testsupport::luminance(c) < testsupport::luminance(*ink))
                        ink = c;
                }
            const auto most = std::max_element(count.begin(), count.end(),
                                               [](auto a, auto b) { return a.second < b.second; });
            if (ink)
                pairs << Pair{form.objectName() + QStringLiteral(", ") + state + QStringLiteral(": the numerals from ")
                                  + QLatin1String(quarters[q]),
                              *ink, QColor::fromRgb(most->first), Meaning::None};
        }
    }

    void menu()
    {
        ui::Form &form = open(ScreenId::frmverder);
        note(form, QStringLiteral("open"));
    }

    template <class Quiz>
    void quiz(ScreenId id)
    {
        ui::Form &form = open(id);
        auto &s = static_cast<Quiz &>(form);
        note(form, QStringLiteral("open"));
        noteDial(form, QStringLiteral("open"));
        click(form, QStringLiteral("cmdstart"));
        note(form, QStringLiteral("first question"));
        const int right = s.gekozenminuut / Quiz::stap + 1;
        click(form, QStringLiteral("cmdminuut_%1").arg(right));
        note(form, QStringLiteral("second question"));
        click(form, QStringLiteral("cmduur_%1").arg(verder::namedHour(s.gevraagd())));
        note(form, QStringLiteral("right"), {{"lblles", Meaning::GreenBack}, {"lblles2", Meaning::RedText}});
        click(form, QStringLiteral("cmdstart"));
        click(form, QStringLiteral("cmdminuut_%1").arg(s.gekozenminuut / Quiz::stap == 0 ? 2 : 1));
        note(form, QStringLiteral("wrong"), {{"lblles", Meaning::RedBack}, {"lblles2", Meaning::RedText}});
        summary(form);
    }

    // Stop after answered rounds: the summary of the visit, with something to practise.
    void summary(ui::Form &activity)
    {
        click(activity, QStringLiteral("cmdeinde"));
        ui::Form *summary = m_registry.screens.existing(ScreenId::frmsamenvatting);
        QVERIFY(summary && summary->isVisible());
        note(*summary, QStringLiteral("after ") + activity.objectName());
        click(*summary, QStringLiteral("cmdeinde"));
    }

    void zetklok()
    {
        ui::Form &form = open(ScreenId::frmzetklok);
        auto &s = static_cast<verder::frmzetklok &>(form);
        note(form, QStringLiteral("open"));
        noteDial(form, QStringLiteral("open"));
        click(form, QStringLiteral("cmdniveau_4"));
        click(form, QStringLiteral("cmdstart"));
        note(form, QStringLiteral("asking"));
        click(form, QStringLiteral("cmdtip"));
        note(form, QStringLiteral("tip"));
        // The hands a whole hour off: wrong, with a sentence on what is wrong.
        const verder::zetklok::Hands asked = verder::zetklok::handsOf(s.gevraagd());
        s.klok().zet({asked.minute, (asked.hourPlace + 12) % 144});
        click(form, QStringLiteral("cmdklaar"));
        note(form, QStringLiteral("wrong"), {{"lblles", Meaning::RedBack}, {"lblles2", Meaning::RedText}});
        click(form, QStringLiteral("cmdstart"));
        s.klok().zet(verder::zetklok::handsOf(s.gevraagd()));
        click(form, QStringLiteral("cmdklaar"));
        note(form, QStringLiteral("right"), {{"lblles", Meaning::GreenBack}, {"lblles2", Meaning::RedText}});
        summary(form);
    }

    void minutenles()
    {
        ui::Form &form = open(ScreenId::frmminutenles);
        auto &s = static_cast<verder::frmminutenles &>(form);
        note(form, QStringLiteral("open"));
        // An hour, the minute hand once round: each quarter coloured once, the numerals read on
        // it and beside it.
        for (int step = 1; step <= 12; ++step) {
            click(form, QStringLiteral("cmdstart"));
            const verder::Time shown = quiz::shownTime(s.klok());
            if (shown.minute % 15 != 5)
                continue;
            const QString state = QStringLiteral("%1:%2").arg(shown.hour).arg(shown.minute, 2, 10, QLatin1Char('0'));
            note(form, state, {{"lblles2", Meaning::RedText}});
            noteDial(form, state);
        }
        form.hide();
    }

    testsupport::Registry m_registry;
    verder::Oefening m_oefening{m_registry.random};
};

bool hueWithin(QColor c, int from, int to)
{
    const int hue = c.hsvHue();
    return from <= to ? hue >= from && hue <= to : hue >= from || hue <= to;
}

// Clearly that colour: its hue, strongly coloured, not dark.
bool isClearlyRed(QColor c) { return hueWithin(c, 345, 15) && c.hsvSaturationF() >= 0.8 && c.valueF() >= 0.6; }
bool isClearlyGreen(QColor c) { return hueWithin(c, 90, 150) && c.hsvSaturationF() >= 0.8 && c.valueF() >= 0.6; }

} // namespace

Q_DECLARE_METATYPE(Meaning)

class tst_program_contrast : public QObject {
    Q_OBJECT

private slots:
    void everyTextStandsOut_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<Meaning>("meaning");
        const Walk walk;
        QVERIFY(!walk.pairs.isEmpty());
        for (const Pair &pair : walk.pairs)
            QTest::newRow(qPrintable(pair.where)) << pair.text << pair.back << pair.meaning;
    }
    void everyTextStandsOut()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, back);
        QFETCH(Meaning, meaning);
        const double ratio = testsupport::contrast(text, back);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3 to 1").arg(text.name(), back.name()).arg(ratio, 0, 'f', 2)));
        switch (meaning) {
        case Meaning::RedText:
            QVERIFY2(isClearlyRed(text), qPrintable(text.name()));
            break;
        case Meaning::GreenBack:
            QVERIFY2(isClearlyGreen(back), qPrintable(back.name()));
            break;
        case Meaning::RedBack:
            QVERIFY2(isClearlyRed(back), qPrintable(back.name()));
            break;
        case Meaning::None:
            break;
        }
    }
};

KLOK_TEST_MAIN(tst_program_contrast)
#include "tst_program_contrast.moc"
