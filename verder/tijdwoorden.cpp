// SPDX-License-Identifier: GPL-3.0-or-later
#include "verder/tijdwoorden.h"

#include "ui/captions.h"

#include <QStringView>
#include <cassert>

namespace verder {

namespace {

// Where a time is counted from: the hour just passed, the half hour to come (named after
// the following hour) or the following hour itself.
enum class Anchor { Hour, Half, NextHour };
enum class Side { OnIt, After, Before };

// One row per place of the minute hand. The rules of Dutch clock reading in one table:
// up to a quarter past, count after the hour; then before and after the half, which
// carries the name of the coming hour; from a quarter to, count before the coming hour.
// Flanders says "na" where the Netherlands say "over".
struct MinuteStep {
    QStringView netherlands;
    QStringView flanders;
    Anchor anchor;
    Side side;
};

constexpr std::array<MinuteStep, 12> minuteSteps{{
    {u"uur", u"uur", Anchor::Hour, Side::OnIt},                                // :00
    {u"vijf over", u"vijf na", Anchor::Hour, Side::After},                     // :05
    {u"tien over", u"tien na", Anchor::Hour, Side::After},                     // :10
    {u"kwart over", u"kwart na", Anchor::Hour, Side::After},                   // :15
    {u"tien voor half", u"tien voor half", Anchor::Half, Side::Before},        // :20
    {u"vijf voor half", u"vijf voor half", Anchor::Half, Side::Before},        // :25
    {u"half", u"half", Anchor::Half, Side::OnIt},                              // :30
    {u"vijf over half", u"vijf na half", Anchor::Half, Side::After},           // :35
    {u"tien over half", u"tien na half", Anchor::Half, Side::After},           // :40
    {u"kwart voor", u"kwart voor", Anchor::NextHour, Side::Before},            // :45
    {u"tien voor", u"tien voor", Anchor::NextHour, Side::Before},              // :50
    {u"vijf voor", u"vijf voor", Anchor::NextHour, Side::Before},              // :55
}};
static_assert(minuteSteps.size() == 60 / 5, "one row for every five minutes");

const MinuteStep &stepAt(int minute)
{
    assert(minute >= 0 && minute < 60 && minute % 5 == 0);
    return minuteSteps[std::size_t(minute / 5)];
}

} // namespace

std::array<Time, timesOnTheDial> allTimes()
{
    std::array<Time, timesOnTheDial> times{};
    std::size_t i = 0;
    for (int hour : {12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
        for (int minute = 0; minute < 60; minute += 5)
            times[i++] = {hour, minute};
    return times;
}

int namedHour(Time time) { return stepAt(time.minute).anchor == Anchor::Hour ? time.hour : followingHour(time.hour); }

Time timeNamed(int minute, int hour)
{
    if (stepAt(minute).anchor == Anchor::Hour)
        return {hour, minute};
    return {hour == 1 ? 12 : hour - 1, minute};
}

QString minuteWords(int minute, Variant variant)
{
    const MinuteStep &step = stepAt(minute);
    return (variant == Variant::Flanders ? step.flanders : step.netherlands).toString();
}

QString phraseWithoutHour(int minute, Variant variant)
{
    // Only the full hour puts its word after the number.
    if (minute == 0)
        return QStringLiteral("... uur");
    return minuteWords(minute, variant) + QStringLiteral(" ...");
}

QString phrase(Time time, Variant variant)
{
    return phraseWithoutHour(time.minute, variant).replace(QStringLiteral("..."), QString::number(namedHour(time)));
}

QString afterWord(Variant variant) { return variant == Variant::Flanders ? QStringLiteral("na") : QStringLiteral("over"); }

QString countingPoint(Time time, Variant variant)
{
    const MinuteStep &step = stepAt(time.minute);
    const QString hour = QString::number(namedHour(time));
    const QString moment = step.anchor == Anchor::Half ? QStringLiteral("half ") + hour : hour;
    switch (step.side) {
    case Side::OnIt:
        return QStringLiteral("precies ") + (step.anchor == Anchor::Half ? moment : moment + QStringLiteral(" uur"));
    case Side::After:
        return afterWord(variant) + u' ' + moment;
    case Side::Before:
        return QStringLiteral("voor ") + moment;
    }
    return {};
}

int countingQuarter(int minute)
{
    const MinuteStep &step = stepAt(minute);
    switch (step.side) {
    case Side::OnIt:
        return 0;
    case Side::After:
        return step.anchor == Anchor::Hour ? 1 : 3;
    case Side::Before:
        return step.anchor == Anchor::Half ? 2 : 4;
    }
    return 0;
}

QString morningDigits(Time time)
{
    return ui::twoDigits(time.hour % 12) + QStringLiteral(" : ") + ui::twoDigits(time.minute);
}

QString afternoonDigits(Time time)
{
    return ui::twoDigits(time.hour % 12 + 12) + QStringLiteral(" : ") + ui::twoDigits(time.minute);
}

} // namespace verder
