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

// The number the minute hand points at, 12 on the full hour.
QString minuteNumberText(int minute) { return QString::number(minuteNumber(minute)); }

QString afterWord(Variant variant) { return variant == Variant::Flanders ? QStringLiteral("na") : QStringLiteral("over"); }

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

QString minuteHandStays(Level level)
{
    return level == Level::HeleUren ? QStringLiteral("bij hele uren blijft de minuutwijzer op de 12") : QString();
}

std::optional<Time> shownTime(Hands hands)
{
    if (wrap(hands.hourPlace, placesPerHour) != hands.minute / 5)
        return std::nullopt;
    return Time{hourOfPlace(hands.hourPlace), hands.minute};
}

QString shownInWords(Hands hands, Variant variant)
{
    if (const auto time = shownTime(hands))
        return phrase(*time, variant);
    // The hour hand's places that go with these minutes are twelve apart; find the one
    // below it and how far past that one it stands.
    const int own = hands.minute / 5;
    const int past = wrap(hands.hourPlace - own, placesPerHour);
    const int before = wrap(hands.hourPlace - past, hourPlaces);
    const Time earlier{hourOfPlace(before), hands.minute};
    const Time later{followingHour(earlier.hour), hands.minute};
    if (past * 2 == placesPerHour)
        return QStringLiteral("tussen %1 en %2").arg(phrase(earlier, variant), phrase(later, variant));
    return QStringLiteral("ongeveer ") + phrase(past * 2 < placesPerHour ? earlier : later, variant);
}

QString standsAt(Hands hands, Variant variant)
{
    const QString words = shownInWords(hands, variant);
    return words.startsWith(QStringLiteral("tussen ")) ? words : QStringLiteral("op ") + words;
}

QString hourPlaceWords(int place)
{
    const int hour = hourOfPlace(wrap(place, hourPlaces));
    const int past = wrap(place, placesPerHour);
    const QString h = QString::number(hour), next = QString::number(followingHour(hour));
    if (past == 0)
        return QStringLiteral("op de ") + h;
    if (past <= 3)
        return QStringLiteral("net voorbij de ") + h;
    if (past >= 9)
        return QStringLiteral("net voor de ") + next;
    const QString between = QStringLiteral("tussen de %1 en de %2").arg(h, next);
    if (past == 6)
        return between;
    return between + QStringLiteral(", dichter bij de ") + (past < 6 ? h : next);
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

Mistake mistakeOf(Time asked, Hands hands, Level level)
{
    const Hands right = handsOf(asked);
    const bool minuteRight = hands.minute == right.minute;
    const bool hourRight = hands.hourPlace == right.hourPlace;
    if (minuteRight && hourRight)
        return Mistake::None;
    if (!minuteRight && !hourRight
        && distance(placeOfMinute(hands.minute), right.hourPlace, hourPlaces) <= nearForMinuteHand(level)
        && distance(hands.hourPlace, placeOfMinute(right.minute), hourPlaces) <= nearForHourHand(level))
        return Mistake::Swapped;
    if (minuteRight && hands.hourPlace % placesPerHour == 0 && right.hourPlace % placesPerHour != 0)
        return Mistake::HourOnNumber;
    if (minuteRight && distance(hands.hourPlace, right.hourPlace, hourPlaces) == placesPerHour)
        return Mistake::HourOff;
    if (hourRight && asked.minute % 30 != 0 && hands.minute == wrap(60 - asked.minute, 60))
        return Mistake::Mirrored;
    return Mistake::Elsewhere;
}

QString mistakeSentence(Time asked, Hands hands, Level level, Variant variant)
{
    const Hands right = handsOf(asked);
    const QString said = phrase(asked, variant);
    const QString minutePlace = QStringLiteral("op de ") + minuteNumberText(asked.minute);
    const QString hourPlace = hourPlaceWords(right.hourPlace);
    switch (mistakeOf(asked, hands, level)) {
    case Mistake::None:
        return {};
    case Mistake::Swapped:
        return QStringLiteral("je hebt de wijzers verwisseld: de minuutwijzer hoort %1, de uurwijzer %2")
            .arg(minutePlace, hourPlace);
    case Mistake::HourOnNumber:
        return QStringLiteral("bij %1 staat de uurwijzer %2").arg(said, hourPlace);
    case Mistake::HourOff:
        if (wrap(hands.hourPlace - right.hourPlace, hourPlaces) == placesPerHour) {
            // "half 4" and "kwart voor 4" name the hour still to come.
            if (namedHour(asked) != asked.hour)
                return QStringLiteral("bij %1 is het nog geen %2 uur: de uurwijzer staat %3")
                    .arg(said, QString::number(namedHour(asked)), hourPlace);
            return QStringLiteral("de uurwijzer staat een uur te ver: bij %1 staat hij %2").arg(said, hourPlace);
        }
        return QStringLiteral("de uurwijzer moet nog een uur verder: bij %1 staat hij %2").arg(said, hourPlace);
    case Mistake::Mirrored:
        return QStringLiteral("let op voor en %1: bij %2 staat de minuutwijzer %3, niet op de %4")
            .arg(afterWord(variant), said, minutePlace, minuteNumberText(hands.minute));
    case Mistake::Elsewhere:
        if (hands.minute == right.minute)
            return QStringLiteral("de minuutwijzer staat goed, de uurwijzer hoort ") + hourPlace;
        if (hands.hourPlace == right.hourPlace)
            return QStringLiteral("de uurwijzer staat goed, de minuutwijzer hoort ") + minutePlace;
        return QStringLiteral("de minuutwijzer hoort %1, de uurwijzer %2").arg(minutePlace, hourPlace);
    }
    return {};
}

} // namespace verder::zetklok
