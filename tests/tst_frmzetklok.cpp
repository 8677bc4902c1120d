// SPDX-License-Identifier: GPL-3.0-or-later
// "zet de klok": the pupil sets the hands to a time in words, by mouse, finger and keys, and
// "klaar" judges the clock as it stands.

#include "clock/anyminute.h"
#include "clock/clockface.h"
#include "oefeningfixture.h"
#include "screenreader.h"
#include "testsupport.h"
#include "ui/keyboard.h"
#include "ui/colors.h"
#include "ui/units.h"
#include "ui/utterance.h"
#include "ui/valuereading.h"
#include "verder/colours.h"
#include "verder/frmsamenvatting.h"
#include "verder/frmzetklok.h"
#include "verder/wijzerklok.h"
#include "verder/zinnen.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QFontMetrics>
#include <QPointingDevice>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <random>

using verder::frmzetklok;
using verder::Time;
using verder::Variant;
using verder::Zetwijzer;
using namespace verder::zetklok;

Q_DECLARE_METATYPE(verder::Time)
Q_DECLARE_METATYPE(verder::Variant)
Q_DECLARE_METATYPE(verder::zetklok::Hands)
Q_DECLARE_METATYPE(verder::zetklok::Hand)
Q_DECLARE_METATYPE(verder::zetklok::Rule)
Q_DECLARE_METATYPE(verder::Vergissing)

namespace verder::zetklok {
// Hands in a failure message: "minute 15, hour place 36".
char *toString(const Hands &hands)
{
    return QTest::toString(QStringLiteral("minute %1, hour place %2").arg(hands.minute).arg(hands.hourPlace));
}
} // namespace verder::zetklok

namespace {

const QColor green = verder::rightBack;
const QColor red = verder::wrongBack;
const QColor lit(255, 255, 0);

// The screen with an exact random source, the practice it shares, the summary and a stand-in menu.
struct Visit {
    testsupport::Registry registry;
    verder::Oefening oefening{registry.random};
    std::unique_ptr<frmzetklok> owned;
    QString lbllesWhenMenuShown = QStringLiteral("(menu not shown)");

    explicit Visit(Variant variant = Variant::Netherlands)
    {
        registry.screens.navigation().setMenu(shell::ScreenId::frmverder);
        registry.screens.registerScreen(shell::ScreenId::frmverder, [this](shell::Screens &) {
            return std::make_unique<testsupport::StandIn>(
                QStringLiteral("frmverder"), [this] { lbllesWhenMenuShown = label("lblles")->caption(); });
        });
        registry.screens.registerScreen(shell::ScreenId::frmsamenvatting, [](shell::Screens &s) {
            return std::make_unique<verder::frmsamenvatting>(s);
        });
        owned = std::make_unique<frmzetklok>(registry.screens, variant, oefening);
        owned->showForm();
    }

    frmzetklok &screen() { return *owned; }
    ui::Form &menu() { return registry.screens.screen(shell::ScreenId::frmverder); }
    verder::frmsamenvatting &summary()
    {
        return static_cast<verder::frmsamenvatting &>(registry.screens.screen(shell::ScreenId::frmsamenvatting));
    }
    template <class T = ui::Button>
    T *get(const QString &name) { return testsupport::control<T>(owned.get(), name); }
    ui::Label *label(const QString &name) { return get<ui::Label>(name); }
    Zetwijzer *hand(Hand h) { return get<Zetwijzer>(h == Hand::Minute ? "minuutwijzer" : "uurwijzer"); }
    QWidget *face() { return get<QWidget>("klokvlak"); }
    void click(const QString &name) { QTest::mouseClick(get(name), Qt::LeftButton); }
    Hands hands() { return owned->klok().stand(); }

    // Start, with the random source fed so that the screen asks `t`.
    void ask(Time t)
    {
        feed(t);
        click(QStringLiteral("cmdstart"));
        QCOMPARE(owned->gevraagd(), t);
    }
    // The random source fed so that the next Start asks `t`: the draw that gives it, for the
    // hands on the clock and what the practice has seen.
    void feed(Time t)
    {
        const std::optional<float> r =
            oefeningfixture::drawFor(oefening, registry.random, t, askedTimes(owned->level()), owned->vrijhouden());
        QVERIFY2(r, "the screen cannot ask this time now");
        registry.random.values = {*r};
    }

    QStringList shownButtons()
    {
        QStringList names;
        for (auto *button : owned->findChildren<ui::Button *>())
            if (button->isVisibleTo(owned.get()))
                names << button->objectName();
        names.sort();
        return names;
    }
};

const QStringList levels{"cmdniveau_1", "cmdniveau_2", "cmdniveau_3", "cmdniveau_4"};
const QStringList startShown = QStringList{"cmdeinde", "cmdstart"} + levels;
const QStringList asking{"cmdklaar", "cmdtip"};

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// A point on the dial, in the screen's pixels: this far from the centre, this many degrees
// clockwise from 12.
QPoint onDial(double degrees, double twips)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return ui::twipsPoint(3720 + twips * std::sin(a), 3720 - twips * std::cos(a)).toPoint();
}

QLine ends(const ui::Line *hand) { return {hand->X1(), hand->Y1(), hand->X2(), hand->Y2()}; }

QImage render(QWidget *widget, double scale)
{
    QImage shot(QSize(int(std::ceil(widget->width() * scale)), int(std::ceil(widget->height() * scale))),
                QImage::Format_RGB32);
    shot.setDevicePixelRatio(scale);
    shot.fill(Qt::magenta);
    widget->render(&shot);
    return shot;
}

// The clock of the reading screens of the second part, alone: hub, hands, dial and panel.
struct ReadingClock {
    ui::Form form{QStringLiteral("clock"), QStringLiteral("clock"), 7695, 7935, ui::FrameStyle::Sizable};
    verder::Wijzerklok klok;
    explicit ReadingClock(Time t)
        : klok(&form, 7695, 7935, t)
    {
        ui::ZOrder order;
        order << klok.Shape2 << klok.lijnminuut << klok.lijnuur << klok.Image1 << klok.Shape1;
        order.apply();
    }
};

// The turns of a hand the screen tells on the route the voice and screen readers listen to,
// once each handler has run.
class ToldTurns {
public:
    ToldTurns()
    {
        ui::utterance::listen(&m_owner, [] { return true; }, [this](const ui::Told &told) {
            m_turns += int(told.turned.size());
        });
    }
    int count()
    {
        QTest::qWait(20);
        return m_turns;
    }
    void clear() { m_turns = 0; }

private:
    QObject m_owner;
    int m_turns = 0;
};

} // namespace

class tst_frmzetklok : public QObject {
    Q_OBJECT

private slots:
    void init() { testsupport::pressTheMouse(); }

    void firstShow()
    {
        Visit v;
        frmzetklok &s = v.screen();
        QCOMPARE(s.windowTitle(), QStringLiteral("zet de klok"));
        QCOMPARE(v.shownButtons(), sorted(startShown));
        QStringList captions;
        for (const QString &name : levels)
            captions << v.get(name)->caption();
        QCOMPARE(captions, (QStringList{levelName(Level::HeleUren), levelName(Level::HalveUren),
                                        levelName(Level::Kwartieren), levelName(Level::VijfMinuten)}));
        // One level lit, the first.
        for (const QString &name : levels) {
            QCOMPARE(v.get(name)->isChecked(), name == levels[0]);
            QCOMPARE(v.get(name)->backColor() == lit, name == levels[0]);
        }
        // Twelve o'clock, the hands drawn as the clock of the second part draws them.
        QCOMPARE(v.hands(), (Hands{0, 0}));
        QCOMPARE(ends(v.hand(Hand::Minute)), QLine(3720, 120, 3720, 3720));
        QCOMPARE(ends(v.hand(Hand::Hour)), QLine(3720, 1080, 3720, 3720));
        QCOMPARE(v.label("lblles")->caption(), QString());
        QVERIFY(!v.label("lblles3")->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), v.get("cmdstart"));

