// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each kind of control is to a screen reader: a label a read-only text, a picture a
// pupil can press a button with the Dutch name from the picture catalogue and any other
// picture or shape nameless decoration, an option button a radio button, the status bar's
// painted panels readable children.

#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace ui::accessibility {

// The accessible interface of a ui control by its class name, or null for Qt's own.
QAccessibleInterface *controlInterface(const QString &className, QObject *object);

// Tells screen readers that a label's text changed from `before` to `now`, as a live region does.
void announceTextChange(QWidget *label, const QString &before, const QString &now);

} // namespace ui::accessibility
