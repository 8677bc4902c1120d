// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the controls tell screen readers and keyboard users, kept out of the screens: whether
// the keyboard is in use (so the focused button shows a bold mark), and the setting up of
// the controls' accessible interfaces (ui/accessible.h).

namespace ui::accessibility {

// Sets up, once per program, the watch on keys and mouse and the accessible interfaces of
// the ui controls. Every control calls it when made, so no screen has to.
void install();

// True from a press of a key that moves the focus or presses a button (Tab, the arrows, Enter,
// Space) until the next mouse press, as a browser's focus-visible: a pupil who only uses the
// mouse never sees the bold mark. A focus the program moves on by itself (Qt
// moves it as by Tab from a hidden button) does not count: no key was pressed.
bool keyboardInUse();
// For tests: start again as a mouse-only pupil.
void resetKeyboardUse();

} // namespace ui::accessibility
