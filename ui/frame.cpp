// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frame.h"

#include "ui/accessibility.h"
#include "ui/colors.h"
#include "ui/control.h"

namespace ui {

Frame::Frame(QWidget *parent, const QString &name, int left, int top, int width, int height)
    : QFrame(parent)
{
    accessibility::install();
    setObjectName(name);
    placeTwips(this, left, top, width, height);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    setBackColor(system::buttonFace);
}

void Frame::setBackColor(const QColor &color) { setPaletteColor(this, QPalette::Window, color); }
QColor Frame::backColor() const { return palette().color(QPalette::Window); }

} // namespace ui
