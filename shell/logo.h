// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The maker's logo that most screens carry in a corner: the small running dog, with the
// maker's web address as its tooltip.

#include "ui/image.h"

namespace shell {

// The dog at its natural size, 480 x 420 twips, at (left, top) on a screen or a frame.
ui::Image *makeLogo(QWidget *parent, const QString &name, int left, int top);

} // namespace shell
