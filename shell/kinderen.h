// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The carousel of six children that the menus show on their left half: each at its own
// place and natural size, one visible at a time; a click on the visible child shows the next.

#include "ui/controls.h"

namespace shell {

struct Kinderen {
    ui::Image *imgmeisje;
    ui::Image *imgkleur;
    ui::Image *imgkleur2;
    ui::Image *imgkleur3;
    ui::Image *imgchinees;
    ui::Image *imgwit;
};

// The six pictures in their places, the girl visible and the others hidden.
Kinderen makeKinderen(QWidget *screen);

// A click on the visible child: it goes, the next one comes.
void carouselStep(ui::Image *clicked, ui::Image *next);

} // namespace shell
