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

// The program's one factory of accessible interfaces: that of a control by its class name, or
// null for Qt's own.
QAccessibleInterface *controlInterface(const QString &className, QObject *object);

// Adds the interface of a control class, by its Qt class name ("verder::Zetwijzer"), to the
// factory; a control that is not the ui layer's registers its own where it is made.
using InterfaceMaker = QAccessibleInterface *(*)(QObject *object);
void addInterface(const char *className, InterfaceMaker make);

} // namespace ui::accessibility
