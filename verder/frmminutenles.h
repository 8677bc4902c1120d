// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Leer de minuutwijzer": each Start moves the minute hand five minutes on, the hour hand
// along with it, round the dial from three o'clock; the screen tells the time, the number
// the minute hand points at and the moment the time is counted from, over a dial coloured
// in the four quarters a teacher draws.

#include "exercises/lesson.h"
#include "verder/tijdwoorden.h"
#include "verder/wijzerklok.h"

#include <memory>

namespace verder {

class frmminutenles : public exercises::Lesson {
    Q_OBJECT
public:
    frmminutenles(shell::Screens &screens, Variant variant);
    ~frmminutenles() override;

    static constexpr int stappen = timesOnTheDial;  // once round the dial, then again
    static constexpr Time eerstestap{3, 0};

    // The quarters of the dial, between the hour hand and the dial; the lesson's controls and
    // the clock lie in front of them.
    Kwartvlakken shapevlak;

    void toonstap() override;

    // The time of step n: five minutes on for every step after the first.
    static Time tijdVanStap(int n);
    Wijzerklok &klok() { return *m_klok; }

protected:
    // The clock back at three o'clock, as the lesson starts.
    void resetClock() override;

private:
    void buildControls();
    void kleurKwart(int minute);

    Variant m_variant;
    std::unique_ptr<Wijzerklok> m_klok;
};

} // namespace verder
