// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock controls every activity screen carries: dial, hour and minute hands, hub,
// the white panel behind the dial, and the digital panel beside it.

#include "clock/handtables.h"
#include "ui/controls.h"

namespace clockface {

inline const QColor hourColor = QColor(0, 0, 255);
inline const QColor minuteColor = QColor(255, 0, 0);
inline const QColor hubColor = QColor(0, 183, 0);
inline const QColor digitalColor = QColor(125, 0, 0);
inline constexpr int handWidth = 10;

ui::Shape *makeHub(QWidget *screen);                        // Shape2
ui::Line *makeMinuteHand(QWidget *screen, int x1, int y1, int x2, int y2, bool visible);  // lijnminuut
ui::Line *makeHourHand(QWidget *screen, int x1, int y1, int x2, int y2);  // lijnuur
// The dial's ring, ticks and numerals lie round the hands' centre: a hand that points exactly
// passes through the middle of its tick, and reaches the ring alike all round.
ui::Image *makeDial(QWidget *screen);                       // Image1
ui::Shape *makeBackPanel(QWidget *screen, int width, int height);  // Shape1
ui::Shape *makeDigitalShape(QWidget *screen, int left, int top, int width, int height);  // shapedigitaal
ui::Label *makeDigitalLabel(QWidget *screen, int left, int top, int width, int height);  // lblles3

// Makes the hand visible, then sets its end points: tip first, inner end second.
void placeHand(ui::Line *hand, HandPosition position);

} // namespace clockface
