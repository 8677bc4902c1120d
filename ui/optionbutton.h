// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A graphical option button: one of a group of which exactly one is chosen, drawn and worked as
// any button (the screen lights the chosen one). Clicking the chosen one keeps it chosen. For a
// screen reader it is a radio button, checked when chosen, and its action is a click.

#include "ui/button.h"

namespace ui {

class OptionButton : public Button {
    Q_OBJECT
public:
    OptionButton(QWidget *parent, const QString &name, int left, int top, int width, int height,
                 Kind kind = Kind::Graphical);

protected:
    void nextCheckState() override;
};

} // namespace ui
