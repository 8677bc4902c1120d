// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/frmleeruur.h"

#include "clock/clockface.h"
#include "ui/captions.h"

#include <QStringList>
#include <QStringView>
#include <array>

namespace exercises {

namespace {

// Chosen per row: At12 goes with the full-hour rows and At6 with the half-hour rows, and toonstap
// turns it into a call to minuutop12 or minuutop6.
enum class MinuteHand { At12, At6 };

// One step of the lesson: where the hour hand goes, the words T (the time), P (the hour
// hand) and M (the minute hand), the minute hand, and the time before and after noon.
struct LessonRow {
    // Only the outer end of the hour hand; toonstap always puts the other end at
    // clockface::centre.
    clockface::Point tip;
    QStringView T;
    QStringView P;
    QStringView M;
    MinuteHand minute;
    // The morning reading; D2 is the same time twelve hours later, so row 2 pairs 00 : 30 with 12
    // : 30, and both go to lblles2 after an empty entry.
    QStringView D1;
    QStringView D2;
};

// Looks up the tip in this screen's full-hour table; it must be usable in a constant expression
// because lesson is constexpr.
constexpr clockface::Point full(int hour) { return clockface::tipAt(clockface::fullHour_frmleeruur, hour); }
// n is the hour named in "half n", thirty minutes before n o'clock, so half(1) is the 00 : 30 step
// and half(12) the 11 : 30 step.
constexpr clockface::Point half(int n) { return clockface::tipAt(clockface::half_frmleeruur, n); }

// Full hours on the odd steps, the half hour after each on the even ones. The blanks
// belong to the texts; row 4's time alone has no trailing blank.
constexpr auto lesson = std::to_array<LessonRow>({
    {full(12), u" juist 12 uur ", u"juist op 12 ", u"juist op 12 ", MinuteHand::At12, u"00 : 00", u"12 : 00"},  // 1
    {half(1), u" juist half 1 ", u" juist tussen 12 en 1 ", u"juist op 6 ", MinuteHand::At6, u"00 : 30", u"12 : 30"},  // 2
    {full(1), u" juist 1 uur ", u"juist op 1 ", u"juist op 12 ", MinuteHand::At12, u"01 : 00", u"13 : 00"},  // 3
    {half(2), u" juist half 2", u" juist tussen 1 en 2 ", u"juist op 6 ", MinuteHand::At6, u"01 : 30", u"13 : 30"},  // 4
    {full(2), u" juist 2 uur ", u"juist op 2 ", u"juist op 12 ", MinuteHand::At12, u"02 : 00", u"14 : 00"},  // 5
    {half(3), u" juist half 3 ", u" juist tussen 2 en 3 ", u"juist op 6 ", MinuteHand::At6, u"02 : 30", u"14 : 30"},  // 6
    {full(3), u" juist 3 uur ", u"juist op 3 ", u"juist op 12 ", MinuteHand::At12, u"03 : 00", u"15 : 00"},  // 7
    {half(4), u" juist half 4 ", u" juist tussen 3 en 4 ", u"juist op 6 ", MinuteHand::At6, u"03 : 30", u"15 : 30"},  // 8
    {full(4), u" juist 4 uur ", u"juist op 4 ", u"juist op 12 ", MinuteHand::At12, u"04 : 00", u"16 : 00"},  // 9
    {half(5), u" juist half 5 ", u" juist tussen 4 en 5 ", u"juist op 6 ", MinuteHand::At6, u"04 : 30", u"16 : 30"},  // 10
    {full(5), u" juist 5 uur ", u"juist op 5 ", u"juist op 12 ", MinuteHand::At12, u"05 : 00", u"17 : 00"},  // 11
    {half(6), u" juist half 6 ", u" juist tussen 5 en 6 ", u"juist op 6 ", MinuteHand::At6, u"05 : 30", u"17 : 30"},  // 12
    {full(6), u" juist 6 uur ", u"juist op 6 ", u"juist op 12 ", MinuteHand::At12, u"06 : 00", u"18 : 00"},  // 13
    {half(7), u" juist half 7 ", u" juist tussen 6 en 7 ", u"juist op 6 ", MinuteHand::At6, u"06 : 30", u"18 : 30"},  // 14
    {full(7), u" juist 7 uur ", u"juist op 7 ", u"juist op 12 ", MinuteHand::At12, u"07 : 00", u"19 : 00"},  // 15
    {half(8), u" juist half 8 ", u" juist tussen 7 en 8 ", u"juist op 6 ", MinuteHand::At6, u"07 : 30", u"19 : 30"},  // 16
    {full(8), u" juist 8 uur ", u"juist op 8 ", u"juist op 12 ", MinuteHand::At12, u"08 : 00", u"20 : 00"},  // 17
    {half(9), u" juist half 9 ", u" juist tussen 8 en 9 ", u"juist op 6 ", MinuteHand::At6, u"08 : 30", u"20 : 30"},  // 18
    {full(9), u" juist 9 uur ", u"juist op 9 ", u"juist op 12 ", MinuteHand::At12, u"09 : 00", u"21 : 00"},  // 19
    {half(10), u" juist half 10 ", u" juist tussen 9 en 10 ", u"juist op 6 ", MinuteHand::At6, u"09 : 30", u"21 : 30"},  // 20
    {full(10), u" juist 10 uur ", u"juist op 10 ", u"juist op 12 ", MinuteHand::At12, u"10 : 00", u"22 : 00"},  // 21
    {half(11), u" juist half 11 ", u" juist tussen 10 en 11 ", u"juist op 6 ", MinuteHand::At6, u"10 : 30", u"22 : 30"},  // 22
    {full(11), u" juist 11 uur ", u"juist op 11 ", u"juist op 12 ", MinuteHand::At12, u"11 : 00", u"23 : 00"},  // 23
    {half(12), u" juist half 12 ", u" juist tussen 11 en 12 ", u"juist op 6 ", MinuteHand::At6, u"11 : 30", u"23 : 30"},  // 24
});
// The Lesson base gets this size as its step count and toonstap reads row teller - 1, so teller
// must stay within 1..24.
static_assert(lesson.size() == 24, "one step for every full and half hour");

} // namespace

// Passes the table's 24 rows as the number of steps, so the step count and the table always agree.
frmleeruur::frmleeruur(shell::Screens &screens)
    : Lesson(screens, QStringLiteral("frmleeruur"), QStringLiteral("Leer de uurwijzer"), int(lesson.size()))
{
    // Runs in the body, after Lesson's constructor, because the z-order it sets also ranks the
    // lesson's own controls.
    buildControls();
}

void frmleeruur::buildControls()
{
    Shape2 = clockface::makeHub(this);
    // The minute hand begins at its own start entry rather than at the 12 or 6 entries that
    // toonstap uses.
    const clockface::HandPosition minuteStart = clockface::minuteAtStart_frmleeruur;
    lijnminuut = clockface::makeMinuteHand(this, minuteStart.tip.x, minuteStart.tip.y, minuteStart.inner.x,
                                           minuteStart.inner.y, true);
    lijnminuut->setAccessibleName(QStringLiteral("minuutwijzer"));
    // The hour hand starts at the same rest position that resetClock restores.
    const clockface::HandPosition rest = clockface::hourAtRest_frmleeruur;
    lijnuur = clockface::makeHourHand(this, rest.tip.x, rest.tip.y, rest.inner.x, rest.inner.y);
    lijnuur->setAccessibleName(QStringLiteral("uurwijzer"));
    Image1 = clockface::makeDial(this);
    Shape1 = clockface::makeBackPanel(this, 7575, 7935);

    // Front to back: the hour hand lies in front of the dial and back panel but behind the lesson
    // labels, and the minute hand lies further forward still.
    ui::ZOrder order;
    order << cmdeinde << cmdstart << Shape3 << Shape2 << lijnminuut << Image3 << Image2 << lblles2 << lblles
          << lijnuur << Image1 << Shape1;
    order.apply();
}

void frmleeruur::resetClock() { clockface::placeHand(lijnuur, clockface::hourAtRest_frmleeruur); }

// ---- Operations

void frmleeruur::toonstap()
{
    // Clears first, so nothing wisles resets can overwrite the captions this step sets below.
    wisles();
    // teller counts from 1: teller 1 reads row 0 (12 uur) and teller 24 reads row 23 (half 12), so
    // teller must lie within 1..24.
    const LessonRow &row = lesson[std::size_t(teller - 1)];
    clockface::placeHand(lijnuur, {row.tip, clockface::centre});
    // Each empty QString is an entry of its own in ui::lines, spacing the three sentences; for row
    // 2 the first reads "het is " followed by " juist half 1 ".
    lblles->setCaption(ui::lines({QString(), "het is ", row.T.toString(), QString(), "de uurwijzer staat ",
                                  row.P.toString(), QString(), " de minuutwijzer staat ", row.M.toString()}));
    lblles2->setCaption(ui::lines({QString(), row.D1.toString(), row.D2.toString()}));
    // Placed last, after the hour hand and captions: odd steps put the minute hand on 12, even
    // steps on 6.
    if (row.minute == MinuteHand::At12)
        minuutop12();
    else
        minuutop6();
}

void frmleeruur::minuutop12() { clockface::placeHand(lijnminuut, clockface::minuteAt12_frmleeruur); }

void frmleeruur::minuutop6() { clockface::placeHand(lijnminuut, clockface::minuteAt6_frmleeruur); }

} // namespace exercises
