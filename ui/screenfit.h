// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one factor by which the whole program is drawn smaller or larger than the desktop's own
// scale: smaller where its largest screen with its frame would not fit the screen's work area,
// larger on the class board, where it fills as much of the board as fits. It joins Qt's own
// scale (QT_SCALE_FACTOR, Xft.dpi), so layouts, text, pictures, hands and borders are drawn at
// the device's resolution exactly as at any other scale. Decided once, after the application
// object and before the first window.

#include <QMargins>
#include <QRect>
#include <QSize>

class QScreen;

namespace ui {

enum class Fit {
    Shrink,  // the desktop's scale where the screens fit, smaller where they do not
    Board,   // as large as fits
};

// The factor for the largest screen, `client` logical pixels inside a window manager's frame
// of `frame` device pixels, on a work area of `area` device pixels at `deviceScale` device
// pixels to a logical pixel. Exactly 1 where Shrink finds room; otherwise the window, frame
// included, stays inside the area with a device pixel or two to spare for the rounding of its
// place, which costs well under 1 % of the largest fit.
qreal fitFactor(QSize client, QMargins frame, QSize area, qreal deviceScale, Fit fit);

// Chooses the screen the program shows on (the primary one; with Board, the largest by device
// pixels), measures the window manager's frame and sets the factor for the whole program.
// `clientTwips` is the client size of the program's largest screen. Returns the factor.
qreal applyScreenFit(QSize clientTwips, Fit fit);

// The factor applied: 1 where nothing changed.
qreal screenFit();
// The screen chosen, or nullptr where nothing changed and the screens open as always.
QScreen *homeScreen();
// The logical area a screen on `screen` centres in: the whole screen, as always, or its work
// area once the program scales itself.
QRect centringArea(const QScreen *screen);

} // namespace ui
