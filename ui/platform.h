// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which window system the program runs on. Where an X server is at hand (also XWayland in a
// Wayland session) X11 keeps the screens exactly centred and the backdrop at the bottom, so
// it comes first, with Wayland as the fallback; where there is only Wayland, Wayland. A
// QT_QPA_PLATFORM the user set always wins.

#include <QString>

struct xcb_connection_t;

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

// Whether Qt will find a window system to start on, asked before the application object, where
// Qt would abort. Holds the X server connection it opened until Qt has its own: an X server with
// no client left resets and turns away whoever comes meanwhile, and an XWayland started on demand
// ends.
class WindowSystemCheck {
public:
    WindowSystemCheck();  // reads QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY and XDG_RUNTIME_DIR
    ~WindowSystemCheck();
    WindowSystemCheck(const WindowSystemCheck &) = delete;
    WindowSystemCheck &operator=(const WindowSystemCheck &) = delete;

    // Empty when one of the platforms to try answers (or is one Qt alone can judge, such as
    // offscreen); otherwise one line naming what does not answer.
    QString problem() const { return m_problem; }
    void release();  // once the application object stands

private:
    xcb_connection_t *m_x11 = nullptr;
    QString m_problem;
};

// After the application object exists: true when the screens run natively on Wayland.
bool onWayland();

// After the application object exists: true when the screens run on an X server that is
// XWayland, so that the Wayland compositor is the X11 window manager. Asked of the X server
// itself: an X server of its own started inside a Wayland session is plain X11.
bool onXWayland();

// Whether this X server is XWayland.
bool isXWayland(xcb_connection_t *connection);

} // namespace ui
