// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests of the two-step quizzes share: the screen with an exact random source and a
// stand-in menu, a way to have it ask a chosen time, and one round played and read back.

#include "clock/anyminute.h"
#include "oefeningfixture.h"
#include "testsupport.h"
#include "ui/colors.h"
#include "verder/colours.h"
#include "verder/frmsamenvatting.h"
#include "verder/zinnen.h"
#include "verder/tijdwoorden.h"
#include "verder/wijzerklok.h"

#include <QLine>
#include <memory>
#include <optional>
#include <vector>

Q_DECLARE_METATYPE(verder::Time)
Q_DECLARE_METATYPE(verder::Variant)
Q_DECLARE_METATYPE(verder::Vergissing)

namespace quiz {

using verder::Time;
using verder::Variant;

inline const QColor green = verder::rightBack;
inline const QColor red = verder::wrongBack;
inline const QColor buttonFace = ui::system::buttonFace;

inline QLine ends(const ui::Line *hand) { return {hand->X1(), hand->Y1(), hand->X2(), hand->Y2()}; }

// Both hands where a real clock has them at this time, tip first.
inline QLine hourHandAt(Time t)
{
    const clockface::Point tip = clockface::anyminute::hourTip(t.hour, t.minute);
    return {tip.x, tip.y, 3720, 3720};
}
inline QLine minuteHandAt(Time t)
{
    const clockface::Point tip = clockface::anyminute::minuteTip(t.minute);
    return {tip.x, tip.y, 3720, 3720};
}

// The five-minute time whose places a clock's hands have, as the pupil reads it; 0:00 when the
// hands stand at none.
inline Time shownTime(const verder::Wijzerklok &klok)
{
    for (int hour = 1; hour <= 12; ++hour)
        for (int minute = 0; minute < 60; minute += 5)
            if (ends(klok.lijnuur) == hourHandAt({hour, minute}) && ends(klok.lijnminuut) == minuteHandAt({hour, minute}))
                return {hour, minute};
    return {0, 0};
}

// Within the frame's width: a window first centres on its unframed size.
inline bool isCentred(const QWidget *window)
{
    const QPoint offset = window->frameGeometry().center() - window->screen()->geometry().center();
    const int slack = window->frameGeometry().width() - window->width() + 1;
    return qAbs(offset.x()) <= slack && qAbs(offset.y()) <= slack;
}

// The registry with the screen under test, the practice it shares, the summary and a stand-in
// for the second part's menu, which notes the verdict label at the moment it comes up (so a
// test sees whether the screen was tidied before it left).
template <class S, shell::ScreenId Id>
struct Visit {
    using Screen = S;
    static constexpr int vragen = Screen::vragen;
    static constexpr int stap = Screen::stap;

    testsupport::Registry registry;
    std::optional<verder::Oefening> oefening{std::in_place, registry.random};
    QString lbllesWhenMenuShown = QStringLiteral("(menu not shown)");

    explicit Visit(Variant variant = Variant::Netherlands)
    {
        registry.screens.navigation().setMenu(shell::ScreenId::frmverder);
        registry.screens.registerScreen(shell::ScreenId::frmverder, [this](shell::Screens &) {
            return std::make_unique<testsupport::StandIn>(
                QStringLiteral("frmverder"), [this] { lbllesWhenMenuShown = label("lblles")->caption(); });
        });
        registry.screens.registerScreen(Id, [this, variant](shell::Screens &s) {
            return std::make_unique<Screen>(s, variant, *oefening);
        });
        registry.screens.registerScreen(shell::ScreenId::frmsamenvatting, [](shell::Screens &s) {
            return std::make_unique<verder::frmsamenvatting>(s);
        });
    }

    // A practice that has seen nothing yet, in the same place.
    void freshPractice() { oefening.emplace(registry.random); }
    verder::frmsamenvatting &summary()
    {
        return static_cast<verder::frmsamenvatting &>(registry.screens.screen(shell::ScreenId::frmsamenvatting));
    }

