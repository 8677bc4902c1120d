// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cardboard clock of "zet de klok": where a hand lands when the pupil lets go of it or
// turns it by a key, which times are asked at each level, what a clock shows and what is
// wrong with one that does not show the asked time. Rules and places only: the sentences
// about them are in zinnen.
//
// Each hand moves on its own, as on a cardboard clock. The minute hand stands on a minute
// (0 to 55, a multiple of five); the hour hand on one of its 144 places, twelve per hour:
// the place it has at every five minutes, hour + minutes/60 of the way round.

#include "verder/tijdwoorden.h"

#include <optional>
#include <vector>

namespace verder::zetklok {

// The four levels, easiest first; each sets the step the minute hand snaps to and which
// times are asked.
enum class Level { HeleUren, HalveUren, Kwartieren, VijfMinuten };
inline constexpr int levelCount = 4;

constexpr int minuteStep(Level level)
{
    switch (level) {
    case Level::HeleUren: return 60;
    case Level::HalveUren: return 30;
    case Level::Kwartieren: return 15;
    case Level::VijfMinuten: return 5;
    }
    return 5;
}

inline constexpr int hourPlaces = 144;

struct Hands {
    int minute;      // 0..55, a multiple of five
    int hourPlace;   // 0..143; 0 is on the 12
    friend constexpr bool operator==(Hands, Hands) = default;
};

enum class Hand { Minute, Hour };

// Where each hand of a right clock stands.
constexpr int hourPlaceOf(Time time) { return 12 * (time.hour % 12) + time.minute / 5; }
constexpr Hands handsOf(Time time) { return {time.minute, hourPlaceOf(time)}; }

// Degrees clockwise from 12, for drawing and for the screen reader's value.
constexpr double minuteDegrees(int minute) { return minute * 6.0; }
constexpr double hourDegrees(int place) { return place * 2.5; }

// The direction from the centre to a point, in degrees clockwise from 12; y grows
// downward, as on the screen.
double dialDegrees(double dx, double dy);

// Letting go: the minute hand snaps to the nearest multiple of the level's step, the hour
// hand to the nearest of its places. Any angle, also below 0 or past a full turn; a drop
// exactly halfway goes clockwise.
int dropMinuteHand(double degrees, Level level);
int dropHourHand(double degrees);

// Which hand a press at (dx, dy) twips from the centre takes: the one whose line, from the
// centre to its tip, passes nearest; where they lie on each other, the shorter hour hand,
// unless the press is beyond its tip.
Hand nearestHand(double dx, double dy, Hands hands);

// The keys of a focused hand: Right/Up one step on, Left/Down one back, Page Up/Down a
// larger step. The minute hand steps along the level's places (a hand between them goes to
// the next one), its larger step a quarter of an hour, never less than one step; the hour
// hand steps one place, its larger step an hour. Both go on past the 12.
enum class Turn { StepOn, StepBack, BigOn, BigBack };
int turnMinuteHand(int minute, Turn turn, Level level);
int turnHourHand(int place, Turn turn);

// At whole hours the minute hand has only the 12: no key moves it.
constexpr bool minuteHandFixed(Level level) { return level == Level::HeleUren; }

// The time the clock shows when the hour hand stands where the minute hand puts it.
std::optional<Time> shownTime(Hands hands);

// What the clock shows. The minute hand always says its minutes for sure, the hour hand only
// roughly: when it stands off the place the minute hand gives it, the clock shows about the
// time with these minutes whose hour hand is nearest, or, exactly halfway, between two.
struct Reading {
    enum class Kind { Exact, About, Between };
    Kind kind;
    Time time;   // shown, or the nearest; between two, the earlier
    Time later;  // between two, the later; else the same as time
};
Reading reading(Hands hands);

// An hour hand's place as a teacher points at it: the hour it stands at or last passed (12
// for the first) and how many of the twelve places on to the next hour it stands.
struct HourPosition {
    int hour;
    int past;  // 0..11
};
HourPosition hourPosition(int place);

// Every time a level asks: the full hours, then the halves, quarters and five-minute times
// too, clockwise from 12:00.
std::vector<Time> askedTimes(Level level);

// A new question for r in [0, 1): any time of the level but the one the clock shows and
// the one asked last.
Time question(Level level, float r, Hands shown, std::optional<Time> last);

// Every time of the level no more than a step of the level from what the clock shows: its
// time, the time it nearly shows, or either of the two it stands between. After a wrong
// clock the next question keeps clear of them, so that no nudge of a hand answers it.
std::vector<Time> nearShown(Hands hands, Level level);

// What went wrong, the first rule that fits. "Near" is within one step of the level: for
// the minute hand that many minutes round the dial, for the hour hand as far as it moves in
// that many minutes. The screen judges a clock that shows a time exactly as the reading
// quizzes judge that time as an answer (verder::clockMistake): then the hour an hour off
// and voor and over mixed up can come with both hands off.
enum class Rule {
    None,
    Swapped,          // each hand near where the other belongs, neither right
    HourOnNumber,     // minute hand right, hour hand on a number where it stands between two
    HourAnHourOn,     // minute hand right, hour hand where it stands an hour later
    HourAnHourBack,   // minute hand right, hour hand where it stands an hour earlier
    Mirrored,         // hour hand right, minute hand on the other side: voor and over mixed up
    Elsewhere,        // anything else
};

// The rule and the hands it is about: those not where the asked time has them.
struct Mistake {
    Rule rule = Rule::None;
    bool minuteHand = false;
    bool hourHand = false;
    friend constexpr bool operator==(Mistake, Mistake) = default;
};
Mistake mistakeOf(Time asked, Hands hands, Level level);

} // namespace verder::zetklok