        // The tab order of the issue: levels, Start, tip, the two hands, klaar, STOP.
        QStringList order;
        QWidget *w = v.get("cmdniveau_1");
        do {
            if (w->focusPolicy() & Qt::TabFocus)
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != v.get("cmdniveau_1") && order.size() < 20);
        QCOMPARE(order, levels + QStringList({"cmdstart", "cmdtip", "minuutwijzer", "uurwijzer", "cmdklaar", "cmdeinde"}));
    }

    // The pointer's face lies over the whole clock, under the buttons; the hub covers the
    // hands' inner ends, the minute hand lies over the hour hand, both over the dial on its
    // panel; the digital time over its panel.
    void stacking_data()
    {
        testsupport::stackingRows({
            {"klokvlak", "Shape2"}, {"klokvlak", "minuutwijzer"}, {"klokvlak", "uurwijzer"}, {"klokvlak", "Image1"},
            {"cmdstart", "klokvlak"}, {"cmdtip", "klokvlak"}, {"cmdklaar", "klokvlak"}, {"cmdeinde", "klokvlak"},
            {"cmdniveau_1", "klokvlak"}, {"cmdniveau_4", "klokvlak"},
            {"Shape2", "minuutwijzer"}, {"Shape2", "uurwijzer"}, {"minuutwijzer", "uurwijzer"},
            {"uurwijzer", "Image1"}, {"Image1", "Shape1"}, {"lblles3", "shapedigitaal"},
        });
    }
    void stacking()
    {
        QFETCH(QString, front);
        QFETCH(QString, back);
        Visit v;
        QVERIFY(testsupport::drawnOver(v.get<QWidget>(front), v.get<QWidget>(back)));
    }

    // Start asks for a time of the level, in the screen's regional words, and leaves the hands be;
    // the tip shows that time in digits.
    void question_data()
    {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<Time>("asked");
        QTest::newRow("3 uur") << Variant::Netherlands << 1 << Time{3, 0};
        QTest::newRow("half 1") << Variant::Netherlands << 2 << Time{12, 30};
        QTest::newRow("kwart voor 4") << Variant::Netherlands << 3 << Time{3, 45};
        QTest::newRow("kwart na 9") << Variant::Flanders << 3 << Time{9, 15};
        QTest::newRow("vijf na half 11") << Variant::Flanders << 4 << Time{10, 35};
        QTest::newRow("vijf over half 11") << Variant::Netherlands << 4 << Time{10, 35};
    }
    void question()
    {
        QFETCH(Variant, variant);
        QFETCH(int, niveau);
        QFETCH(Time, asked);
        const QString caption = questionText(asked, variant);
        Visit v(variant);
        v.click(levels[niveau - 1]);
        v.ask(asked);
        QCOMPARE(v.label("lblles")->caption(), caption);
        QCOMPARE(v.label("lblles")->backColor(), ui::system::buttonFace);
        QCOMPARE(v.label("lblles")->foreColor(), QColor(0, 0, 255));
        QCOMPARE(v.shownButtons(), sorted(asking));
        QCOMPARE(v.hands(), (Hands{0, 0}));
        QVERIFY(!v.label("lblles3")->isVisible());

        v.click("cmdtip");
        QVERIFY(v.get<ui::Shape>("shapedigitaal")->isVisible());
        QVERIFY(v.label("lblles3")->isVisible());
        QCOMPARE(v.label("lblles3")->caption(), verder::digits(asked));
        QCOMPARE(v.label("lblles")->caption(), caption);
        testsupport::saveShot(&v.screen(), QStringLiteral("frmzetklok-vraag-") + QLatin1String(QTest::currentDataTag()));
    }

    // Each level asks only its own times, never the time on the clock nor the last one.
    void questionsPerLevel()
    {
        for (int niveau = 1; niveau <= levelCount; ++niveau) {
            Visit v;
            v.click(levels[niveau - 1]);
            v.screen().klok().zet({30, 42});  // half 4 on the clock
            Time last{};
            for (const float r : {0.0f, 0.0f, 0.3f, 0.5f, 0.5f, 0.7f, 0.9999f, 0.9999f}) {
                v.registry.random.values = {r};
                v.click("cmdstart");
                const Time t = v.screen().gevraagd();
                QVERIFY(!(t == Time{3, 30}));
                QVERIFY(!(t == last));
                QCOMPARE(t.minute % minuteStep(v.screen().level()), 0);
                last = t;
                v.click("cmdklaar");
            }
        }
    }

    // "klaar": green with the phrase, the minute sentence and the digital time; or red with the
    // time asked, what the clock shows and the sentence about the rule the clock breaks at the
    // level lit.
    void verdict_data()
    {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<Time>("asked");
        QTest::addColumn<Hands>("hands");
        QTest::addColumn<Rule>("rule");
        const Variant nl = Variant::Netherlands, vl = Variant::Flanders;
        QTest::newRow("kwart voor 4, right") << nl << 3 << Time{3, 45} << Hands{45, 45} << Rule::None;
        QTest::newRow("kwart na 3, right") << vl << 3 << Time{3, 15} << Hands{15, 39} << Rule::None;
        QTest::newRow("12 uur, right") << nl << 1 << Time{12, 0} << Hands{0, 0} << Rule::None;
        QTest::newRow("kwart voor 4 set as kwart over 3") << nl << 3 << Time{3, 45} << Hands{15, 45} << Rule::Mirrored;
        QTest::newRow("kwart voor 4 set as kwart na 3") << vl << 3 << Time{3, 45} << Hands{15, 45} << Rule::Mirrored;
        QTest::newRow("half 4 with the hour hand on the 4") << nl << 2 << Time{3, 30} << Hands{30, 48}
                                                            << Rule::HourOnNumber;
        QTest::newRow("half 4 set as half 5") << nl << 2 << Time{3, 30} << Hands{30, 54} << Rule::HourAnHourOn;
        QTest::newRow("the hands swapped") << vl << 4 << Time{3, 30} << Hands{20, 72} << Rule::Swapped;
        QTest::newRow("3 uur set as 12 uur") << nl << 1 << Time{3, 0} << Hands{0, 0} << Rule::Elsewhere;
    }
    void verdict()
    {
        QFETCH(Variant, variant);
        QFETCH(int, niveau);
        QFETCH(Time, asked);
        QFETCH(Hands, hands);
        QFETCH(Rule, rule);
        Visit v(variant);
        v.click(levels[niveau - 1]);
        v.screen().klok().zet({0, 6});  // no time at all, so any can be asked
        v.ask(asked);
        v.screen().klok().zet(hands);
        v.click("cmdklaar");

        const bool right = rule == Rule::None;
        const Hands asHands = handsOf(asked);
        const Mistake mistake{rule, hands.minute != asHands.minute, hands.hourPlace != asHands.hourPlace};
        QCOMPARE(v.label("lblles")->caption(),
                 right ? verder::rightVerdict(asked, variant) : wrongVerdict(asked, hands, variant));
        QCOMPARE(v.label("lblles")->backColor(), right ? green : red);
        QCOMPARE(v.label("lblles")->foreColor(), right ? verder::rightText : verder::wrongText);
        QCOMPARE(v.label("lblles2")->caption(),
                 right ? verder::minuteSentence(asked, variant) : mistakeSentence(asked, hands, mistake, variant));
        QCOMPARE(v.label("lblles3")->isVisible(), right);
        QCOMPARE(v.get<ui::Shape>("shapedigitaal")->isVisible(), right);
        if (right)
            QCOMPARE(v.label("lblles3")->caption(), verder::digitalTime(asked, variant));
        // The hands stay where they are; a new question or another try are both open.
        QCOMPARE(v.hands(), hands);
        QCOMPARE(v.shownButtons(), sorted(startShown + asking));
        testsupport::saveShot(&v.screen(), QStringLiteral("frmzetklok-") + QLatin1String(QTest::currentDataTag()));
    }

    // The longest verdicts and reasons: a line cut off at a label's edge is lost to the pupil.
    void verdictFits_data()
    {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<Time>("asked");
        QTest::addColumn<Hands>("hands");
        const Variant nl = Variant::Netherlands, vl = Variant::Flanders;
        QTest::newRow("between two five-minute times") << vl << 4 << Time{9, 20} << Hands{20, 118};
        QTest::newRow("between, over half") << nl << 4 << Time{9, 40} << Hands{40, 122};
        QTest::newRow("swapped, near the 3") << nl << 4 << Time{3, 20} << Hands{15, 48};
        QTest::newRow("swapped, two-figure numbers") << vl << 4 << Time{9, 55} << Hands{50, 132};
        QTest::newRow("where each hand belongs") << vl << 4 << Time{9, 55} << Hands{10, 30};
        QTest::newRow("twelve, between") << nl << 1 << Time{12, 0} << Hands{0, 6};
        QTest::newRow("over half for voor half, the hour hand with it") << nl << 4 << Time{10, 20} << handsOf({10, 40});
        QTest::newRow("na half for voor half, the hour hand with it") << vl << 4 << Time{10, 20} << handsOf({10, 40});
        QTest::newRow("not yet the hour, the minute hand off too") << nl << 4 << Time{10, 20} << handsOf({11, 25});
        QTest::newRow("an hour back, the minute hand off too") << vl << 4 << Time{10, 40} << handsOf({9, 35});
    }
    void verdictFits()
    {
        QFETCH(Variant, variant);
        QFETCH(int, niveau);
        QFETCH(Time, asked);
        QFETCH(Hands, hands);
        Visit v(variant);
        v.click(levels[niveau - 1]);
        v.screen().klok().zet({0, 6});
        v.ask(asked);
        v.screen().klok().zet(hands);
        v.click("cmdklaar");
        QCOMPARE(v.label("lblles")->backColor(), red);
        for (const char *name : {"lblles", "lblles2"}) {
            const ui::Label *label = v.label(name);
            const QRect room(QPoint(), label->size());
            const QRect needed = QFontMetrics(label->font()).boundingRect(room, Qt::AlignHCenter | Qt::TextWordWrap,
                                                                          label->text());
            QVERIFY2(needed.height() <= room.height() && needed.width() <= room.width(),
                     qPrintable(QStringLiteral("%1 needs %2 x %3 px for \"%4\", has %5 x %6")
                                    .arg(QLatin1String(name))
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(label->text())
                                    .arg(room.width())
                                    .arg(room.height())));
        }
        testsupport::saveShot(&v.screen(), QStringLiteral("frmzetklok-fits-") + QLatin1String(QTest::currentDataTag()));
    }

    // The longest visit: a thousand rounds at the five-minute level, every kind of mistake the
    // clock can be set to missed again and again, those with the widest words most. Its summary
    // names the three missed most, and fits the summary screen whole at every factor the screen
    // fit can choose, drawn smaller (0.8) or larger (up to 4), with no line wrapped.
    void longestSummaryFits_data()
    {
        QTest::addColumn<Variant>("variant");
        QTest::newRow("Nederlands") << Variant::Netherlands;
        QTest::newRow("Vlaams") << Variant::Flanders;
    }
    void longestSummaryFits()
    {
        using verder::Vergissing;
        QFETCH(Variant, variant);
        QString words;
        {
            Visit v(variant);
            v.click(levels[3]);
            const Level level = v.screen().level();
            // Hands that make this kind of mistake at the time asked, if any do.
            const auto settingFor = [level](Time asked, Vergissing kind) -> std::optional<Hands> {
                for (int minute = 0; minute < 60; minute += minuteStep(level))
                    for (int place = 0; place < hourPlaces; ++place)
                        if (verder::vergissingOf(asked, mistakeOf(asked, {minute, place}, level)) == kind)
                            return Hands{minute, place};
                return std::nullopt;
            };
            // The kinds a clock can be set to, widest words first: the widest missed 40 times,
            // the next 30, then 20, the rest 10.
            const QFontMetrics metrics(v.summary().lblles->font());
            QList<Vergissing> kinds;
            for (int k = 1; k < verder::vergissingCount; ++k)
                for (const Time asked : askedTimes(level))
                    if (settingFor(asked, Vergissing(k))) {
                        kinds << Vergissing(k);
                        break;
                    }
            QVERIFY2(kinds.size() >= 5, qPrintable(QStringLiteral("%1 kinds").arg(kinds.size())));
            std::stable_sort(kinds.begin(), kinds.end(), [&](Vergissing a, Vergissing b) {
                return metrics.horizontalAdvance(verder::practiceWords(a, variant))
                       > metrics.horizontalAdvance(verder::practiceWords(b, variant));
            });
            QList<Vergissing> toMiss;
            for (int i = 0; i < kinds.size(); ++i)
                for (int n = 0; n < std::max(10, 40 - 10 * i); ++n)
                    toMiss << kinds[i];
            std::shuffle(toMiss.begin(), toMiss.end(), std::mt19937(7));
            for (int round = 0; round < 1000; ++round) {
                v.registry.random.values = {float(round % 97) / 97};
                v.click("cmdstart");
                const Time asked = v.screen().gevraagd();
                Hands set = handsOf(asked);
                // The first kind still to miss that the time asked allows.
                for (qsizetype i = 0; i < toMiss.size(); ++i)
                    if (const std::optional<Hands> wrong = settingFor(asked, toMiss[i])) {
                        set = *wrong;
                        toMiss.removeAt(i);
                        break;
                    }
                v.screen().klok().zet(set);
                v.click("cmdklaar");
            }
            QCOMPARE(toMiss, QList<Vergissing>{});
            v.click("cmdeinde");
            QVERIFY(v.summary().isVisible());
            words = v.summary().lblles->caption();
            const QStringList named = words.split(QStringLiteral("\r\n")).mid(3);
            QCOMPARE(named.size(), 3);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(QString(named[i]).replace(QChar::Nbsp, u' '), verder::practiceWords(kinds[i], variant));
        }

        const auto restore = qScopeGuard([] {
            ui::setLayoutScale(1);
            QHighDpiScaling::setGlobalFactor(1);
        });
        QList<double> factors;
        for (int percent = 80; percent <= 100; ++percent)
            factors << percent / 100.0;
        for (double factor = 1.25; factor <= 4; factor += 0.25)
            factors << factor;
        for (const double factor : factors) {
            // Below 1 the layouts are laid out smaller and Qt draws at 1; above, Qt scales.
            ui::setLayoutScale(std::min(factor, 1.0));
            QHighDpiScaling::setGlobalFactor(std::max(factor, 1.0));
            testsupport::Registry registry;
            registry.screens.registerScreen(shell::ScreenId::frmsamenvatting, [](shell::Screens &s) {
                return std::make_unique<verder::frmsamenvatting>(s);
            });
            auto &summary = static_cast<verder::frmsamenvatting &>(registry.screens.screen(shell::ScreenId::frmsamenvatting));
            summary.lblles->setCaption(words);
            const ui::Label *label = summary.lblles;
            const QRect room = label->contentsRect();
            // Laid out without wrapping, every line is as wide as it comes: the whole fits as it is.
            const QRect needed = QFontMetrics(label->font()).boundingRect(room, Qt::AlignHCenter, label->text());
            QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                     qPrintable(QStringLiteral("at %1 the summary needs %2 x %3 px, has %4 x %5: \"%6\"")
                                    .arg(factor)
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(room.width())
                                    .arg(room.height())
                                    .arg(label->text())));
            if (factor == 0.8 || factor == 4)
                testsupport::saveShot(&summary, QStringLiteral("frmsamenvatting-longest-%1-%2")
                                                    .arg(QLatin1String(QTest::currentDataTag()))
                                                    .arg(factor));
        }
    }

    // Moving a hand after a verdict clears it, with the question still on; klaar judges again.
    void tryAgain()
    {
        Visit v;
        v.click("cmdniveau_2");
        v.ask({3, 30});
        v.click("cmdtip");
        v.screen().klok().zet({30, 48});
        v.click("cmdklaar");
        QCOMPARE(v.label("lblles")->backColor(), red);
        QVERIFY(!v.label("lblles3")->isVisible());

        v.hand(Hand::Hour)->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(v.hand(Hand::Hour), Qt::Key_Left);
        QCOMPARE(v.hands(), (Hands{30, 42}));
        QCOMPARE(v.label("lblles")->caption(), questionText({3, 30}, Variant::Netherlands));
        QCOMPARE(v.label("lblles")->backColor(), ui::system::buttonFace);
        QCOMPARE(v.label("lblles2")->caption(), QString());
        // The tip asked for this question comes back with it.
        QCOMPARE(v.label("lblles3")->caption(), verder::digits({3, 30}));
        QCOMPARE(v.shownButtons(), sorted(startShown + asking));

        // Enter on a hand is "klaar".
        QTest::keyClick(v.hand(Hand::Hour), Qt::Key_Return);
        QCOMPARE(v.label("lblles")->backColor(), green);
        QCOMPARE(v.label("lblles")->caption(), verder::rightVerdict({3, 30}, Variant::Netherlands));

        // Start asks another time, from where the hands stand.
        v.registry.random.values = {0.0f};
        v.click("cmdstart");
        QVERIFY(!(v.screen().gevraagd() == Time{3, 30}));
        QCOMPARE(v.hands(), (Hands{30, 42}));
        QCOMPARE(v.shownButtons(), sorted(asking));
    }

    // Another level ends the question on show and lights alone.
    void levelChange()
    {
        Visit v;
        v.ask({5, 0});
        v.click("cmdklaar");
        v.click("cmdniveau_3");
        QCOMPARE(v.screen().level(), Level::Kwartieren);
        for (const QString &name : levels)
            QCOMPARE(v.get(name)->isChecked(), name == "cmdniveau_3");
        QVERIFY(!v.screen().vraagGesteld());
        QCOMPARE(v.label("lblles")->caption(), QString());
        QCOMPARE(v.shownButtons(), sorted(startShown));
        // Clicking the lit one keeps it lit.
        v.click("cmdniveau_3");
        QVERIFY(v.get("cmdniveau_3")->isChecked());
        // Enter on a hand without a question does nothing.
        v.hand(Hand::Minute)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(v.hand(Hand::Minute), Qt::Key_Return);
        QCOMPARE(v.label("lblles")->caption(), QString());
    }

    // A drag takes the hand nearest the pointer, turns it and places it when let go, at the
    // level's step; the other hand stays.
    void drag_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<Hands>("from");
        QTest::addColumn<QPoint>("press");   // degrees, twips from the centre
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<Hand>("taken");
        QTest::addColumn<Hands>("placed");
        QTest::newRow("minute hand to the 9, quarters") << 3 << Hands{0, 0} << QPoint(0, 3300) << QPoint(268, 3000)
                                                        << Hand::Minute << Hands{45, 0};
        QTest::newRow("minute hand near the 5, five minutes") << 4 << Hands{0, 36} << QPoint(2, 3300) << QPoint(148, 2000)
                                                              << Hand::Minute << Hands{25, 36};
        QTest::newRow("minute hand near the 5, half hours") << 2 << Hands{0, 36} << QPoint(2, 3300) << QPoint(148, 2000)
                                                            << Hand::Minute << Hands{30, 36};
        QTest::newRow("minute hand anywhere, whole hours") << 1 << Hands{0, 36} << QPoint(2, 3300) << QPoint(200, 2000)
                                                           << Hand::Minute << Hands{0, 36};
        QTest::newRow("hour hand between 3 and 4") << 1 << Hands{0, 0} << QPoint(90, 1500) << QPoint(105, 1500)
                                                   << Hand::Hour << Hands{0, 42};
        QTest::newRow("hour hand back past 12") << 4 << Hands{15, 6} << QPoint(15, 1500) << QPoint(-30, 1800)
                                                << Hand::Hour << Hands{15, 132};
        QTest::newRow("minute hand on past 12") << 4 << Hands{50, 36} << QPoint(300, 3000) << QPoint(372, 3000)
                                                << Hand::Minute << Hands{0, 36};
        QTest::newRow("on each other, the hour hand") << 3 << Hands{15, 36} << QPoint(90, 1200) << QPoint(135, 1200)
                                                      << Hand::Hour << Hands{15, 54};
        QTest::newRow("on each other, beyond the hour tip") << 3 << Hands{15, 36} << QPoint(90, 3200)
                                                            << QPoint(180, 3200) << Hand::Minute << Hands{30, 36};
    }
    void drag()
    {
        QFETCH(int, niveau);
        QFETCH(Hands, from);
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(Hand, taken);
        QFETCH(Hands, placed);
        Visit v;
        v.click(levels[niveau - 1]);
        v.screen().klok().zet(from);
        QWidget *face = v.face();
        const QPoint start = onDial(press.x(), press.y()), end = onDial(release.x(), release.y());
        QTest::mousePress(face, Qt::LeftButton, {}, start);
        QVERIFY(v.hand(taken)->isVastgehouden());
        // Half way and at the end, the hand points where the pointer is, unsnapped.
        for (const double f : {0.5, 1.0}) {
            const double degrees = press.x() + f * (release.x() - press.x());
            QTest::mouseMove(face, onDial(degrees, press.y() + f * (release.y() - press.y())));
            const QLineF hand(QPointF(3720, 3720), QPointF(v.hand(taken)->X1(), v.hand(taken)->Y1()));
            const double drawn = std::fmod(90.0 - hand.angle() + 720.0, 360.0);
            const double wanted = std::fmod(degrees + 720.0, 360.0);
            QVERIFY2(std::abs(drawn - wanted) < 1.0 || std::abs(drawn - wanted) > 359.0,
                     qPrintable(QStringLiteral("drawn at %1 degrees, pointer at %2").arg(drawn).arg(wanted)));
        }
        QTest::mouseRelease(face, Qt::LeftButton, {}, end);
        QVERIFY(!v.hand(taken)->isVastgehouden());
        QCOMPARE(v.hands(), placed);
        // Placed, the hands stand exactly as the clock of the second part has them.
        QCOMPARE(ends(v.hand(Hand::Minute)).p1(), QPoint(clockface::anyminute::minuteTip(placed.minute).x,
                                                         clockface::anyminute::minuteTip(placed.minute).y));
        const auto hourTip = clockface::anyminute::hourTip(placed.hourPlace / 12, placed.hourPlace % 12 * 5);
        QCOMPARE(ends(v.hand(Hand::Hour)).p1(), QPoint(hourTip.x, hourTip.y));
    }

    // A finger does what the mouse does.
    void touchDrag_data() { drag_data(); }
    void touchDrag()
    {
        QFETCH(int, niveau);
        QFETCH(Hands, from);
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(Hand, taken);
        QFETCH(Hands, placed);
        static QPointingDevice *finger = QTest::createTouchDevice();
        Visit v;
        v.click(levels[niveau - 1]);
        v.screen().klok().zet(from);
        QWidget *face = v.face();
        QTest::touchEvent(face, finger).press(0, onDial(press.x(), press.y()));
        QVERIFY(v.hand(taken)->isVastgehouden());
        QTest::touchEvent(face, finger).move(0, onDial((press.x() + release.x()) / 2.0, release.y()));
        QTest::touchEvent(face, finger).move(0, onDial(release.x(), release.y()));
        QVERIFY(v.hand(taken)->isVastgehouden());
        QTest::touchEvent(face, finger).release(0, onDial(release.x(), release.y()));
        QVERIFY(!v.hand(taken)->isVastgehouden());
        QCOMPARE(v.hands(), placed);
    }

    // Off the dial, the mouse takes no hand.
    void pressOffTheDial()
    {
        Visit v;
        QTest::mousePress(v.face(), Qt::LeftButton, {}, onDial(45, 3900));
        QVERIFY(!v.hand(Hand::Minute)->isVastgehouden());
        QVERIFY(!v.hand(Hand::Hour)->isVastgehouden());
        QTest::mouseRelease(v.face(), Qt::LeftButton, {}, onDial(45, 3900));
        QCOMPARE(v.hands(), (Hands{0, 0}));
    }

    // A screen closed with a hand held comes back with both hands free to take.
    void closedWhileHeld()
    {
        Visit v;
        QTest::mousePress(v.face(), Qt::LeftButton, {}, onDial(0, 1500));
        QTest::mouseMove(v.face(), onDial(80, 1500));
        QVERIFY(v.hand(Hand::Hour)->isVastgehouden());
        QVERIFY(!v.screen().close());
        QVERIFY(v.screen().isHidden());
        QVERIFY(!v.hand(Hand::Hour)->isVastgehouden());
        QCOMPARE(v.hands(), (Hands{0, 32}));
        v.screen().showForm();
        QTest::mouseRelease(v.face(), Qt::LeftButton, {}, onDial(80, 1500));
        QTest::mousePress(v.face(), Qt::LeftButton, {}, onDial(0, 3300));
        QVERIFY(v.hand(Hand::Minute)->isVastgehouden());
        QTest::mouseMove(v.face(), onDial(90, 3300));
        QTest::mouseRelease(v.face(), Qt::LeftButton, {}, onDial(90, 3300));
        QCOMPARE(v.hands(), (Hands{0, 32}));  // whole hours: the minute hand goes back to 12
    }

    // A screen that goes with a hand still held puts the hand down and tells nobody: the screen
    // that would hear it is already gone.
    void destroyedWhileHeld()
    {
        auto v = std::make_unique<Visit>();
        QTest::mousePress(v->face(), Qt::LeftButton, {}, onDial(0, 1500));
        QTest::mouseMove(v->face(), onDial(80, 1500));
        QVERIFY(v->hand(Hand::Hour)->isVastgehouden());
        v.reset();
    }

    // A drag after a verdict clears it; a tap that leaves the hand in place does not.
    void dragClearsVerdict()
    {
        Visit v;
        v.ask({3, 0});
        v.click("cmdklaar");
        QCOMPARE(v.label("lblles")->backColor(), red);
        QTest::mousePress(v.face(), Qt::LeftButton, {}, onDial(2, 1500));
        QTest::mouseRelease(v.face(), Qt::LeftButton, {}, onDial(2, 1500));
        QCOMPARE(v.label("lblles")->backColor(), red);
        QTest::mousePress(v.face(), Qt::LeftButton, {}, onDial(0, 1500));
        QTest::mouseMove(v.face(), onDial(60, 1500));
        QCOMPARE(v.label("lblles")->caption(), questionText({3, 0}, Variant::Netherlands));
        QTest::mouseMove(v.face(), onDial(90, 1500));
        QTest::mouseRelease(v.face(), Qt::LeftButton, {}, onDial(90, 1500));
        QCOMPARE(v.hands(), (Hands{0, 36}));
        v.click("cmdklaar");
        QCOMPARE(v.label("lblles")->backColor(), green);
    }

    // Keys on a focused hand, from Tab: one step on and back, a quarter or an hour, past 12.
    void keys_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<int>("tabs");   // from Start: 2 to the minute hand, 3 to the hour hand
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<Hands>("placed");
        QTest::addColumn<int>("turns");  // the presses that turned a hand
        using K = QList<int>;
        QTest::newRow("minute on, quarters") << 3 << 2 << K{Qt::Key_Right, Qt::Key_Up} << Hands{30, 0} << 2;
        QTest::newRow("minute back past 12, five minutes") << 4 << 2 << K{Qt::Key_Left, Qt::Key_Down} << Hands{50, 0} << 2;
        QTest::newRow("minute a quarter on, five minutes") << 4 << 2 << K{Qt::Key_PageUp, Qt::Key_Right} << Hands{20, 0}
                                                           << 2;
        QTest::newRow("minute a quarter back") << 4 << 2 << K{Qt::Key_PageDown} << Hands{45, 0} << 1;
        QTest::newRow("minute stays, whole hours") << 1 << 2 << K{Qt::Key_Right, Qt::Key_PageUp} << Hands{0, 0} << 0;
        QTest::newRow("hour an hour on and a place") << 1 << 3 << K{Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_Right}
                                                     << Hands{0, 25} << 3;
        QTest::newRow("hour back past 12") << 2 << 3 << K{Qt::Key_Left, Qt::Key_PageDown} << Hands{0, 131} << 2;
    }
    void keys()
    {
        QFETCH(int, niveau);
        QFETCH(int, tabs);
        QFETCH(QList<int>, keys);
        QFETCH(Hands, placed);
        QFETCH(int, turns);
        Visit v;
        v.click(levels[niveau - 1]);
        frmzetklok &s = v.screen();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        // Start by the keys hands the focus on to the minute hand.
        v.get("cmdstart")->setFocus(Qt::TabFocusReason);
        v.feed({5, 0});
        QTest::keyClick(v.get("cmdstart"), Qt::Key_Return);
        QCOMPARE(s.gevraagd(), (Time{5, 0}));
        QCOMPARE(QApplication::focusWidget(), v.hand(Hand::Minute));
        for (int i = 2; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Zetwijzer *focused = qobject_cast<Zetwijzer *>(QApplication::focusWidget());
        QVERIFY(focused);
        QCOMPARE(focused->objectName(), tabs == 2 ? QStringLiteral("minuutwijzer") : QStringLiteral("uurwijzer"));
        QSignalSpy turned(&s.klok(), &verder::ZetklokControl::bewogen);
        for (const int key : keys)
            QTest::keyClick(focused, Qt::Key(key));
        QCOMPARE(v.hands(), placed);
        QCOMPARE(turned.size(), turns);
        // Still asking: the keys only turn.
        QCOMPARE(v.shownButtons(), sorted(asking));
        QCOMPARE(QApplication::focusWidget(), focused);
        testsupport::saveShot(&s, QStringLiteral("frmzetklok-toetsen-") + QLatin1String(QTest::currentDataTag()));
    }

    // Placed, the hands are drawn pixel for pixel as on the reading screens' clock, at every
    // scale of the desktop; held or focused, the hand keeps its own colour along its length.
    void drawnAsTheReadingClock_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<Time>("time");
        for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0})
            for (const Time t : {Time{3, 25}, Time{12, 0}, Time{6, 40}, Time{11, 55}})
                QTest::addRow("%d %% %d:%02d", int(scale * 100), t.hour, t.minute) << scale << t;
    }
    void drawnAsTheReadingClock()
    {
        QFETCH(double, scale);
        QFETCH(Time, time);
        Visit v;
        v.screen().klok().zet(handsOf(time));
        ReadingClock reading(time);
        // Above the buttons under the dial.
        const QRect dial(0, 0, int(7500 / 15.0 * scale), int(6900 / 15.0 * scale));
        const QImage ours = render(&v.screen(), scale).copy(dial), theirs = render(&reading.form, scale).copy(dial);
        QCOMPARE(ours, theirs);

        v.screen().klok().uurwijzer->pak();
        v.hand(Hand::Minute)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(v.hand(Hand::Minute), Qt::Key_Tab);  // counts as the keyboard in use
        v.hand(Hand::Minute)->setFocus(Qt::TabFocusReason);
        QVERIFY(ui::keyboard::inUse());
        const QImage decorated = render(&v.screen(), scale);
        for (const double f : {0.35, 0.5, 0.7, 0.9}) {
            const auto at = [&](clockface::Point tip) {
                return QPoint(int(std::floor((3720 + (tip.x - 3720) * f) / 15.0 * scale)),
                              int(std::floor((3720 + (tip.y - 3720) * f) / 15.0 * scale)));
            };
            const clockface::Point hourTip = clockface::anyminute::hourTip(time.hour, time.minute);
            const clockface::Point minuteTip = clockface::anyminute::minuteTip(time.minute);
            if (time.minute != 0)  // at twelve the minute hand covers the hour hand
                QCOMPARE(decorated.pixelColor(at(hourTip)), clockface::hourColor);
            QCOMPARE(decorated.pixelColor(at(minuteTip)), clockface::minuteColor);
        }
        if (scale == 1.0)
            testsupport::saveShot(&v.screen(), QStringLiteral("frmzetklok-vast-%1.%2").arg(time.hour).arg(time.minute));
    }

    // For screen readers each hand is a slider: its value where it stands, its value text the
    // time on the clock.
    void slider()
    {
        Visit v;
        v.click("cmdniveau_4");
        v.screen().klok().zet({25, 41});
        QAccessibleInterface *minute = QAccessible::queryAccessibleInterface(v.hand(Hand::Minute));
        QAccessibleInterface *hour = QAccessible::queryAccessibleInterface(v.hand(Hand::Hour));
        QVERIFY(minute && hour);
        QCOMPARE(minute->role(), QAccessible::Slider);
        QCOMPARE(minute->text(QAccessible::Name), QStringLiteral("minuutwijzer"));
        QCOMPARE(hour->text(QAccessible::Name), QStringLiteral("uurwijzer"));
        QCOMPARE(minute->valueInterface()->currentValue().toDouble(), 25.0);
        QCOMPARE(minute->valueInterface()->minimumStepSize().toDouble(), 5.0);
        QCOMPARE(hour->valueInterface()->currentValue().toDouble(), 41 / 12.0);
        QCOMPARE(minute->text(QAccessible::Value), shownInWords({25, 41}, Variant::Netherlands));
        v.screen().klok().zet({25, 4});
        QCOMPARE(hour->valueInterface()->currentValue().toDouble(), 12 + 4 / 12.0);
        QCOMPARE(hour->text(QAccessible::Value), shownInWords({25, 4}, Variant::Netherlands));
        // A reader may set the value as well, as a pupil turning the hand.
        QSignalSpy turned(&v.screen().klok(), &verder::ZetklokControl::bewogen);
        hour->valueInterface()->setCurrentValue(3.5);
        QCOMPARE(v.hands(), (Hands{25, 42}));
        QCOMPARE(turned.size(), 1);
        QVERIFY(hour->state().focusable);
    }

    // A value a screen reader sets turns a hand as a key step does: onto the level's places,
    // past the 12 either way, told as a turn. Not while the pointer holds the hand (the pointer
    // has it), and a value that moves nothing or is no number turns nothing.
    void valueSetByReader_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<Hand>("hand");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("held");
        QTest::addColumn<Hands>("placed");   // from 25 minutes, hour place 41
        QTest::addColumn<int>("turns");
        const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
        QTest::newRow("minute to 20, five minutes") << 4 << Hand::Minute << 20.0 << false << Hands{20, 41} << 1;
        QTest::newRow("minute to 20, onto a quarter") << 3 << Hand::Minute << 20.0 << false << Hands{15, 41} << 1;
        QTest::newRow("minute, whole hours: the 12") << 1 << Hand::Minute << 30.0 << false << Hands{0, 41} << 1;
        QTest::newRow("minute below 0, back past the 12") << 4 << Hand::Minute << -5.0 << false << Hands{55, 41} << 1;
        QTest::newRow("hour to half 4") << 4 << Hand::Hour << 3.5 << false << Hands{25, 42} << 1;
        QTest::newRow("hour past the 12") << 4 << Hand::Hour << 12.25 << false << Hands{25, 3} << 1;
        QTest::newRow("the value it has") << 4 << Hand::Minute << 25.0 << false << Hands{25, 41} << 0;
        QTest::newRow("held by the pointer") << 4 << Hand::Minute << 40.0 << true << Hands{25, 41} << 0;
        QTest::newRow("not a number") << 4 << Hand::Minute << nan << false << Hands{25, 41} << 0;
        QTest::newRow("infinite") << 4 << Hand::Hour << inf << false << Hands{25, 41} << 0;
        QTest::newRow("billions of minutes on, round the dial") << 4 << Hand::Minute << 7500000020.0 << false
                                                                << Hands{20, 41} << 1;
    }
    void valueSetByReader()
    {
        QFETCH(int, niveau);
        QFETCH(Hand, hand);
        QFETCH(double, value);
        QFETCH(bool, held);
        QFETCH(Hands, placed);
        QFETCH(int, turns);
        Visit v;
        v.click(levels[niveau - 1]);
        v.screen().klok().zet({25, 41});
        const QPoint minuteMiddle = onDial(150, 3300);
        if (held) {
            QTest::mousePress(v.face(), Qt::LeftButton, {}, minuteMiddle);
            QVERIFY(v.hand(hand)->isVastgehouden());
        }
        QSignalSpy turned(&v.screen().klok(), &verder::ZetklokControl::bewogen);
        ToldTurns told;
        QAccessible::queryAccessibleInterface(v.hand(hand))->valueInterface()->setCurrentValue(value);
        QCOMPARE(v.hands(), placed);
        QCOMPARE(turned.size(), turns);
        QCOMPARE(told.count(), turns);
        if (held) {
            QVERIFY(v.hand(hand)->isVastgehouden());
            QTest::mouseMove(v.face(), onDial(90, 3300));
            QTest::mouseRelease(v.face(), Qt::LeftButton, {}, onDial(90, 3300));
            QCOMPARE(v.hands(), (Hands{15, 41}));
        }
    }

    // For a screen reader the levels are one group of radio buttons with the chosen one checked,
    // and a level's action does what a click does, in every state the levels show in.
    void levelsForScreenReaders_data()
    {
        QTest::addColumn<bool>("judged");   // a verdict shows when the level is chosen
        QTest::addColumn<int>("chosen");
        QTest::newRow("another level, at first") << false << 3;
        QTest::newRow("the lit level, at first") << false << 1;
        QTest::newRow("the lit level after a verdict") << true << 1;
        QTest::newRow("another level after a verdict") << true << 4;
    }
    void levelsForScreenReaders()
    {
        QFETCH(bool, judged);
        QFETCH(int, chosen);
        // The same pupil twice: once with the mouse, once through a screen reader's action.
        const auto play = [&](bool byReader) {
            Visit v;
            if (judged) {
                v.ask({5, 0});
                v.click("cmdklaar");
            }
            ui::Button *level = v.get(levels[chosen - 1]);
            if (byReader) {
                QAccessibleActionInterface *actions = QAccessible::queryAccessibleInterface(level)->actionInterface();
                const QStringList names = actions->actionNames();
                // What a reader offers first is what it does on the pupil's command.
                if (names.isEmpty() || names.first() == QAccessibleActionInterface::setFocusAction())
                    return QStringList{QStringLiteral("no action offered: ") + names.join(u',')};
                actions->doAction(names.first());
                QTest::qWait(200);   // an animated click comes a moment later
            } else {
                QTest::mouseClick(level, Qt::LeftButton);
            }
            QStringList seen{QStringLiteral("niveau %1").arg(v.screen().niveau),
                             QStringLiteral("asking %1").arg(v.screen().vraagGesteld()),
                             QStringLiteral("lblles ") + v.label("lblles")->caption(),
                             QStringLiteral("shown ") + v.shownButtons().join(u' ')};
            int checkedForReader = 0;
            for (int i = 1; i <= levelCount; ++i) {
                QAccessibleInterface *one = QAccessible::queryAccessibleInterface(v.get(levels[i - 1]));
                seen << QStringLiteral("%1: role %2, checked %3, lit %4, checkable %5")
                            .arg(levels[i - 1])
                            .arg(one->role() == QAccessible::RadioButton ? "radio button" : "other")
                            .arg(one->state().checked)
                            .arg(v.get(levels[i - 1])->backColor() == lit)
                            .arg(one->state().checkable);
                checkedForReader += one->state().checked ? 1 : 0;
            }
            seen << QStringLiteral("checked for a reader: %1").arg(checkedForReader);
            return seen;
        };
        const QStringList byMouse = play(false), byReader = play(true);
        QCOMPARE(byReader, byMouse);
        QCOMPARE(byMouse.last(), QStringLiteral("checked for a reader: 1"));
        QVERIFY2(byMouse.contains(QStringLiteral("%1: role radio button, checked 1, lit 1, checkable 1").arg(levels[chosen - 1])),
                 qPrintable(byMouse.join(u'\n')));
    }

    // While a question is asked the levels are gone: a reader's action on one changes nothing.
    void hiddenLevelTakesNoAction()
    {
        Visit v;
        v.ask({5, 0});
        QAccessibleActionInterface *actions =
            QAccessible::queryAccessibleInterface(v.get("cmdniveau_3"))->actionInterface();
        for (const QString &name : actions->actionNames())
            actions->doAction(name);
        QTest::qWait(200);
        QCOMPARE(v.screen().level(), Level::HeleUren);
        QVERIFY(v.screen().vraagGesteld());
        for (const QString &name : levels)
            QCOMPARE(v.get(name)->isChecked(), name == levels[0]);
    }

    // At whole hours the minute hand has only the 12. The first key on it that moves nothing
    // says why, once, to the voice and to a screen reader; more such keys tell nothing and
    // leave the verdict be. Back on the hand, its first such key says it again.
    void keyThatMovesNothing()
    {
        testsupport::ScreenReader reader;
        Visit v;
        frmzetklok &s = v.screen();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        const auto heard = [&reader] { return reader.heard(); };
        const QString stays = minuteHandStays(Level::HeleUren);
        Zetwijzer *minute = v.hand(Hand::Minute);
        QAccessibleInterface *forReader = QAccessible::queryAccessibleInterface(minute);
        ui::ValueReading *reading = ui::ValueReading::of(minute);
        ToldTurns voice;
        QSignalSpy turned(&s.klok(), &verder::ZetklokControl::bewogen);

        // A minute hand left on the 6 by another level: the first key puts it on the 12.
        v.click("cmdniveau_2");
        s.klok().zet({30, 36});
        v.click("cmdniveau_1");
        v.ask({4, 0});
        v.click("cmdklaar");
        heard();
        minute->setFocus(Qt::TabFocusReason);
        QTest::keyClick(minute, Qt::Key_Right);
        QCOMPARE(v.hands(), (Hands{0, 36}));
        QCOMPARE(turned.size(), 1);
        QCOMPARE(reading->words(), shownInWords({0, 36}, Variant::Netherlands));
        heard();
        v.click("cmdklaar");
        QCOMPARE(v.label("lblles")->backColor(), red);
        heard();
        // The click gave the button the focus; keys reach the hand only once it has it back.
        minute->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), minute);

        // Then a key moves nothing: why is said once, with the voice's words and the value's.
        voice.clear();
        turned.clear();
        QTest::keyClick(minute, Qt::Key_Right);
        QCOMPARE(v.hands(), (Hands{0, 36}));
        QCOMPARE(voice.count(), 1);
        QCOMPARE(reading->words(), stays);
        QCOMPARE(forReader->text(QAccessible::Value), stays);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QCOMPARE(heard(), QStringList{});   // the focused hand's value text carries it
