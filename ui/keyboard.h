// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the program answers the keyboard, kept out of the controls and the screens: whether the
// keyboard is in use (so the focused button wears its bold mark), what the arrow keys do, and
// where the focus goes when the control holding it is hidden (what screen readers are told of
// that focus is ui/screenreaders').
//
// The arrow rule: an arrow key moves the focus to the nearest control that way that can take it
// (shown, enabled, in the tab order), whatever Shift, Ctrl, Alt or the keypad add to it; with
// nothing that way the focus stays. A six-year-old often holds Shift or Ctrl by mistake, and a
// pupil who works the keyboard alone may have a modifier latched by sticky keys: the arrow still
// does what its picture shows. Tab and Shift+Tab stay the one way through the tab order. Only a
// focused control that uses the arrows itself (a clock hand that turns) gets them instead, with
// any modifiers; Tab still leads away from it. The rule is for the program's own controls: Qt's
// menu bar on the backdrop keeps Qt's keys (after Alt, Down opens its menu).

class QWidget;

namespace ui::keyboard {

// Sets up, once per program, the watch on keys and mouse. Every control that can take the
// focus calls it when made, so no screen has to.
void install();

// True from a press of a key that moves the focus or presses a button (Tab, the arrows, Enter,
// Space) until the next mouse press, as a browser's focus-visible: a pupil who only uses the
// mouse never sees the bold mark. A focus the program moves on by itself (Qt moves it as by
// Tab from a hidden button) does not count: no key was pressed.
bool inUse();

// Declares that a control handles the arrow keys in its own keyPressEvent while it has the focus.
void setUsesArrows(QWidget *control, bool uses = true);
bool usesArrows(const QWidget *control);

} // namespace ui::keyboard
