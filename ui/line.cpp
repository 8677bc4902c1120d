// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/line.h"

#include "ui/units.h"

#include <QPainter>
#include <cmath>

namespace ui {

Line::Line(QWidget *parent, const QString &name, int x1, int y1, int x2, int y2, const QColor &color, int widthPixels)
    : QWidget(parent)
    , m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2)
    , m_color(color)
    , m_width(widthPixels)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    updateGeometryFromPoints();
}

void Line::setPoints(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    updateGeometryFromPoints();
    update();
}

void Line::setMargin(int pixels)
{
    m_margin = pixels;
    updateGeometryFromPoints();
}

void Line::updateGeometryFromPoints()
{
    // The widget is the line's bounding box grown by the pen, so it repaints exactly
    // what the line covers and nothing else.
    const QPointF a = twipsPoint(m_x1, m_y1), b = twipsPoint(m_x2, m_y2);
    const int pad = layoutPixels(m_width) / 2 + 2 + m_margin;
    const QRect box = QRectF(a, b).normalized().toAlignedRect().adjusted(-pad, -pad, pad, pad);
    setGeometry(box);
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF origin = pos();
    QPointF a = twipsPoint(m_x1, m_y1) - origin, b = twipsPoint(m_x2, m_y2) - origin;
    qreal width = layoutPixels(m_width);
    // At a fractional scale (125 %, 150 %) a hand's edges would fall between device pixels and
    // be smoothed there, and a hand in front would let the one behind show through its edges.
    // The pen gets whole device pixels and the end points move to where its edges meet pixel
    // boundaries, the same for every hand, so a hand covers another exactly. Whole scales
    // already draw exactly and stay as they are.
    const QTransform toDevice = p.deviceTransform();
    const qreal scale = uniformDeviceScale(toDevice);
    // Laid out smaller than the layouts (80 %), the end points fall between pixels even at 100 %.
    if (scale > 0 && (scale != std::round(scale) || layoutScale() != 1)) {
        const qreal deviceWidth = std::max(1.0, std::round(layoutPixels(m_width) * scale));
        const qreal centre = std::fmod(deviceWidth, 2.0) / 2.0;  // odd widths centre on a pixel's middle
        const QTransform toLogical = toDevice.inverted();
        const auto snap = [&](QPointF point) {
            const QPointF d = toDevice.map(point);
            return toLogical.map(QPointF(std::round(d.x() - centre) + centre, std::round(d.y() - centre) + centre));
        };
        a = snap(a);
        b = snap(b);
        width = deviceWidth / scale;
    }
    p.setPen(QPen(m_color, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

} // namespace ui
