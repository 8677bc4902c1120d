// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the screens stay in front of the backdrop where the compositor alone stacks the program's
// windows: natively on Wayland, and on XWayland, where the compositor is the X11 window manager
// too (weston's ignores "keep below"). There a screen stays in front only as the backdrop's
// transient child, which the compositor keeps above it and places over it; it stays a top-level
// window of its own. On an X server of its own, whatever window manager runs on it, the window
// manager stacks and the backdrop's "keep below" holds, as long as the backdrop is not full
// screen: the class board's backdrop is shown here so that it never is.

#include <Qt>

class QScreen;
class QWidget;

namespace ui {

class MainWindow;

// The window type of a screen with a border only: a tool window stays out of the taskbar and
// above the backdrop. Weston's X11 window manager (weston 14) crashes the whole session when such
// a utility window is raised and then activated; a dialog keeps the same place there.
Qt::WindowType borderOnlyWindowType();

// The window type of a screen with a title bar: a plain window, but a dialog on XWayland, where
// Qt names a window's parent to the window manager only for dialog-like types; a plain window
// there has none and a click on the backdrop buries it.
Qt::WindowType titledWindowType();

// Shows the class board's backdrop over the board's work area without a frame, the screens in
// front of it whatever is tapped. Not in the full-screen state: window managers lay the active
// full-screen window above every other (the EWMH stacking order), whatever its "keep below", and
// a Wayland compositor lays a full-screen window over the screens it parents too, so the first tap
// beside a screen would bury it. Maximised, it stays below as the backdrop does everywhere else,
// and covers the area the screens are fitted to. It takes no focus either: a window manager, and
// Qt itself on X11, activate a clicked window even while it is disabled, and the pupil's next key
// and a screen reader would go to the backdrop instead of the screen in use. Its menu still opens
// to a tap; only the keyboard no longer reaches it.
void showAsBoard(QWidget *backdrop, QScreen *board);

// Where the compositor stacks, keeps every screen the backdrop's child from now on; elsewhere
// does nothing. Call once, from the backdrop's constructor.
void keepScreensInFrontOf(MainWindow *backdrop);

} // namespace ui
