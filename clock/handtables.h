// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the hands stand, in twips of a screen's client area. The tips follow no
// formula: lengths differ per entry and per screen, so each screen uses its own column.

#include <array>
#include <cstddef>

namespace clockface {

struct Point {
    int x;
    int y;
    friend constexpr bool operator==(Point, Point) = default;
};

struct HandPosition {
    Point tip;
    Point inner;
};

inline constexpr Point centre{3720, 3720};

// Hour-hand tips at the full hours 1..12 (index 0 is 1 o'clock).
using HourColumn = std::array<Point, 12>;

inline constexpr HourColumn fullHour_frmuur{{
    {5040, 1560}, {6000, 2640}, {6240, 3720}, {5880, 4800}, {5040, 5640}, {3720, 6120},
    {2520, 5640}, {1560, 4680}, {1200, 3720}, {1440, 2520}, {2280, 1440}, {3720, 1080},
}};
inline constexpr HourColumn fullHour_frmuurenhalf{{
    {5280, 1320}, {6360, 2400}, {6480, 3720}, {6000, 4920}, {5280, 6000}, {3720, 6480},
    {2280, 6000}, {1320, 4800}, {960, 3720}, {1320, 2520}, {2160, 1320}, {3720, 960},
}};
inline constexpr HourColumn fullHour_frmleeruur{{
    {5350, 1200}, {6480, 2400}, {6720, 3720}, {6240, 5040}, {5400, 6120}, {3720, 6600},
    {2240, 6150}, {1200, 4920}, {720, 3720}, {1200, 2440}, {2100, 1270}, {3720, 840},
}};

// Hour-hand tips at half N, N = 1..12 (index 0 is half 1, that is 12:30).
inline constexpr HourColumn half_frmuurhalf{{
    {4560, 960}, {5880, 1680}, {6480, 3120}, {6480, 4320}, {5880, 5520}, {4560, 6360},
    {2880, 6360}, {1560, 5520}, {960, 4320}, {960, 3120}, {1560, 1920}, {2880, 960},
}};
inline constexpr HourColumn half_frmuurenhalf{{
    {4560, 600}, {6000, 1560}, {6720, 3120}, {6720, 4440}, {6000, 5640}, {4560, 6480},
    {2880, 6480}, {1560, 5640}, {960, 4320}, {960, 3000}, {1560, 1800}, {2880, 960},
}};
inline constexpr HourColumn half_frmleeruur{{
    {4560, 960}, {6000, 1560}, {6840, 3080}, {6720, 4370}, {6000, 5580}, {4620, 6380},
    {2880, 6480}, {1560, 5560}, {1080, 4280}, {840, 3060}, {1600, 1900}, {2800, 960},
}};

constexpr Point tipAt(const HourColumn &column, int n) { return column[std::size_t(n - 1)]; }

// Minute hand, tip and inner end.
inline constexpr HandPosition minuteAt12_frmuur{{3720, 120}, {3720, 3720}};
inline constexpr HandPosition minuteAt6_frmuurhalf{{3720, 7200}, {3720, 3600}};
inline constexpr HandPosition minuteAt12_frmuurenhalf{{3720, 120}, {3720, 3720}};
inline constexpr HandPosition minuteAt6_frmuurenhalf{{3720, 7180}, {3720, 3720}};
inline constexpr HandPosition minuteAt12_frmleeruur{{3720, 120}, {3720, 3720}};
inline constexpr HandPosition minuteAt6_frmleeruur{{3720, 7200}, {3720, 3720}};

// Where the lesson's hands stand before any step, and where its End parks the hour hand.
inline constexpr HandPosition hourAtRest_frmleeruur{{840, 3720}, {3735, 3720}};
inline constexpr HandPosition minuteAtStart_frmleeruur{{3720, 0}, {3720, 3600}};

} // namespace clockface
