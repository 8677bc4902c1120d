// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clock that shows any minute, as a real clock does: the minute hand points at its
// minute and the hour hand stands between the hours in proportion, 25/60 of the way
// from 3 to 4 at 3:25. Unlike the first part's hand tables, these hands keep one
// length each and point exactly; at twelve o'clock they coincide with the full-hour
// exercise's entries (tip (3720, 1080), minute tip (3720, 120)).

#include "clock/handtables.h"

namespace clockface::anyminute {

inline constexpr int hourLength = 2640;    // twips from the centre to the tip
inline constexpr int minuteLength = 3600;

// The tip of a hand this long, this far round the dial clockwise from 12 (in turns), in
// whole twips.
Point tipAt(double turns, int length);

// Tips in whole twips, for hour 1..12 (0 is taken as 12) and minute 0..59.
Point hourTip(int hour, int minute);
Point minuteTip(int minute);

// Both hands as the line model places them: tip first, inner end at the centre.
inline HandPosition hourHand(int hour, int minute) { return {hourTip(hour, minute), centre}; }
inline HandPosition minuteHand(int minute) { return {minuteTip(minute), centre}; }

} // namespace clockface::anyminute
