// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of the second part's screens, in one place. Each text stands out from its
// background at least 4.5 to 1 (relative luminance), where the first part's bright red and
// its verdict's blue on green did not; green still means right, red wrong, and red text still
// speaks of the red minute hand.

#include "ui/colors.h"

namespace verder {

// The question, in the hour hand's blue, on the screen's grey.
inline const QColor questionBlue = ui::rgb(0, 0, 255);
// Right: the bright green band, its text a deeper slate blue.
inline const QColor rightBack = ui::rgb(0, 255, 0);
inline const QColor rightText = ui::rgb(64, 64, 160);
// Wrong: white on a deep red.
inline const QColor wrongBack = ui::rgb(200, 0, 0);
inline const QColor wrongText = ui::rgb(255, 255, 255);
// Red text on the screen's grey: the sentence about the red minute hand, what went wrong with
// the hands, the minute lesson's digital time.
inline const QColor textRed = ui::rgb(200, 0, 0);

// Button faces, under black captions.
inline const QColor wordYellow = ui::rgb(255, 255, 0);     // the first step's minute words
inline const QColor answerPink = ui::rgb(255, 128, 128);   // the hours, "klaar"
inline const QColor answerOffered = ui::rgb(220, 237, 97); // the hours once the minute words are right
inline const QColor levelLit = ui::rgb(255, 255, 0);       // the level chosen
inline const QColor tipLavender = ui::rgb(192, 192, 255);

} // namespace verder
