// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform.h"

#include <QGuiApplication>

namespace ui {

QString choosePlatform(const PlatformEnvironment &environment)
{
    if (!environment.qpaPlatform.isEmpty())
        return {};
    const bool x11 = !environment.display.isEmpty();
    const bool wayland = !environment.waylandDisplay.isEmpty();
    // Qt tries the list in order: an X server that will not answer falls through to Wayland.
    if (x11 && wayland)
        return QStringLiteral("xcb;wayland");
    if (x11)
        return QStringLiteral("xcb");
    if (wayland)
        return QStringLiteral("wayland");
    return {};
}

void choosePlatform()
{
    const PlatformEnvironment environment{qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
                                          qEnvironmentVariable("WAYLAND_DISPLAY")};
    const QString chosen = choosePlatform(environment);
    if (!chosen.isEmpty())
        qputenv("QT_QPA_PLATFORM", chosen.toLocal8Bit());
}

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

bool onXWayland()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace ui
