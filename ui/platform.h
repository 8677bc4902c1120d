// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which window system the program runs on. Where an X server is at hand (also XWayland in a
// Wayland session) X11 keeps the screens exactly centred and the backdrop at the bottom, so
// it comes first, with Wayland as the fallback; where there is only Wayland, Wayland. A
// QT_QPA_PLATFORM the user set always wins.

#include <QString>

namespace ui {

struct PlatformEnvironment {
    QString qpaPlatform;     // QT_QPA_PLATFORM
    QString display;         // DISPLAY
    QString waylandDisplay;  // WAYLAND_DISPLAY
};

// The platform list to hand Qt, or an empty string to leave Qt's own choice alone.
QString choosePlatform(const PlatformEnvironment &environment);

// Reads the environment and sets QT_QPA_PLATFORM as chosen; call before the application object.
void choosePlatform();

// After the application object exists: true when the screens run natively on Wayland.
bool onWayland();

// After the application object exists: true when the screens run on X11 inside a Wayland
// session, that is on XWayland, with the compositor as the X11 window manager.
bool onXWayland();

} // namespace ui
