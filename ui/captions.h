// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the screens write their texts, in plain Qt Core so the words of the clock can use it
// without any control.

#include <QString>
#include <QStringList>

namespace ui {

// A caption's lines, joined by the CR LF pairs the labels break on.
inline QString lines(const QStringList &parts) { return parts.join(QStringLiteral("\r\n")); }

// An hour or a minute of a digital time: "05", "17".
inline QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace ui
