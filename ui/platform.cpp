// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/randr.h>
#include <xcb/xcb.h>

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

namespace {

// Where the Wayland client library looks for the compositor, the same way.
bool waylandAnswers(const QString &name)
{
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return true;  // a connection handed down by whoever started us
    QString path = name.isEmpty() ? QStringLiteral("wayland-0") : name;
    if (!QDir::isAbsolutePath(path)) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        path = runtime + QLatin1Char('/') + path;
    }
    const QByteArray file = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (file.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, file.constData(), size_t(file.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool answers = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return answers;
}

QString quoted(const QString &name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

} // namespace

WindowSystemCheck::WindowSystemCheck()
{
    QStringList unanswered;
    // Qt's list, each entry with its plugin's own arguments after a colon.
    for (const QString &entry : qEnvironmentVariable("QT_QPA_PLATFORM").split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString plugin = entry.section(QLatin1Char(':'), 0, 0);
        if (plugin == QLatin1String("xcb")) {
            const QByteArray display = qgetenv("DISPLAY");
            xcb_connection_t *connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
            if (!xcb_connection_has_error(connection)) {
                m_x11 = connection;
                return;
            }
            xcb_disconnect(connection);
            unanswered << QStringLiteral("the X display %1")
                              .arg(display.isEmpty() ? QStringLiteral("(DISPLAY is not set)")
                                                     : quoted(QString::fromLocal8Bit(display)));
        } else if (plugin.startsWith(QLatin1String("wayland"))) {
            const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
            if (waylandAnswers(name))
                return;
            unanswered << QStringLiteral("the Wayland display %1")
                              .arg(quoted(name.isEmpty() ? QStringLiteral("wayland-0") : name));
        } else {
            return;  // offscreen, vnc, eglfs and the like: Qt's own to judge
        }
    }
    if (unanswered.size() == 1)
        m_problem = unanswered.constFirst() + QStringLiteral(" does not answer");
    else if (unanswered.size() > 1)
        m_problem = QStringLiteral("neither ") + unanswered.join(QStringLiteral(" nor ")) + QStringLiteral(" answers");
}

WindowSystemCheck::~WindowSystemCheck() { release(); }

void WindowSystemCheck::release()
{
    if (m_x11)
        xcb_disconnect(m_x11);
    m_x11 = nullptr;
}

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

bool isXWayland(xcb_connection_t *connection)
{
    // Xwayland from 23.1 on carries an extension that exists to answer this question alone.
    static constexpr char extension[] = "XWAYLAND";
    const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> xwayland(
        xcb_query_extension_reply(connection, xcb_query_extension(connection, sizeof extension - 1, extension),
                                  nullptr),
        &std::free);
    if (xwayland && xwayland->present)
        return true;

    // Older ones (Debian 12 has 22.1) name every RandR output "XWAYLAND<n>"; the server alone names
    // outputs, where any client could set a property. No other X server uses these names.
    const xcb_query_extension_reply_t *randr = xcb_get_extension_data(connection, &xcb_randr_id);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!randr || !randr->present || !screen)
        return false;
    const std::unique_ptr<xcb_randr_get_screen_resources_current_reply_t, decltype(&std::free)> resources(
        xcb_randr_get_screen_resources_current_reply(
            connection, xcb_randr_get_screen_resources_current(connection, screen->root), nullptr),
        &std::free);
    if (!resources)
        return false;
    const xcb_randr_output_t *outputs = xcb_randr_get_screen_resources_current_outputs(resources.get());
    const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());
    for (int i = 0; i < count; ++i) {
        const std::unique_ptr<xcb_randr_get_output_info_reply_t, decltype(&std::free)> output(
            xcb_randr_get_output_info_reply(
                connection, xcb_randr_get_output_info(connection, outputs[i], resources->config_timestamp), nullptr),
            &std::free);
        if (!output)
            continue;
        const auto name = QLatin1String(reinterpret_cast<const char *>(xcb_randr_get_output_info_name(output.get())),
                                        xcb_randr_get_output_info_name_length(output.get()));
        if (name.startsWith(QLatin1String("XWAYLAND")))
            return true;
    }
    return false;
}

bool onXWayland()
{
    if (!qGuiApp)
        return false;
    // The X server stays the same for the whole run; it is asked once.
    static const bool xwayland = [] {
        const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        return x11 && x11->connection() && isXWayland(x11->connection());
    }();
    return xwayland;
}

} // namespace ui
