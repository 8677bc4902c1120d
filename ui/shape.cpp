// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shape.h"

#include "ui/accessibility.h"
#include "ui/colors.h"
#include "ui/control.h"
#include "ui/units.h"

#include <QPainter>
#include <cmath>

namespace ui {

Shape::Shape(QWidget *parent, const QString &name, int left, int top, int width, int height, Kind kind)
    : QWidget(parent)
    , m_kind(kind)
    , m_border(system::windowText)
{
    accessibility::install();
    setObjectName(name);
    placeTwips(this, left, top, width, height);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFill(const std::optional<QColor> &fill)
{
    m_fill = fill;
    update();
}

void Shape::setBorderColor(const QColor &color)
{
    m_border = color;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(m_border, 1));
    p.setBrush(m_fill ? QBrush(*m_fill) : QBrush(Qt::NoBrush));
    const QTransform toDevice = p.deviceTransform();
    const qreal scale = uniformDeviceScale(toDevice);
    // Unlike a line's width, a one-pixel border is uneven at every scale but 1, whole ones too.
    const bool scaled = scale > 0 && scale != 1;
    if (m_kind == Kind::Rectangle && scaled) {
        // A one-pixel pen on a scaled screen (125 %, 150 %, 200 %) is one device pixel on some
        // sides and two on others, and a corner can miss a pixel that lets the screen show
        // through. The border is laid as whole device pixels instead, all round.
        if (m_fill)
            p.fillRect(rect(), *m_fill);
        const QRectF mapped = toDevice.mapRect(QRectF(rect()));
        const QRect outer(QPoint(int(std::round(mapped.left())), int(std::round(mapped.top()))),
                          QPoint(int(std::round(mapped.right())) - 1, int(std::round(mapped.bottom())) - 1));
        const int b = std::max(1, int(std::round(scale)));
        p.setWorldTransform(toDevice.inverted());
        p.fillRect(QRect(outer.left(), outer.top(), outer.width(), b), m_border);
        p.fillRect(QRect(outer.left(), outer.bottom() - b + 1, outer.width(), b), m_border);
        p.fillRect(QRect(outer.left(), outer.top(), b, outer.height()), m_border);
        p.fillRect(QRect(outer.right() - b + 1, outer.top(), b, outer.height()), m_border);
    } else if (m_kind == Kind::Rectangle) {
        p.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
    } else {
        p.setRenderHint(QPainter::Antialiasing);
        const qreal d = std::min(width(), height()) - 1;
        p.drawEllipse(QRectF((width() - d) / 2.0, (height() - d) / 2.0, d, d));
    }
}

} // namespace ui
