// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the screens stay in front of the backdrop where the compositor alone stacks the program's
// windows: natively on Wayland, and on XWayland, where the compositor is the X11 window manager
// too (weston's ignores "keep below"). There a screen stays in front only as the backdrop's
// transient child, which the compositor keeps above it and places over it; it stays a top-level
// window of its own. On an X server of its own, whatever window manager runs on it, the window
// manager stacks and the backdrop's "keep below" holds: nothing here acts.

#include <Qt>

namespace ui {

class MainWindow;

// The window type of a screen with a border only: a tool window stays out of the taskbar and
// above the backdrop. Weston's X11 window manager (weston 14) crashes the whole session when such
// a utility window is raised and then activated; a dialog keeps the same place there.
Qt::WindowType borderOnlyWindowType();

// Where the compositor stacks, keeps every screen the backdrop's child from now on; elsewhere
// does nothing. Call once, from the backdrop's constructor.
void keepScreensInFrontOf(MainWindow *backdrop);

} // namespace ui
