// SPDX-License-Identifier: GPL-3.0-or-later
#include "verder/zetklokmodel.h"

#include "clock/anyminute.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace verder::zetklok {

namespace {

// Both hands are compared on the hour hand's scale: the minute hand's minute m stands on
// place 12 x m / 5, as the hour hand would at that spot of the dial.
constexpr int placeOfMinute(int minute) { return minute * 12 / 5; }
constexpr int placesPerHour = 12;

constexpr int wrap(int value, int modulus) { return ((value % modulus) + modulus) % modulus; }

constexpr int distance(int a, int b, int modulus)
{
    const int d = wrap(a - b, modulus);
    return std::min(d, modulus - d);
}

// One step of the level, in places, for each hand: the minute hand goes round the dial
// in an hour, the hour hand in twelve.
constexpr int nearForMinuteHand(Level level) { return placeOfMinute(minuteStep(level)); }
constexpr int nearForHourHand(Level level) { return minuteStep(level) / 5; }

constexpr int hourOfPlace(int place) { return place / placesPerHour == 0 ? 12 : place / placesPerHour; }

// Snapping a turn of the dial to a grid of `step` out of `count`; a half step goes on.
int snap(double degrees, int step, int count)
{
    // Multiplied out first, so that a drop exactly halfway is exactly a half.
    const double units = degrees * count / (360.0 * step);
    return wrap(int(std::floor(units + 0.5)) * step, count);
}

} // namespace

double dialDegrees(double dx, double dy)
{
    const double degrees = std::atan2(dx, -dy) * 180.0 / std::numbers::pi;
    return degrees < 0 ? degrees + 360.0 : degrees;
}

int dropMinuteHand(double degrees, Level level) { return snap(degrees, minuteStep(level), 60); }

int dropHourHand(double degrees) { return snap(degrees, 1, hourPlaces); }

Hand nearestHand(double dx, double dy, Hands hands)
{
    const auto fromLine = [dx, dy](double degrees, double length) {
        const double rad = degrees * std::numbers::pi / 180.0;
        const double ux = std::sin(rad), uy = -std::cos(rad);
        const double along = std::clamp(dx * ux + dy * uy, 0.0, length);
        return std::hypot(dx - along * ux, dy - along * uy);
    };
    const double hour = fromLine(hourDegrees(hands.hourPlace), clockface::anyminute::hourLength);
    const double minute = fromLine(minuteDegrees(hands.minute), clockface::anyminute::minuteLength);
    return hour <= minute ? Hand::Hour : Hand::Minute;
}

int turnMinuteHand(int minute, Turn turn, Level level)
{
    const int step = minuteStep(level);
    const int big = std::max(15, step);
    // From a place off the level's grid, a step lands on the grid's next place either way.
    const int below = minute - wrap(minute, step);
    const int above = below == minute ? minute : below + step;
    switch (turn) {
    case Turn::StepOn: return wrap(below + step, 60);
    case Turn::StepBack: return wrap(above - step, 60);
    case Turn::BigOn: return wrap(((minute + big + step - 1) / step) * step, 60);
    case Turn::BigBack: return wrap(((minute - big) - wrap(minute - big, step)), 60);
    }
    return minute;
}

int turnHourHand(int place, Turn turn)
{
    switch (turn) {
    case Turn::StepOn: return wrap(place + 1, hourPlaces);
    case Turn::StepBack: return wrap(place - 1, hourPlaces);
    case Turn::BigOn: return wrap(place + placesPerHour, hourPlaces);
    case Turn::BigBack: return wrap(place - placesPerHour, hourPlaces);
    }
    return place;
}

std::optional<Time> shownTime(Hands hands)
{
    if (wrap(hands.hourPlace, placesPerHour) != hands.minute / 5)
        return std::nullopt;
    return Time{hourOfPlace(hands.hourPlace), hands.minute};
}

Reading reading(Hands hands)
{
    if (const auto time = shownTime(hands))
        return {Reading::Kind::Exact, *time, *time};
    // The hour hand's places that go with these minutes are twelve apart; find the one
    // below it and how far past that one it stands.
    const int own = hands.minute / 5;
    const int past = wrap(hands.hourPlace - own, placesPerHour);
    const int before = wrap(hands.hourPlace - past, hourPlaces);
    const Time earlier{hourOfPlace(before), hands.minute};
    const Time later{followingHour(earlier.hour), hands.minute};
    if (past * 2 == placesPerHour)
        return {Reading::Kind::Between, earlier, later};
    const Time nearest = past * 2 < placesPerHour ? earlier : later;
    return {Reading::Kind::About, nearest, nearest};
}

HourPosition hourPosition(int place)
{
    const int on = wrap(place, hourPlaces);
    return {hourOfPlace(on), on % placesPerHour};
}

std::vector<Time> askedTimes(Level level)
{
    std::vector<Time> times;
    for (const Time time : allTimes())
        if (time.minute % minuteStep(level) == 0)
            times.push_back(time);
    return times;
}

Time question(Level level, float r, Hands shown, std::optional<Time> last)
{
    std::vector<Time> times = askedTimes(level);
    const std::optional<Time> onTheClock = shownTime(shown);
    std::erase_if(times, [&](Time t) { return t == onTheClock || t == last; });
    assert(!times.empty());
    const auto index = std::min(std::size_t(r * float(times.size())), times.size() - 1);
    return times[index];
}

std::vector<Time> nearShown(Hands hands, Level level)
{
    const Reading shown = reading(hands);
    const auto minutesApart = [](Time a, Time b) {
        return distance(a.hour % 12 * 60 + a.minute, b.hour % 12 * 60 + b.minute, 12 * 60);
    };
    std::vector<Time> near = askedTimes(level);
    std::erase_if(near, [&](Time t) {
        return minutesApart(t, shown.time) > minuteStep(level) && minutesApart(t, shown.later) > minuteStep(level);
    });
    return near;
}

Mistake mistakeOf(Time asked, Hands hands, Level level)
{
    const Hands right = handsOf(asked);
    const bool minuteRight = hands.minute == right.minute;
    const bool hourRight = hands.hourPlace == right.hourPlace;
    const auto mistake = [&](Rule rule) { return Mistake{rule, !minuteRight, !hourRight}; };
    if (minuteRight && hourRight)
        return mistake(Rule::None);
    if (!minuteRight && !hourRight
        && distance(placeOfMinute(hands.minute), right.hourPlace, hourPlaces) <= nearForMinuteHand(level)
        && distance(hands.hourPlace, placeOfMinute(right.minute), hourPlaces) <= nearForHourHand(level))
        return mistake(Rule::Swapped);
    if (minuteRight && hands.hourPlace % placesPerHour == 0 && right.hourPlace % placesPerHour != 0)
        return mistake(Rule::HourOnNumber);
    if (minuteRight && wrap(hands.hourPlace - right.hourPlace, hourPlaces) == placesPerHour)
        return mistake(Rule::HourAnHourOn);
    if (minuteRight && wrap(right.hourPlace - hands.hourPlace, hourPlaces) == placesPerHour)
        return mistake(Rule::HourAnHourBack);
    if (hourRight && asked.minute % 30 != 0 && hands.minute == wrap(60 - asked.minute, 60))
        return mistake(Rule::Mirrored);
    return mistake(Rule::Elsewhere);
}

} // namespace verder::zetklok