    Screen &open()
    {
        registry.screens.navigation().openActivity(Id);
        return screen();
    }
    Screen &screen() { return static_cast<Screen &>(registry.screens.screen(Id)); }
    ui::Form &menu() { return registry.screens.screen(shell::ScreenId::frmverder); }

    template <class T = ui::Button>
    T *get(const QString &name) { return testsupport::control<T>(&screen(), name); }
    ui::Label *label(const QString &name) { return get<ui::Label>(name); }
    ui::Line *line(const QString &name) { return get<ui::Line>(name); }
    void click(const QString &name) { QTest::mouseClick(get(name), Qt::LeftButton); }

    static int indexOf(Time t) { return t.hour % 12 * (60 / stap) + t.minute / stap; }

    static std::vector<Time> times()
    {
        std::vector<Time> all;
        for (int vraag = 0; vraag < vragen; ++vraag)
            all.push_back({vraag / (60 / stap) == 0 ? 12 : vraag / (60 / stap), vraag % (60 / stap) * stap});
        return all;
    }

    // The random source fed so that the next Start asks `t`; it never asks the time on show.
    void feed(Time t)
    {
        const std::optional<float> r = oefeningfixture::drawFor(*oefening, registry.random, t, times(), {shownTime(screen().klok())});
        QVERIFY2(r, "the quiz cannot ask this time now");
        registry.random.values = {*r};
    }
    // Start, asking `t`.
    void ask(Time t)
    {
        feed(t);
        click(QStringLiteral("cmdstart"));
    }

