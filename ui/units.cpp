// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/units.h"

#include <QFontMetricsF>
#include <QHash>

namespace ui {

namespace {
qreal g_layoutScale = 1;
} // namespace

qreal layoutScale() { return g_layoutScale; }

void setLayoutScale(qreal scale) { g_layoutScale = scale; }

QPixmap layoutPicture(assets::Picture picture, qreal devicePixelRatio)
{
    if (g_layoutScale == 1)
        return assets::pixmap(picture, devicePixelRatio);
    // Rendered from the drawing at the smaller size, never shrunk from a larger picture.
    static QHash<QPair<int, qreal>, QPixmap> cache;
    const auto key = qMakePair(static_cast<int>(picture), devicePixelRatio * g_layoutScale);
    auto it = cache.find(key);
    if (it == cache.end()) {
        QPixmap pixmap = assets::pixmap(picture, devicePixelRatio * g_layoutScale);
        pixmap.setDevicePixelRatio(devicePixelRatio);
        it = cache.insert(key, pixmap);
    }
    return *it;
}

QString familyFor(const QString &layoutFamily)
{
    Q_UNUSED(layoutFamily);
    return QStringLiteral("Liberation Sans");
}

QFont layoutFont(const QString &layoutFamily, double points, bool bold)
{
    QFont font(familyFor(layoutFamily));
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    if (g_layoutScale < 1) {
        // Laid out smaller, a box is its exact share of the layout but a font comes in whole
        // pixels, and its lines do not shrink in step with it: rounded up, or a line a little
        // taller, a text that fills its box at full size wrapped a word more or lost a line below
        // the box ("software om te trainen" at 0.8). The size goes down to where neither the
        // letters nor the lines are larger than their share.
        QFont full(font);
        full.setPixelSize(int(std::lround(points * 4.0 / 3.0)));
        const qreal lineRoom = QFontMetricsF(full).lineSpacing() * g_layoutScale;
        int pixels = std::max(1, int(std::floor(points * 4.0 / 3.0 * g_layoutScale)));
        font.setPixelSize(pixels);
        while (pixels > 1 && QFontMetricsF(font).lineSpacing() > lineRoom)
            font.setPixelSize(--pixels);
    }
    return font;
}

qreal uniformDeviceScale(const QTransform &toDevice)
{
    const qreal scale = toDevice.m11();
    return toDevice.type() <= QTransform::TxScale && scale > 0 && scale == toDevice.m22() ? scale : 0;
}

} // namespace ui
