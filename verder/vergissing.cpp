// SPDX-License-Identifier: GPL-3.0-or-later
#include "verder/vergissing.h"

#include <QStringView>
#include <algorithm>
#include <array>
#include <cstdlib>

namespace verder {

namespace {

// Counted before or after the half: "tien voor half", "vijf over half".
bool countedFromHalf(int minute)
{
    const int quarter = countingQuarter(minute);
    return quarter == 2 || quarter == 3;
}

// The same count on the other side of the line from 12 to 6: "vijf voor half" and "vijf
// over half", "kwart over" and "kwart voor". On the hour and the half there is no side.
bool otherSide(int asked, int answered) { return asked % 30 != 0 && answered == 60 - asked; }

int hoursApart(int a, int b)
{
    const int d = std::abs(a - b) % 12;
    return d < 12 - d ? d : 12 - d;
}

// The time stepMinutes on or back from this one, past the hour if need be.
Time stepped(Time time, int minutes)
{
    const int total = ((time.hour % 12) * 60 + time.minute + minutes + 12 * 60) % (12 * 60);
    const int hour = total / 60;
    return {hour == 0 ? 12 : hour, total % 60};
}

bool neighbouring(int asked, int answered, int stepMinutes)
{
    return answered == (asked + stepMinutes) % 60 || answered == (asked + 60 - stepMinutes) % 60;
}


} // namespace

Vergissing vergissingOfMinuteWords(Time asked, int answeredMinute, int stepMinutes)
{
    if (answeredMinute == asked.minute)
        return Vergissing::Geen;
    if (otherSide(asked.minute, answeredMinute))
        return countedFromHalf(asked.minute) ? Vergissing::VoorHalfOverHalf : Vergissing::VoorOver;
    if (neighbouring(asked.minute, answeredMinute, stepMinutes))
        return Vergissing::Buurstap;
    return Vergissing::Anders;
}

Vergissing vergissingOf(Time asked, Time answered, int stepMinutes)
{
    const Vergissing words = vergissingOfMinuteWords(asked, answered.minute, stepMinutes);
    const int hour = namedHour(answered);
    switch (words) {
    case Vergissing::Geen:
        return answered == asked ? Vergissing::Geen
               : hoursApart(hour, namedHour(asked)) == 1 ? Vergissing::UurErnaast
                                                         : Vergissing::Anders;
    case Vergissing::VoorOver:
    case Vergissing::VoorHalfOverHalf: {
        // Read with the sides mixed up, the phrase names the hour the hand passed or the
        // hour the question named; an hour from either is still the sides' mistake.
        const Time passed{asked.hour, answered.minute};
        const Time named = timeNamed(answered.minute, namedHour(asked));
        return hoursApart(hour, namedHour(passed)) <= 1 || hoursApart(hour, namedHour(named)) <= 1
                   ? words
                   : Vergissing::Anders;
    }
    case Vergissing::Buurstap: {
        const int apart = (answered.minute - asked.minute + 60) % 60 == stepMinutes ? stepMinutes : -stepMinutes;
        switch (hoursApart(hour, namedHour(stepped(asked, apart)))) {
        case 0: return Vergissing::Buurstap;
        case 1: return Vergissing::UurErnaast;
        default: return Vergissing::Anders;
        }
    }
    default:
        return Vergissing::Anders;
    }
}

zetklok::Mistake clockMistake(Time asked, zetklok::Hands hands, zetklok::Level level)
{
    using zetklok::Rule;
    const std::optional<Time> shown = zetklok::shownTime(hands);
    if (shown && *shown != asked) {
        const zetklok::Hands right = zetklok::handsOf(asked);
        const bool minuteOff = hands.minute != right.minute, hourOff = hands.hourPlace != right.hourPlace;
        // Which way round the dial the hour hand stands off, by less than half a turn.
        const bool hourOn = (hands.hourPlace - right.hourPlace + zetklok::hourPlaces) % zetklok::hourPlaces
                            < zetklok::hourPlaces / 2;
        switch (vergissingOf(asked, *shown, std::min(zetklok::minuteStep(level), 15))) {
        case Vergissing::VoorOver:
        case Vergissing::VoorHalfOverHalf: return {Rule::Mirrored, minuteOff, hourOff};
        case Vergissing::UurErnaast: return {hourOn ? Rule::HourAnHourOn : Rule::HourAnHourBack, minuteOff, hourOff};
        default: break;
        }
    }
    return zetklok::mistakeOf(asked, hands, level);
}

Vergissing vergissingOf(Time asked, zetklok::Mistake mistake)
{
    switch (mistake.rule) {
    case zetklok::Rule::None: return Vergissing::Geen;
    case zetklok::Rule::Swapped: return Vergissing::WijzersVerwisseld;
    case zetklok::Rule::HourOnNumber: return Vergissing::UurwijzerOpGetal;
    case zetklok::Rule::HourAnHourOn:
    case zetklok::Rule::HourAnHourBack: return Vergissing::UurErnaast;
    case zetklok::Rule::Mirrored:
        return countedFromHalf(asked.minute) ? Vergissing::VoorHalfOverHalf : Vergissing::VoorOver;
    case zetklok::Rule::Elsewhere: return Vergissing::Anders;
    }
    return Vergissing::Anders;
}

bool isTimeOf(Vergissing vergissing, Time time)
{
    switch (vergissing) {
    case Vergissing::VoorOver: return time.minute % 30 != 0 && !countedFromHalf(time.minute);
    case Vergissing::VoorHalfOverHalf: return countedFromHalf(time.minute);
    case Vergissing::UurErnaast: return namedHour(time) != time.hour;
    case Vergissing::Buurstap:
    case Vergissing::UurwijzerOpGetal: return time.minute != 0;
    case Vergissing::WijzersVerwisseld: return true;
    case Vergissing::Geen:
    case Vergissing::Anders: return false;
    }
    return false;
}

} // namespace verder
