// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where the layouts' twips and points become Qt's logical pixels.
// Layout code keeps twips, exactly as the screens are described; Qt's high-DPI
// scaling takes it from logical pixels to the device.

#include "assets/catalogue.h"

#include <QFont>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace ui {

inline constexpr int twipsPerPixel = 15;  // at 96 dots per inch, the layouts' own pixel

// Logical pixels to a pixel of the layouts: 1, except where the program must be drawn smaller
// than Qt can scale it (Qt's painter draws no finer than a device pixel to a logical pixel), so
// the layouts themselves are laid out smaller. Set once, before the first screen is made.
qreal layoutScale();
void setLayoutScale(qreal scale);

inline double twipsToPixelsF(double twips) { return twips * layoutScale() / twipsPerPixel; }

// Whole logical pixels, halves away from zero, as positions on the screen need.
inline int twipsToPixels(double twips) { return int(std::lround(twips * layoutScale() / twipsPerPixel)); }

inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

inline QPointF twipsPoint(double x, double y) { return {twipsToPixelsF(x), twipsToPixelsF(y)}; }

inline double pixelsToTwips(double pixels) { return pixels * twipsPerPixel / layoutScale(); }

// Point sizes as pixel sizes (96 dots per inch), so text is the same whatever DPI the
// X server reports. The layouts' sizes are multiples of 0.75 pt and come out whole. (A font of
// the layouts laid out smaller may be a pixel smaller still: layoutFont.)
inline int pointsToPixels(double points) { return int(std::lround(points * 4.0 / 3.0 * layoutScale())); }

// A width the layouts give in pixels (a hand, a pen), in whole logical pixels, at least one.
inline int layoutPixels(int pixels) { return std::max(1, int(std::lround(pixels * layoutScale()))); }

// A picture at its natural size in the layouts' pixels, for a device of this pixel ratio.
QPixmap layoutPicture(assets::Picture picture, qreal devicePixelRatio);

// The families the layouts name, mapped to the fonts that ship inside the program:
// Liberation Sans is metric-compatible with Arial and close to the old sans serif UI face.
QString familyFor(const QString &layoutFamily);

QFont layoutFont(const QString &layoutFamily, double points, bool bold = false);

// How many device pixels a logical pixel is under a painter's transform, when the transform
// only scales and the same way across and down (a screen's scale factor); 0 for anything else.
// Drawing that must land on whole device pixels asks this first.
qreal uniformDeviceScale(const QTransform &toDevice);

} // namespace ui

namespace ui {
inline QSize twipsRectSize(int width, int height) { return {twipsToPixels(width), twipsToPixels(height)}; }
} // namespace ui