    // The buttons a pupil can see, by name, sorted.
    QStringList shownButtons()
    {
        QStringList names;
        for (auto *button : screen().template findChildren<ui::Button *>())
            if (button->isVisibleTo(&screen()))
                names << button->objectName();
        names.sort();
        return names;
    }
};

inline QStringList arrayNames(const QString &name, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << name + u'_' + QString::number(i);
    names.sort();
    return names;
}

inline const QStringList startAndEnd{QStringLiteral("cmdeinde"), QStringLiteral("cmdstart")};

// The columns of one round: the time asked, the two answers (0: none), and whether the
// verdict is right.
inline void roundColumns()
{
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<Time>("asked");
    QTest::addColumn<int>("minuteAnswer");  // Index of the first step
    QTest::addColumn<int>("hourAnswer");    // Index of the second step, 0 when there is none
    QTest::addColumn<bool>("right");
}

// One round: start, first step, second step if offered; then the verdict block, the hands
// and the buttons as the pupil sees them. Right, the asked time with its minute sentence and
// digital time; wrong, the asked time alone, in red.
template <class V>
void playRound(const QString &shotName)
{
    using Screen = typename V::Screen;
    QFETCH(Variant, variant);
    QFETCH(Time, asked);
    QFETCH(int, minuteAnswer);
    QFETCH(int, hourAnswer);
    QFETCH(bool, right);

    V v(variant);
    Screen &s = v.open();
    v.ask(asked);
    QCOMPARE(s.gevraagd(), asked);
    // Both hands show the time from the question on: reading the minute hand is the point.
    QCOMPARE(ends(v.line("lijnuur")), hourHandAt(asked));
    QCOMPARE(ends(v.line("lijnminuut")), minuteHandAt(asked));
    QVERIFY(v.line("lijnminuut")->isVisible());
    QCOMPARE(v.shownButtons(), arrayNames(QStringLiteral("cmdminuut"), 60 / Screen::stap));
    QCOMPARE(v.label("lblles")->caption(), verder::minuteQuestion());
    testsupport::saveShot(&s, shotName + QStringLiteral("-vraag"));

    v.click(QStringLiteral("cmdminuut_%1").arg(minuteAnswer));
    if (hourAnswer) {
        QCOMPARE(v.shownButtons(), arrayNames(QStringLiteral("cmduur"), 12));
        QCOMPARE(v.label("lblles")->backColor(), buttonFace);
        testsupport::saveShot(&s, shotName + QStringLiteral("-uur"));
        v.click(QStringLiteral("cmduur_%1").arg(hourAnswer));
    }

    QCOMPARE(v.label("lblles")->caption(), right ? verder::rightVerdict(asked, variant) : verder::wrongVerdict(asked, variant));
    QCOMPARE(v.label("lblles")->backColor(), right ? green : red);
    QCOMPARE(v.label("lblles")->foreColor(), right ? verder::rightText : verder::wrongText);
    QCOMPARE(v.label("lblles2")->caption(), right ? verder::minuteSentence(asked, variant) : QString());
    QCOMPARE(v.label("lblles3")->isVisible(), right);
    QCOMPARE(v.template get<ui::Shape>("shapedigitaal")->isVisible(), right);
    QCOMPARE(v.label("lblles3")->caption(), right ? verder::digitalTime(asked, variant) : QString());
    QCOMPARE(v.shownButtons(), startAndEnd);
    // The clock keeps the time it asked.
    QCOMPARE(ends(v.line("lijnuur")), hourHandAt(asked));
    testsupport::saveShot(&s, shotName);
}

// For a pupil who has answered nothing yet, every other time can come next, each from one
// value of the random source, and the time on show never does.
template <class V>
void everyOtherTimeComesNext(int from)
{
    using Screen = typename V::Screen;
    V v;
    Screen &s = v.open();
    QSet<int> seen;
    for (int k = 1; k < Screen::vragen; ++k) {
        v.freshPractice();
        s.vorigevraag = std::int16_t(from);
        v.registry.random.values = {testsupport::FixedRandom::forWhole(k, Screen::vragen - 1)};
        s.kiesvraag();
        const int asked = V::indexOf(s.gevraagd());
        QVERIFY2(asked != from, qPrintable(QStringLiteral("asked again after k = %1").arg(k)));
        seen << asked;
    }
    QCOMPARE(seen.size(), Screen::vragen - 1);
    QCOMPARE(v.registry.random.seeds, Screen::vragen - 1);
}

// Rounds with the random source at its ends and in between, through Start: no time twice in a row.
template <class V>
void neverTheSameTwice()
{
    using Screen = typename V::Screen;
    V v;
    Screen &s = v.open();
    const Time firstShown = shownTime(s.klok());
    constexpr float highest = 0x1.fffffep-1f;
    Time last = firstShown;
    for (const float r : {0.0f, 0.0f, highest, highest, 0.5f, 0.0f, 0.999f, 0.25f, 0.0f, highest}) {
        v.registry.random.values = {r};
        v.click(QStringLiteral("cmdstart"));
        QVERIFY2(!(s.gevraagd() == last), qPrintable(QStringLiteral("%1:%2 twice").arg(last.hour).arg(last.minute)));
        last = s.gevraagd();
        // A wrong first answer ends the round, whichever the time.
        const int wrong = s.gekozenminuut == 0 ? 2 : 1;
        v.click(QStringLiteral("cmdminuut_%1").arg(wrong));
        QCOMPARE(v.shownButtons(), startAndEnd);
    }
}

// A round by Tab and Enter alone: the focus goes where the next answer is, and after the
// verdict back to Start.
template <class V>
void byKeysAlone()
{
    QFETCH(Time, asked);
    QFETCH(int, minuteAnswer);
    QFETCH(int, hourAnswer);
    V v;
    auto &s = v.open();
    QVERIFY(QTest::qWaitForWindowActive(&s));
    auto press = [](Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(QApplication::focusWidget(), key);
    };
    QTRY_COMPARE(QApplication::focusWidget(), v.get("cmdstart"));
    v.feed(asked);
    press(Qt::Key_Return);
    QCOMPARE(s.gevraagd(), asked);
    QTRY_COMPARE(QApplication::focusWidget(), v.get("cmdminuut_1"));
    press(Qt::Key_Tab, minuteAnswer - 1);
    press(Qt::Key_Return);
    if (hourAnswer) {
        QTRY_COMPARE(QApplication::focusWidget(), v.get("cmduur_1"));
        press(Qt::Key_Tab, hourAnswer - 1);
        press(Qt::Key_Space);
    }
    QCOMPARE(v.shownButtons(), startAndEnd);
    QTRY_COMPARE(QApplication::focusWidget(), v.get("cmdstart"));
}

template <class V>
void frameClose()
{
    using Screen = typename V::Screen;
    QFETCH(QStringList, clicks);
    QFETCH(bool, leaves);

    V v;
    Screen &s = v.open();
    for (const QString &name : clicks) {
        if (name == u"cmdstart")
            v.ask(Time{3, 15});
        else
            v.click(name);
    }
    const QStringList before = v.shownButtons();
    // Once a round was answered, the way out goes by the summary.
    const bool answered = s.telling().rondes() > 0;

    QVERIFY(!s.close());
    QCOMPARE(s.isHidden(), leaves);
    QCOMPARE(v.menu().isVisible(), leaves && !answered);
    QCOMPARE(v.summary().isVisible(), leaves && answered);
    if (leaves && !answered)
        QCOMPARE(v.lbllesWhenMenuShown, QString());
    if (!leaves)
        QCOMPARE(v.shownButtons(), before);
}

// A round played through Start: right, or wrong at the first step.
template <class V>
void play(V &v, Time asked, bool right)
{
    v.ask(asked);
    const int minuteIndex = asked.minute / V::stap + 1;
    if (!right) {
        v.click(QStringLiteral("cmdminuut_%1").arg(minuteIndex % (60 / V::stap) + 1));
        return;
    }
    v.click(QStringLiteral("cmdminuut_%1").arg(minuteIndex));
    v.click(QStringLiteral("cmduur_%1").arg(verder::namedHour(asked)));
}

// What one round tells the practice, and so the teacher's record: the activity, the level, the
// time asked, the words chosen and the kind of mistake.
inline void rondeColumns()
{
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<Time>("asked");
    QTest::addColumn<int>("minuteAnswer");
    QTest::addColumn<int>("hourAnswer");  // 0: the first step is wrong
    QTest::addColumn<QString>("answer");
    QTest::addColumn<verder::Vergissing>("vergissing");
}

template <class V>
void ronde(const QString &level)
{
    QFETCH(Variant, variant);
    QFETCH(Time, asked);
    QFETCH(int, minuteAnswer);
    QFETCH(int, hourAnswer);
    QFETCH(QString, answer);
    QFETCH(verder::Vergissing, vergissing);
    V v(variant);
    oefeningfixture::Rondes told(*v.oefening);
    auto &s = v.open();
    v.ask(asked);
    QVERIFY(told.rondes.empty());
    v.click(QStringLiteral("cmdminuut_%1").arg(minuteAnswer));
    if (hourAnswer) {
        QVERIFY(told.rondes.empty());
        v.click(QStringLiteral("cmduur_%1").arg(hourAnswer));
    }
    QCOMPARE(told.rondes.size(), std::size_t(1));
    const verder::Ronde &r = told.rondes.front();
    QCOMPARE(r.activity, s.windowTitle());
    QCOMPARE(r.level, level);
    QCOMPARE(r.asked, asked);
    QCOMPARE(r.answer, answer);
    QCOMPARE(r.vergissing, vergissing);
    QVERIFY(qAbs(r.at.secsTo(QDateTime::currentDateTime())) < 60);
}

// A time answered wrongly comes back through Start three to five rounds later, as the practice
// the program shares has it: the screen asks what the pupil needs.
template <class V>
void wrongTimeComesBack(Time missed)
{
    V v;
    v.open();
    play(v, missed, false);
    int back = 0;
    for (int round = 1; round <= 5 && !back; ++round) {
        v.registry.random.values = {0.5f, 0.5f};
        v.click(QStringLiteral("cmdstart"));
        const Time asked = v.screen().gevraagd();
        if (asked == missed)
            back = round;
        v.click(QStringLiteral("cmdminuut_%1").arg(asked.minute / V::stap + 1));
        v.click(QStringLiteral("cmduur_%1").arg(verder::namedHour(asked)));
    }
    QVERIFY2(back >= 3, qPrintable(QStringLiteral("back after %1 rounds").arg(back)));
}

// The tally: empty until a round is answered, then how many went right in this visit; under
// the answers, clear of the clock and the verdict, outside the keys' way and not read.
template <class V>
void tally(const QString &shotName)
{
    QFETCH(Variant, variant);
    QFETCH(QList<bool>, rounds);
    QFETCH(QString, shown);
    V v(variant);
    auto &s = v.open();
    ui::Label *lblgoed = v.label("lblgoed");
    QCOMPARE(lblgoed->caption(), QString());
    QVERIFY(lblgoed->isVisible());
    QCOMPARE(lblgoed->focusPolicy(), Qt::NoFocus);
    QCOMPARE(lblgoed->reading(), ui::Label::Reading::None);
    const QList<Time> times{{3, 15}, {9, 45}, {6, 30}, {12, 0}, {5, 15}, {8, 45}};
    for (qsizetype i = 0; i < rounds.size(); ++i)
        play(v, times[i % times.size()], rounds[i]);
    QCOMPARE(lblgoed->caption(), shown);
    // Clear of everything the pupil reads or presses.
    QStringList others{QStringLiteral("lblles"), QStringLiteral("lblles2"), QStringLiteral("shapedigitaal"),
                       QStringLiteral("Shape1"), QStringLiteral("cmdstart"), QStringLiteral("cmdeinde"),
                       QStringLiteral("Image3")};
    others << arrayNames(QStringLiteral("cmdminuut"), 60 / V::stap) << arrayNames(QStringLiteral("cmduur"), 12);
    for (const QString &name : others)
        QVERIFY2(!lblgoed->geometry().intersects(v.template get<QWidget>(name)->geometry()), qPrintable(name));
    QVERIFY(s.rect().contains(lblgoed->geometry()));
    // Wide enough for the largest tally of a long visit.
    QVERIFY(lblgoed->fontMetrics().horizontalAdvance(verder::tally(188, variant)) < lblgoed->width());
    testsupport::saveShot(&s, shotName);
}

// Stop after answered rounds: the summary, then one press of any kind back to the menu; the
// tally starts again on the next visit.
template <class V>
void summary()
{
    QFETCH(Variant, variant);
    QFETCH(QList<bool>, rounds);
    QFETCH(QString, words);
    QFETCH(QString, leave);
    V v(variant);
    auto &s = v.open();
    // Three rounds at most, so no time answered wrongly is due back yet.
    const QList<Time> times{{3, 45}, {9, 15}, {5, 45}};
    for (qsizetype i = 0; i < rounds.size(); ++i)
        play(v, times[i % times.size()], rounds[i]);
    v.click(QStringLiteral("cmdeinde"));
    verder::frmsamenvatting &summary = v.summary();
    QVERIFY(s.isHidden());
    QVERIFY(summary.isVisible());
    QVERIFY(!v.menu().isVisible());
    QVERIFY(!v.registry.screens.mainWindow().isEnabled());
    QCOMPARE(summary.lblles->caption(), words);
    QCOMPARE(summary.lblles->reading(), ui::Label::Reading::Whole);
    testsupport::saveShot(&summary, QStringLiteral("frmsamenvatting-") + QLatin1String(QTest::currentDataTag()));

    if (leave == u"Enter" || leave == u"Space") {
        QVERIFY(QTest::qWaitForWindowActive(&summary));
        QTRY_COMPARE(QApplication::focusWidget(), summary.cmdeinde);
        QTest::keyClick(QApplication::focusWidget(), leave == u"Enter" ? Qt::Key_Return : Qt::Key_Space);
    } else if (leave == u"Stop") {
        QTest::mouseClick(summary.cmdeinde, Qt::LeftButton);
    } else if (leave == u"words") {
        QTest::mouseClick(&summary, Qt::LeftButton, {}, summary.lblles->geometry().center());
    } else if (leave == u"close box") {
        QVERIFY(!summary.close());
    }
    QVERIFY(summary.isHidden());
    QVERIFY(v.menu().isVisible());
    QVERIFY(!v.registry.screens.mainWindow().isEnabled());

    // A new visit: a fresh tally, and Stop with nothing answered goes straight to the menu.
    v.open();
    QCOMPARE(v.label("lblgoed")->caption(), QString());
    v.click(QStringLiteral("cmdeinde"));
    QVERIFY(v.menu().isVisible());
    QVERIFY(summary.isHidden());
}

} // namespace quiz
