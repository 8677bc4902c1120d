// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kinds of mistakes teachers tell apart, named once for every activity of the second
// part: the reading quizzes judge a phrase the pupil chose, "zet de klok" a clock the pupil
// set, and both end in one of these. What comes next and the teacher's record follow them.
//
// A phrase has two parts: its minute words ("vijf voor half", counted before or after a
// whole or a half hour) and the hour it names. A reading answer is judged part by part:
//   - the same minute words with the hour one off: the hour before or after ("half 3" for
//     "half 4");
//   - the same count on the other side ("over" for "voor", "na" in Flanders): voor and over
//     mixed up when counted from a whole hour ("kwart over 3" for "kwart voor 4"), voor half
//     and over half when counted from a half ("vijf over half 4" for "vijf voor half 4");
//   - the minute words one step of the quiz away: a neighbouring step ("tien over 3" for
//     "vijf over 3"; in the quarter quiz a step is a quarter);
//   - anything else.
// Answers that are two mistakes at once count as the most telling one:
//   - sides mixed up and the hour off by one as well ("vijf over half 3" for "vijf voor half 4")
//     count as the sides: the minute words decide which hour a phrase names, so a pupil who
//     has the side wrong names the wrong hour too, and practising the side mends both. The
//     hour is taken as right when it is the one the hour hand passed ("kwart over 3" for
//     "kwart voor 4") or the one the question named ("kwart over 4");
//   - a neighbouring step with the hour off ("tien voor half 3" for "kwart over 3") counts as
//     the hour: a step miscounted is a slip, the hour a half or quarter to names is a rule.
// Further off than that, in either part, is another mistake.

#include "verder/tijdwoorden.h"
#include "verder/zetklokmodel.h"

#include <QString>

namespace verder {

enum class Vergissing {
    Geen,               // right
    VoorOver,           // "kwart over 3" for "kwart voor 4"
    VoorHalfOverHalf,   // "vijf over half 4" for "vijf voor half 4"
    UurErnaast,         // "half 3" for "half 4"
    Buurstap,           // "tien over 3" for "vijf over 3"
    WijzersVerwisseld,  // zet de klok: each hand where the other belongs
    UurwijzerOpGetal,   // zet de klok: the hour hand on a number where it stands between two
    Anders,
};
inline constexpr int vergissingCount = 8;

// A whole answer of a reading quiz whose minute words go in steps of stepMinutes (15 for
// the quarters, 5 for the five-minute times).
Vergissing vergissingOf(Time asked, Time answered, int stepMinutes);

// Only the minute words, when a wrong first step ends the round before an hour is named.
Vergissing vergissingOfMinuteWords(Time asked, int answeredMinute, int stepMinutes);

// What is wrong with a clock set by the pupil. A clock that shows a time exactly is, as an
// answer, what the reading quiz with the level's times makes of that time (the quarters'
// quiz up to kwartieren, the five-minute one at vijf minuten), when that is voor and over,
// voor half and over half, or the hour before or after: the minute hand on the other side,
// or the hour hand an hour on or back, the other hand where that time has it. Every other
// clock breaks zet de klok's own rules (zetklok::mistakeOf), swapped hands among them.
zetklok::Mistake clockMistake(Time asked, zetklok::Hands hands, zetklok::Level level);

// A clock set by the pupil, by the rule it breaks: a mirrored minute hand is voor and over,
// or voor half and over half, as its counting point is a whole or a half hour.
Vergissing vergissingOf(Time asked, zetklok::Mistake mistake);

// The times where a kind of mistake lives, the ones to ask more while a pupil makes it:
// voor and over at the times counted from a whole hour, voor half and over half at those
// counted from a half, the hour at the times that name the coming hour, a neighbouring step
// wherever the minute hand stands off the 12, the hour hand on a number wherever it
// stands between two, swapped hands at every time. Other mistakes have no times.
bool isTimeOf(Vergissing vergissing, Time time);

} // namespace verder
