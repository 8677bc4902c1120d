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
ui::Image *makeDial(QWidget *screen);                       // Image1
// The ring of the dial picture, placed at the top left as the first part's screens have it,
// has its centre this far above the hands' centre.
inline constexpr int dialRingAbove = 75;
// Image1 lowered so that its ring lies round the hands' centre, for hands that point exactly:
// each then passes through the middle of its tick, and a hand reaches the ring alike all round.
ui::Image *makeCentredDial(QWidget *screen);
ui::Shape *makeBackPanel(QWidget *screen, int width, int height);  // Shape1
ui::Shape *makeDigitalShape(QWidget *screen, int left, int top, int width, int height);  // shapedigitaal
ui::Label *makeDigitalLabel(QWidget *screen, int left, int top, int width, int height);  // lblles3

// Makes the hand visible, then sets its end points: tip first, inner end second.
void placeHand(ui::Line *hand, HandPosition position);

} // namespace clockface
