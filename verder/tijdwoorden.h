// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the clock in five-minute steps, the way Dutch and Flemish classrooms say
// them: "vijf voor half 4", "kwart na 3". Screens, the voice and the tests all take their
// phrases from here; nobody builds one by hand.

#include <QString>
#include <array>

namespace verder {

// Which school words: "kwart over 3" in the Netherlands, "kwart na 3" in Flanders.
enum class Variant { Netherlands, Flanders };

// A time on the dial: the hour the hour hand last passed (1..12, twelve for the
// twelfth hour) and the minute, a multiple of five from 0 to 55.
struct Time {
    int hour;
    int minute;
    friend constexpr bool operator==(Time, Time) = default;
};

inline constexpr int timesOnTheDial = 12 * 12;

// Every five-minute time from 12:00 clockwise round to 11:55.
std::array<Time, timesOnTheDial> allTimes();

// The hour after this one on the dial: 12 is followed by 1.
constexpr int followingHour(int hour) { return hour % 12 + 1; }

// The hour a phrase names: the hour itself up to a quarter past, from then on the coming
// hour, as "tien voor half 4" at 3:20 names 4.
int namedHour(Time time);

// What the minute hand alone says, the first step of an answer: "uur", "vijf over",
// ..., "half", ..., "vijf voor". Minute 0 to 55 in steps of five.
QString minuteWords(int minute, Variant variant);

// The time whose phrase, with these minute words, names this hour: with minute 25 and
// hour 4 it is 3:25, "vijf voor half 4". The second step of an answer offers these.
Time timeNamed(int minute, int hour);

// The phrase with its hour left open, once the minute words are known: "kwart over ...",
// "... uur".
QString phraseWithoutHour(int minute, Variant variant);

// The whole time: "3 uur", "vijf over 3", "tien voor half 4", "half 4", "kwart voor 4".
QString phrase(Time time, Variant variant);

// The word for "after": "over" in the Netherlands, "na" in Flanders.
QString afterWord(Variant variant);

// The moment the time is counted from: "over 3", "voor half 4", "over half 4", "voor 4",
// and on the dot "precies 4 uur" and "precies half 4".
QString countingPoint(Time time, Variant variant);

// The quarter of the dial a time is counted in, as a teacher colours them: 1 after the
// hour, 2 before the half, 3 after the half, 4 before the hour; 0 right on the hour or the half.
int countingQuarter(int minute);

// The numeral the minute hand points at: 12 on the full hour, 6 on the half.
constexpr int minuteNumber(int minute) { return minute == 0 ? 12 : minute / 5; }

// The same time on a digital clock, as the digital panels write it: "03 : 25" before noon
// and "15 : 25" after; the twelfth hour is "00 : 25" and "12 : 25".
QString morningDigits(Time time);
QString afternoonDigits(Time time);

} // namespace verder
