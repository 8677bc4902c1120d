// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/anyminute.h"

#include <cmath>
#include <numbers>

namespace clockface::anyminute {

// y grows downward on the screen.
Point tipAt(double turns, int length)
{
    const double angle = 2.0 * std::numbers::pi * turns;
    return {centre.x + int(std::lround(length * std::sin(angle))),
            centre.y - int(std::lround(length * std::cos(angle)))};
}

Point hourTip(int hour, int minute) { return tipAt(((hour % 12) + minute / 60.0) / 12.0, hourLength); }

Point minuteTip(int minute) { return tipAt(minute / 60.0, minuteLength); }

} // namespace clockface::anyminute
