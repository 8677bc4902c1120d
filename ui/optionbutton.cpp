// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/optionbutton.h"

namespace ui {

OptionButton::OptionButton(QWidget *parent, const QString &name, int left, int top, int width, int height, Kind kind)
    : Button(parent, name, left, top, width, height, kind)
{
    setCheckable(true);
}

void OptionButton::nextCheckState() { setChecked(true); }

} // namespace ui
