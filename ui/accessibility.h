// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the controls tell screen readers, kept out of the screens: the accessible interfaces
// of labels, pictures and the status bar, and the Dutch names of pictures a pupil can press.

#include "assets/catalogue.h"

#include <QString>

class QWidget;

namespace ui::accessibility {

// Sets up, once per program, the accessible interfaces of the ui controls. Every control calls
// it when made, so no screen has to.
void install();

// The Dutch name of a picture that a pupil can press.
QString pictureName(assets::Picture picture);

// Tells screen readers that a label's text changed from `before` to `now`, as a live region does.
void announceTextChange(QWidget *label, const QString &before, const QString &now);

} // namespace ui::accessibility
