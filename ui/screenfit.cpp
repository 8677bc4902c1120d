// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screenfit.h"

#include "ui/platform.h"
#include "ui/units.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <xcb/xcb.h>

namespace ui {

namespace {

qreal g_fit = 1;
QScreen *g_home = nullptr;

// Below this the texts could no longer be read; a screen that small is no place for the game.
constexpr qreal smallestFit = 0.25;

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The frame the window manager gives a normal window, asked on a window of our own that is never
// mapped (_NET_REQUEST_FRAME_EXTENTS): the program's own windows do not exist yet. Nothing where
// the window manager does not offer the request or does not answer in time.
std::optional<QMargins> x11FrameExtents(QSize screenSize)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    // With several X screens (each a screen of its own to Qt) the window manager of the one of
    // that size is asked; with one X screen and several monitors, that one.
    const xcb_screen_t *screen = nullptr;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem; xcb_screen_next(&it)) {
        if (!screen || (it.data->width_in_pixels == screenSize.width() && it.data->height_in_pixels == screenSize.height()))
            screen = it.data;
    }
    const xcb_atom_t supported = internAtom(connection, "_NET_SUPPORTED");
    const xcb_atom_t request = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    if (!screen || !supported || !request || !extents)
        return std::nullopt;
    const Reply<xcb_get_property_reply_t> list(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, screen->root, supported, XCB_ATOM_ATOM, 0, 4096),
                               nullptr),
        &std::free);
    if (!list || list->format != 32)
        return std::nullopt;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(list.get()));
    const int count = xcb_get_property_value_length(list.get()) / int(sizeof(xcb_atom_t));
    if (std::find(atoms, atoms + count, request) == atoms + count)
        return std::nullopt;

    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 400, 300, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    // Qt reads the connection's events on a thread of its own, so the answer is watched for on
    // the property itself. Window managers answer within a few milliseconds.
    std::optional<QMargins> frame;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (!frame && std::chrono::steady_clock::now() < deadline) {
        const Reply<xcb_get_property_reply_t> value(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr),
            &std::free);
        if (value && value->format == 32 && xcb_get_property_value_length(value.get()) == 16) {
            const auto *e = static_cast<const uint32_t *>(xcb_get_property_value(value.get()));
            frame = QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));  // left, right, top, bottom
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    xcb_destroy_window(connection, window);
    xcb_flush(connection);
    return frame;
}

QMargins windowManagerFrame(const QScreen *screen, qreal deviceScale)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (const std::optional<QMargins> frame = x11FrameExtents(screen->handle()->geometry().size()))
            return *frame;
    }
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return {};
    // No window manager to ask (natively on Wayland Qt draws the frame itself, after the window
    // exists): a title bar and a thin border, as common frames have them.
    const int border = int(std::ceil(4 * deviceScale)), title = int(std::ceil(32 * deviceScale));
    return {border, title, border, border};
}

qint64 devicePixels(const QScreen *screen)
{
    const QSize size = screen->handle()->geometry().size();
    return qint64(size.width()) * size.height();
}

} // namespace

qreal fitFactor(QSize client, QMargins frame, QSize area, qreal deviceScale, Fit fit)
{
    if (client.isEmpty() || deviceScale <= 0)
        return 1;
    const qreal roomWidth = area.width() - frame.left() - frame.right();
    const qreal roomHeight = area.height() - frame.top() - frame.bottom();
    const qreal width = client.width() * deviceScale, height = client.height() * deviceScale;
    if (fit == Fit::Shrink && std::round(width) <= roomWidth && std::round(height) <= roomHeight)
        return 1;
    // A window's place is whole logical pixels, so centring may put it up to a logical pixel off
    // the exact middle, and its size is rounded to device pixels: that much stays spare each side.
    const qreal exact = std::min(roomWidth / width, roomHeight / height);
    const qreal spare = 2 * (std::ceil(deviceScale * exact) + 1);
    return std::max(smallestFit, std::min((roomWidth - spare) / width, (roomHeight - spare) / height));
}

qreal applyScreenFit(QSize clientTwips, Fit fit)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (fit == Fit::Board) {
        const QList<QScreen *> screens = QGuiApplication::screens();
        const auto largest = std::max_element(screens.cbegin(), screens.cend(), [](const QScreen *a, const QScreen *b) {
            return devicePixels(a) < devicePixels(b);
        });
        if (largest != screens.cend())
            screen = *largest;
    }
    if (!screen || !screen->handle())
        return 1;
    const QSize client = twipsRectSize(clientTwips.width(), clientTwips.height());
    const QSize area = screen->handle()->availableGeometry().size();
    const qreal scale = screen->devicePixelRatio();
    // Where even a generous frame leaves room, the window manager need not be asked.
    if (fit == Fit::Shrink && fitFactor(client, QMargins(32, 96, 32, 32), area, scale, fit) == 1)
        return 1;
    const qreal factor = fitFactor(client, windowManagerFrame(screen, scale), area, scale, fit);
    if (fit == Fit::Shrink && factor == 1)
        return 1;
    g_home = screen;
    g_fit = factor;
    // Qt's own factor (QT_SCALE_FACTOR, or 1) is found by setting it to 1 and seeing what remains.
    QHighDpiScaling::setGlobalFactor(1);
    const qreal desktop = screen->devicePixelRatio();
    // Qt's painter takes a device pixel ratio below 1 as 1: children would be drawn off their
    // place and cut (Qt 6.4). Below one device pixel to a pixel of the layouts, Qt draws at 1
    // and the layouts are laid out smaller instead.
    const qreal device = scale * factor;
    QHighDpiScaling::setGlobalFactor(std::max(device, 1.0) / desktop);
    if (device < 1)
        setLayoutScale(device);
    return factor;
}

qreal screenFit() { return g_fit; }

QScreen *homeScreen() { return g_home; }

QRect centringArea(const QScreen *screen)
{
    if (!screen)
        return {};
    return g_home ? screen->availableGeometry() : screen->geometry();
}

} // namespace ui
