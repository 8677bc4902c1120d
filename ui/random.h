// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random source of the exercises: reseeded from the clock before every draw,
// uniform single-precision values in [0, 1). Screens take it as an interface so
// tests can feed exact values.

#include <cstdint>
#include <random>

namespace ui {

class Random {
public:
    virtual ~Random() = default;
    virtual void randomize() = 0;  // seed from the system clock
    virtual float rnd() = 0;       // uniform in [0, 1)
};

class ClockRandom final : public Random {
public:
    void randomize() override;
    float rnd() override;

private:
    std::mt19937 m_engine{5489u};
};

// The integer part of r x count + 1 in single precision: 1..count for r in [0, 1).
// Held to count should a source ever return 1.0, which would name an hour 13.
int drawWhole(float r, int count);

} // namespace ui