#else
        QCOMPARE(heard(), QStringList{stays});
#endif
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Up})
            QTest::keyClick(minute, key);
        QCOMPARE(heard(), QStringList{});
        QCOMPARE(voice.count(), 1);
        QCOMPARE(turned.size(), 0);
        QCOMPARE(v.label("lblles")->backColor(), red);

        // Away and back: the value is the time again, and the first key that moves nothing
        // says why again.
        v.hand(Hand::Hour)->setFocus(Qt::TabFocusReason);
        minute->setFocus(Qt::BacktabFocusReason);
        QCOMPARE(QApplication::focusWidget(), minute);
        QCOMPARE(forReader->text(QAccessible::Value), shownInWords({0, 36}, Variant::Netherlands));
        QTest::keyClick(minute, Qt::Key_Left);
        QCOMPARE(voice.count(), 2);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        QCOMPARE(heard(), QStringList{stays});
#endif
        QTest::keyClick(minute, Qt::Key_Left);
        QCOMPARE(voice.count(), 2);
    }

    // A screen reader hears the question, each verdict with its mistake and, after every key
    // step or value it sets, the time the clock shows: each once, in one announcement per
    // action, the focus staying on the hand. A drag tells nothing: the pupil sees the hand.
    void toldToScreenReaders()
    {
        testsupport::ScreenReader reader;
        Visit v;
        frmzetklok &s = v.screen();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        const auto heard = [&reader] { return reader.heard(); };
        v.click("cmdniveau_3");
        v.ask({3, 45});
        QCOMPARE(heard(), QStringList{"zet de klok op kwart voor 4"});

        QTest::mousePress(v.face(), Qt::LeftButton, {}, onDial(0, 3300));
        QTest::mouseMove(v.face(), onDial(45, 3300));
        QTest::mouseRelease(v.face(), Qt::LeftButton, {}, onDial(90, 3300));
        QCOMPARE(v.hands(), (Hands{15, 0}));
        QCOMPARE(heard(), QStringList{});

        // From Qt 6.8 the focused hand's value text carries the words, and they are not told twice.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        const auto turned = [](const char *) { return QStringList{}; };
#else
        const auto turned = [](const char *words) { return QStringList{QString::fromUtf8(words)}; };
#endif
        Zetwijzer *minute = v.hand(Hand::Minute);
        minute->setFocus(Qt::TabFocusReason);
        QTest::keyClick(minute, Qt::Key_Right);
        QCOMPARE(heard(), turned("tussen half 12 en half 1"));
        QTest::keyClick(minute, Qt::Key_Right);
        QCOMPARE(heard(), turned("ongeveer kwart voor 12"));

        v.click("cmdklaar");
        QCOMPARE(heard(), QStringList{"fout, het moest kwart voor 4 zijn, jouw klok staat op ongeveer kwart voor 12. "
                                      "bij kwart voor 4 staat de uurwijzer net voor de 4"});
        // The reader sets the hour hand: the verdict goes, the question comes back with the time.
        QAccessible::queryAccessibleInterface(v.hand(Hand::Hour))->valueInterface()->setCurrentValue(3.75);
        QCOMPARE(v.hands(), handsOf({3, 45}));
        QCOMPARE(heard(), QStringList{"zet de klok op kwart voor 4. kwart voor 4"});
        minute->setFocus(Qt::TabFocusReason);
        QTest::keyClick(minute, Qt::Key_Return);
        QCOMPARE(heard(), QStringList{"het is kwart voor 4. de minuutwijzer staat op de 9: het is kwart voor 4. kwart voor 4"});
        QCOMPARE(QApplication::focusWidget(), minute);
    }

    void endAndReturn()
    {
        Visit v;
        frmzetklok &s = v.screen();
        v.ask({5, 0});
        v.screen().klok().zet({0, 60});
        v.click("cmdklaar");
        v.click("cmdeinde");
        QVERIFY(s.isHidden());
        QVERIFY(v.summary().isVisible());
        QTest::mouseClick(v.summary().cmdeinde, Qt::LeftButton);
        QCOMPARE(v.lbllesWhenMenuShown, QString());
        QVERIFY(v.menu().isVisible());
        QVERIFY(!v.screen().vraagGesteld());
        s.showForm();
        QCOMPARE(v.hands(), (Hands{0, 60}));
        QCOMPARE(v.shownButtons(), sorted(startShown));
    }

    // The close box leaves only where STOP is offered, as on the reading screens.
    void frameClose_data()
    {
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("judged");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("first show") << false << false << true;
        QTest::newRow("asking") << true << false << false;
        QTest::newRow("judged") << true << true << true;
    }
    void frameClose()
    {
        QFETCH(bool, asked);
        QFETCH(bool, judged);
        QFETCH(bool, leaves);
        Visit v;
        if (asked)
            v.ask({7, 0});
        if (judged)
            v.click("cmdklaar");
        QVERIFY(!v.screen().close());
        QCOMPARE(v.screen().isHidden(), leaves);
        // A judged clock is an answered round: the way out goes by the summary.
        QCOMPARE(v.menu().isVisible(), leaves && !judged);
        QCOMPARE(v.summary().isVisible(), leaves && judged);
    }

    // What "klaar" tells the practice, and so the teacher's record: the level, the time asked,
    // the time set and the kind of mistake. Only the first klaar on a question counts: setting
    // the hands again after a verdict, or klaar again, is another try at the same round.
    void ronde_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<Time>("asked");
        QTest::addColumn<Hands>("set");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<verder::Vergissing>("vergissing");
        using verder::Vergissing;
        QTest::newRow("right") << 3 << Time{3, 45} << handsOf({3, 45}) << "kwartieren" << "3:45" << Vergissing::Geen;
        QTest::newRow("hands swapped") << 1 << Time{3, 0} << Hands{15, 0} << "hele uren" << "ongeveer 12:15"
                                       << Vergissing::WijzersVerwisseld;
        QTest::newRow("hour hand on the number") << 2 << Time{3, 30} << Hands{30, 36} << "halve uren"
                                                 << "tussen 2:30 en 3:30" << Vergissing::UurwijzerOpGetal;
        QTest::newRow("voor half and over half") << 4 << Time{3, 25} << Hands{35, 41} << "vijf minuten" << "ongeveer 3:35"
                                                 << Vergissing::VoorHalfOverHalf;
        QTest::newRow("voor and over") << 3 << Time{3, 45} << Hands{15, 45} << "kwartieren" << "tussen 3:15 en 4:15"
                                       << Vergissing::VoorOver;
        QTest::newRow("an hour off") << 2 << Time{3, 30} << handsOf({4, 30}) << "halve uren" << "4:30"
                                     << Vergissing::UurErnaast;
    }
    void ronde()
    {
        QFETCH(int, niveau);
        QFETCH(Time, asked);
        QFETCH(Hands, set);
        QFETCH(QString, level);
        QFETCH(QString, answer);
        QFETCH(verder::Vergissing, vergissing);
        Visit v;
        oefeningfixture::Rondes told(v.oefening);
        v.click(levels[niveau - 1]);
        v.ask(asked);
        v.screen().klok().zet(set);
        QVERIFY(told.rondes.empty());
        v.click("cmdklaar");
        QCOMPARE(told.rondes.size(), std::size_t(1));
        const verder::Ronde &r = told.rondes.front();
        QCOMPARE(r.activity, QStringLiteral("zet de klok"));
        QCOMPARE(r.level, level);
        QCOMPARE(r.asked, asked);
        QCOMPARE(r.answer, answer);
        QCOMPARE(r.vergissing, vergissing);
        QCOMPARE(v.label("lblgoed")->caption(), verder::tally(vergissing == verder::Vergissing::Geen ? 1 : 0, Variant::Netherlands));

        // Tried again on the same question: neither the practice nor the tally counts it.
        v.click("cmdklaar");
        v.screen().klok().zet(handsOf(asked));
        v.click("cmdklaar");
        QCOMPARE(v.label("lblles")->backColor(), green);
        QCOMPARE(told.rondes.size(), std::size_t(1));
        QCOMPARE(v.label("lblgoed")->caption(), verder::tally(vergissing == verder::Vergissing::Geen ? 1 : 0, Variant::Netherlands));
        // The next question is a round of its own.
        v.click("cmdstart");
        v.click("cmdklaar");
        QCOMPARE(told.rondes.size(), std::size_t(2));
    }

    // A clock set to a time that is a known mix-up gets that kind, in the verdict's sentence
    // and in the record, as the reading quizzes name that time as an answer; only where the
    // clock shows no time or another one do zet de klok's own rules judge it.
    void knownMixUps_data()
    {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<Time>("asked");
        QTest::addColumn<Hands>("set");
        QTest::addColumn<verder::Vergissing>("kind");
        QTest::addColumn<QString>("because");  // how the verdict's sentence begins
        using verder::Vergissing;
        const struct {
            const char *name;
            int niveau;
            Time asked;
            Hands set;
            Vergissing kind;
            const char *netherlands, *flanders;
        } rows[] = {
            {"vijf voor half 5 set as vijf over half 5", 4, {4, 25}, handsOf({4, 35}), Vergissing::VoorHalfOverHalf,
             "let op voor half en over half:", "let op voor half en na half:"},
            {"vijf voor half 5, only the minute hand on the 7", 4, {4, 25}, {35, hourPlaceOf({4, 25})},
             Vergissing::VoorHalfOverHalf, "let op voor half en over half:", "let op voor half en na half:"},
            {"tien over half 8 set as tien voor half 9", 4, {7, 40}, handsOf({8, 20}), Vergissing::VoorHalfOverHalf,
             "let op voor half en over half:", "let op voor half en na half:"},
            {"kwart voor 4 set as kwart over 3", 3, {3, 45}, handsOf({3, 15}), Vergissing::VoorOver,
             "let op voor en over:", "let op voor en na:"},
            {"kwart voor 4 set as kwart over 4", 3, {3, 45}, handsOf({4, 15}), Vergissing::VoorOver,
             "let op voor en over:", "let op voor en na:"},
            {"vijf over 12 set as vijf voor 12", 4, {12, 5}, handsOf({11, 55}), Vergissing::VoorOver,
             "let op voor en over:", "let op voor en na:"},
            // Near swapped hands as well: the time it shows is the reading quizzes' mix-up.
            {"vijf voor 1 set as vijf over 11", 4, {12, 55}, handsOf({11, 5}), Vergissing::VoorOver,
             "let op voor en over:", "let op voor en na:"},
            {"half 4 set as half 5", 2, {3, 30}, handsOf({4, 30}), Vergissing::UurErnaast,
             "bij half 4 is het nog geen 4 uur:", "bij half 4 is het nog geen 4 uur:"},
            {"half 4 set as kwart over 4", 3, {3, 30}, handsOf({4, 15}), Vergissing::UurErnaast,
             "bij half 4 is het nog geen 4 uur:", "bij half 4 is het nog geen 4 uur:"},
            {"kwart over 3 set as tien voor half 3", 4, {3, 15}, handsOf({2, 20}), Vergissing::UurErnaast,
             "de uurwijzer moet nog een uur verder:", "de uurwijzer moet nog een uur verder:"},
            {"3 uur set as 4 uur", 1, {3, 0}, handsOf({4, 0}), Vergissing::UurErnaast, "de uurwijzer staat een uur te ver:",
             "de uurwijzer staat een uur te ver:"},
            {"the hands swapped", 4, {3, 30}, {20, 72}, Vergissing::WijzersVerwisseld, "je hebt de wijzers verwisseld:",
             "je hebt de wijzers verwisseld:"},
            // Not a mix-up the reading quizzes name by its kind: zet de klok's own words.
            {"vijf over 3 set as tien over 3", 4, {3, 5}, handsOf({3, 10}), Vergissing::Anders,
             "de minuutwijzer hoort op de 1,", "de minuutwijzer hoort op de 1,"},
            {"half 4 set as kwart over 4 among five minutes", 4, {3, 30}, handsOf({4, 15}), Vergissing::Anders,
             "de minuutwijzer hoort op de 6,", "de minuutwijzer hoort op de 6,"},
        };
        for (const auto &r : rows) {
            QTest::addRow("%s", r.name) << Variant::Netherlands << r.niveau << r.asked << r.set << r.kind
                                        << QString::fromUtf8(r.netherlands);
            QTest::addRow("%s, Vlaams", r.name) << Variant::Flanders << r.niveau << r.asked << r.set << r.kind
                                                << QString::fromUtf8(r.flanders);
        }
    }
    void knownMixUps()
    {
        QFETCH(Variant, variant);
        QFETCH(int, niveau);
        QFETCH(Time, asked);
        QFETCH(Hands, set);
        QFETCH(verder::Vergissing, kind);
        QFETCH(QString, because);
        Visit v(variant);
        oefeningfixture::Rondes told(v.oefening);
        v.click(levels[niveau - 1]);
        v.screen().klok().zet({0, 6});
        v.ask(asked);
        v.screen().klok().zet(set);
        v.click("cmdklaar");
        QCOMPARE(v.label("lblles")->backColor(), red);
        QCOMPARE(v.label("lblles")->caption(), wrongVerdict(asked, set, variant));
        const QString sentence = v.label("lblles2")->caption().replace(QChar::Nbsp, u' ');
        QVERIFY2(sentence.startsWith(because), qPrintable(sentence));
        QCOMPARE(told.rondes.size(), std::size_t(1));
        QCOMPARE(told.rondes.front().vergissing, kind);
        QCOMPARE(told.rondes.front().answer, verder::recordSet(set));
    }

    // After a wrong clock the next question is never a time a step of the level or less from
    // what the clock shows; after a right one, or once set right, never the time it shows.
    // Hundreds of rounds of a pupil who sets the clock wrong in many ways.
    void nextQuestionAfterAWrongClock_data()
    {
        QTest::addColumn<int>("niveau");
        for (int niveau = 1; niveau <= levelCount; ++niveau)
            QTest::addRow("%s", levelName(Level(niveau - 1)).toUtf8().constData()) << niveau;
    }
    void nextQuestionAfterAWrongClock()
    {
        QFETCH(int, niveau);
        Visit v;
        v.click(levels[niveau - 1]);
        const int step = minuteStep(v.screen().level());
        std::mt19937 engine{unsigned(niveau)};
        for (int i = 0; i < 2000; ++i)
            v.registry.random.values.push_back(float(engine() >> 8) * 0x1p-24f);
        const auto minutesApart = [](Time a, Time b) {
            const int d = std::abs((a.hour % 12 * 60 + a.minute) - (b.hour % 12 * 60 + b.minute));
            return std::min(d, 12 * 60 - d);
        };
        for (int round = 1; round <= 150; ++round) {
            const Hands before = v.hands();
            const bool wrongBefore = v.screen().vraagGesteld() && v.label("lblles")->backColor() == red;
            v.click("cmdstart");
            const Time asked = v.screen().gevraagd();
            const Reading shown = reading(before);
            const QString at = QStringLiteral("round %1: %2:%3 asked after a clock at %4/%5")
                                   .arg(round).arg(asked.hour).arg(asked.minute, 2, 10, QLatin1Char('0'))
                                   .arg(before.minute).arg(before.hourPlace);
            if (wrongBefore)
                QVERIFY2(minutesApart(asked, shown.time) > step && minutesApart(asked, shown.later) > step, qPrintable(at));
            else
                QVERIFY2(!(shown.kind == Reading::Kind::Exact && asked == shown.time), qPrintable(at));
            // Right, or mirrored, an hour off, the hour hand a little off, anywhere; now and then
            // set right after a wrong verdict.
            const Hands right = handsOf(asked);
            Hands set = right;
            switch (engine() % 6) {
            case 0: set = {(60 - right.minute) % 60, right.hourPlace}; break;
            case 1: set = {right.minute, (right.hourPlace + 12) % hourPlaces}; break;
            case 2: set = {right.minute, (right.hourPlace + 1 + int(engine() % 3)) % hourPlaces}; break;
            case 3: set = {int(engine() % 12) * 5 / step * step, int(engine() % hourPlaces)}; break;
            default: break;
            }
            v.screen().klok().zet(set);
            v.click("cmdklaar");
            if (set != right && engine() % 4 == 0) {
                v.screen().klok().zet(right);
                v.click("cmdklaar");
            }
        }
    }

    // A time set wrongly comes back three to five questions later.
    void wrongTimeComesBack()
    {
        Visit v;
        v.click(levels[3]);
        v.ask({3, 25});
        v.screen().klok().zet({35, 41});
        v.click("cmdklaar");
        int back = 0;
        for (int round = 1; round <= 5 && !back; ++round) {
            v.registry.random.values = {0.5f};
            v.click("cmdstart");
            if (v.screen().gevraagd() == Time{3, 25})
                back = round;
            v.screen().klok().zet(handsOf(v.screen().gevraagd()));
            v.click("cmdklaar");
        }
        QVERIFY2(back >= 3, qPrintable(QStringLiteral("back after %1 questions").arg(back)));
    }

    // The tally under the digital time, clear of the levels, the clock and the verdict; the
    // summary on the way out, in the Flemish words too; one click back to the menu.
    void tallyAndSummary_data()
    {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<QString>("tally");
        QTest::addColumn<QString>("words");
        QTest::newRow("Nederlands") << Variant::Netherlands << "1 goed"
                                    << "je had er 1 van de 2 goed\r\n\r\nnog oefenen:\r\nvoor\u00a0half\u00a0en\u00a0over\u00a0half";
        QTest::newRow("Vlaams") << Variant::Flanders << "1 juist"
                                << "je had er 1 op 2 juist\r\n\r\nnog oefenen:\r\nvoor\u00a0half\u00a0en\u00a0na\u00a0half";
    }
    void tallyAndSummary()
    {
        QFETCH(Variant, variant);
        QFETCH(QString, tally);
        QFETCH(QString, words);
        Visit v(variant);
        ui::Label *lblgoed = v.label("lblgoed");
        QCOMPARE(lblgoed->caption(), QString());
        QCOMPARE(lblgoed->focusPolicy(), Qt::NoFocus);
        QCOMPARE(lblgoed->reading(), ui::Label::Reading::None);
        v.click(levels[3]);
        v.ask({3, 25});
        v.screen().klok().zet({35, 41});
        v.click("cmdklaar");
        v.ask({9, 0});
        v.screen().klok().zet(handsOf({9, 0}));
        v.click("cmdklaar");
        QCOMPARE(lblgoed->caption(), tally);
        for (const char *name : {"lblles", "lblles2", "shapedigitaal", "klokvlak", "cmdniveau_3", "cmdniveau_4",
                                 "cmdstart", "cmdeinde", "cmdklaar", "Image3"})
            QVERIFY2(!lblgoed->geometry().intersects(v.get<QWidget>(name)->geometry()), name);
        testsupport::saveShot(&v.screen(), QStringLiteral("frmzetklok-telling-") + QLatin1String(QTest::currentDataTag()));

        v.click("cmdeinde");
        QVERIFY(v.screen().isHidden());
        QVERIFY(v.summary().isVisible());
        QCOMPARE(v.summary().lblles->caption(), words);
        QCOMPARE(lblgoed->caption(), QString());
        QTest::mouseClick(&v.summary(), Qt::LeftButton, {}, v.summary().Imgzon->geometry().center());
        QVERIFY(v.summary().isHidden());
        QVERIFY(v.menu().isVisible());
    }
};

KLOK_TEST_MAIN(tst_frmzetklok)
#include "tst_frmzetklok.moc"
