// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests of the two-step quizzes share: the screen with an exact random source and a
// stand-in menu, a way to have it ask a chosen time, and one round played and read back.

#include "clock/anyminute.h"
#include "testsupport.h"
#include "ui/colors.h"
#include "verder/colours.h"
#include "verder/zinnen.h"
#include "verder/tijdwoorden.h"
#include "verder/wijzerklok.h"

#include <QLine>
#include <memory>

Q_DECLARE_METATYPE(verder::Time)
Q_DECLARE_METATYPE(verder::Variant)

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

// The registry with the screen under test and a stand-in for the second part's menu, which
// notes the verdict label at the moment it comes up (so a test sees whether the screen was
// tidied before it left).
template <class S, shell::ScreenId Id>
struct Visit {
    using Screen = S;
    static constexpr int vragen = Screen::vragen;
    static constexpr int stap = Screen::stap;

    testsupport::Registry registry;
    QString lbllesWhenMenuShown = QStringLiteral("(menu not shown)");

    explicit Visit(Variant variant = Variant::Netherlands)
    {
        registry.screens.navigation().setMenu(shell::ScreenId::frmverder);
        registry.screens.registerScreen(shell::ScreenId::frmverder, [this](shell::Screens &) {
            return std::make_unique<testsupport::StandIn>(
                QStringLiteral("frmverder"), [this] { lbllesWhenMenuShown = label("lblles")->caption(); });
        });
        registry.screens.registerScreen(Id, [variant](shell::Screens &s) { return std::make_unique<Screen>(s, variant); });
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

    // Start, with the random source fed so that the quiz asks `t`; it never asks the time on show.
    void ask(Time t)
    {
        const int k = (indexOf(t) - screen().vorigevraag + vragen) % vragen;
        QVERIFY2(k != 0, "the time on show cannot be asked");
        registry.random.values = {testsupport::FixedRandom::forWhole(k, vragen - 1)};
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

// Every other time can come next, each from one value of the random source, and the time
// on show never does.
template <class V>
void everyOtherTimeComesNext(int from)
{
    using Screen = typename V::Screen;
    V v;
    Screen &s = v.open();
    QSet<int> seen;
    for (int k = 1; k < Screen::vragen; ++k) {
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
    const int k = (V::indexOf(asked) - s.vorigevraag + V::vragen) % V::vragen;
    v.registry.random.values = {testsupport::FixedRandom::forWhole(k, V::vragen - 1)};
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

    QVERIFY(!s.close());
    QCOMPARE(s.isHidden(), leaves);
    QCOMPARE(v.menu().isVisible(), leaves);
    if (leaves)
        QCOMPARE(v.lbllesWhenMenuShown, QString());
    else
        QCOMPARE(v.shownButtons(), before);
}

} // namespace quiz
