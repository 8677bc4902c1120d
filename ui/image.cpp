// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/image.h"

#include "ui/accessibility.h"
#include "ui/control.h"
#include "ui/units.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

Image::Image(QWidget *parent, const QString &name, int left, int top, int width, int height,
             std::optional<assets::Picture> picture)
    : QWidget(parent)
    , m_picture(picture)
{
    accessibility::install();
    setObjectName(name);
    placeTwips(this, left, top, width, height);
    updateMouseTransparency();
}

void Image::setPicture(std::optional<assets::Picture> picture)
{
    m_picture = picture;
    update();
}

void Image::setToolTipText(const QString &tip)
{
    setToolTip(tip);
    setAccessibleDescription(tip);
    updateMouseTransparency();
}

void Image::setClickable(bool clickable)
{
    m_clickable = clickable;
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    updateMouseTransparency();
}

void Image::updateMouseTransparency()
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !m_clickable && toolTip().isEmpty());
}

void Image::paintEvent(QPaintEvent *)
{
    if (!m_picture)
        return;
    QPainter p(this);
    // At natural size from the top left, never stretched.
    p.drawPixmap(QPoint(0, 0), layoutPicture(*m_picture, devicePixelRatioF()));
}

void Image::mousePressEvent(QMouseEvent *event)
{
    if (m_clickable && event->button() == Qt::LeftButton) {
        m_pressed = true;
        event->accept();
        return;
    }
    event->ignore();
}

void Image::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_clickable && m_pressed && event->button() == Qt::LeftButton) {
        m_pressed = false;
        if (rect().contains(event->position().toPoint()))
            emit clicked();
        event->accept();
        return;
    }
    event->ignore();
}

} // namespace ui
