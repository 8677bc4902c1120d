// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace ui {

inline QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

// The system colours the layouts refer to, fixed so every machine shows the same.
namespace system {
inline const QColor buttonFace = QColor(240, 240, 240);
inline const QColor buttonText = QColor(0, 0, 0);
inline const QColor window = QColor(255, 255, 255);
inline const QColor windowText = QColor(0, 0, 0);
} // namespace system

} // namespace ui
