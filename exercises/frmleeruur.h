// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Leer de uurwijzer": each Start walks the hour hand one step further through the 24
// full and half hours and tells, in words and in digital time, where the hands stand.

#include "exercises/lesson.h"

namespace exercises {

// Start, End, the load and activate events, `teller` and `wisles` are every lesson's
// (exercises/lesson.h); this screen has its clock and its 24 steps.
class frmleeruur : public Lesson {
    Q_OBJECT
public:
    explicit frmleeruur(shell::Screens &screens);

    // Controls, front to back: cmdeinde, cmdstart and Shape3 (the lesson's), then these,
    // with the lesson's Image3, Image2, lblles2 and lblles between the two hands.
    ui::Shape *Shape2 = nullptr;
    ui::Line *lijnminuut = nullptr;
    ui::Line *lijnuur = nullptr;
    ui::Image *Image1 = nullptr;
    ui::Shape *Shape1 = nullptr;

    void toonstap() override;
    void minuutop12();
    void minuutop6();

protected:
    // The hour hand back at rest on 9; the minute hand stays where the last step put it.
    void resetClock() override;

private:
    void buildControls();
};

} // namespace exercises
