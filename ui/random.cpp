// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/random.h"

#include <chrono>
#include <cmath>

namespace ui {

void ClockRandom::randomize()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    m_engine.seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

float ClockRandom::rnd()
{
    // 24 random bits scaled by 2^-24: exactly representable, never 1.0.
    return float(m_engine() >> 8) * 0x1p-24f;
}

int drawWhole(float r, int count)
{
    const volatile float scaled = r * float(count) + 1.0f;  // kept in single precision
    const int whole = int(std::floor(scaled));
    return whole < 1 ? 1 : whole > count ? count : whole;
}

} // namespace ui
