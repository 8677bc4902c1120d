// SPDX-License-Identifier: GPL-3.0-or-later
// Prints a line each time a window of some process becomes viewable on the X display or
// stops being so, and when its content is first drawn, stamped with CLOCK_MONOTONIC, the
// clock the benchmark itself reads:
//     <ns> map|unmap|paint <pid> <window> <width> <height> <ns when the window was created>
// "paint" is the first damage the window reports: the program's first picture reaching
// the screen, which may come well after the window is mapped.
// Events, not polling: the stamp is taken when the server reports the change, and the
// watcher costs nothing while it waits, so it does not compete with what it measures.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <cstdio>
#include <ctime>
#include <map>

namespace {

long long now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1'000'000'000LL + ts.tv_nsec;
}

// Windows may vanish between an event and the query that follows it.
int ignoreErrors(Display *, XErrorEvent *) { return 0; }

struct Tracked {
    long long created = 0;
    long pid = -1;  // -1 not asked yet, 0 none (a window manager's frame)
    bool viewable = false;
    bool painted = false;
};

long windowPid(Display *display, Window window, Atom pidAtom)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success
        && data) {
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = *reinterpret_cast<const long *>(data);  // Xlib hands 32-bit items back as longs
        XFree(data);
    }
    return pid;
}

void report(long long when, const char *what, Window window, const Tracked &tracked, int width, int height)
{
    std::printf("%lld %s %ld 0x%lx %d %d %lld\n", when, what, tracked.pid, window, width, height, tracked.created);
    std::fflush(stdout);
}

void evaluate(Display *display, std::map<Window, Tracked> &windows, Atom pidAtom, long long when)
{
    for (auto &[window, tracked] : windows) {
        if (tracked.pid == 0)
            continue;
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, window, &attributes))
            continue;
        // The owner's pid is set before the first map; a window mapped without one is not a client's.
        if (tracked.pid < 0 && attributes.map_state != IsUnmapped)
            tracked.pid = windowPid(display, window, pidAtom);
        if (tracked.pid <= 0)
            continue;
        const bool viewable = attributes.map_state == IsViewable;
        if (viewable == tracked.viewable)
            continue;
        tracked.viewable = viewable;
        report(when, viewable ? "map" : "unmap", window, tracked, attributes.width, attributes.height);
    }
}

void painted(Display *display, std::map<Window, Tracked> &windows, Atom pidAtom, Window window, long long when)
{
    const auto found = windows.find(window);
    if (found == windows.end() || found->second.painted)
        return;
    Tracked &tracked = found->second;
    tracked.painted = true;
    if (tracked.pid < 0)
        tracked.pid = windowPid(display, window, pidAtom);
    XWindowAttributes attributes{};
    if (tracked.pid > 0 && XGetWindowAttributes(display, window, &attributes))
        report(when, "paint", window, tracked, attributes.width, attributes.height);
}

} // namespace

int main()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "mapwatch: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "mapwatch: the display has no DAMAGE extension\n");
        return 1;
    }
    std::map<Window, Tracked> windows;

    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);

    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        const long long when = now();
        switch (event.type) {
        case CreateNotify:
            if (event.xcreatewindow.parent == root) {
                windows[event.xcreatewindow.window].created = when;
                // A client window leaves the root when the window manager frames it; follow it there.
                XSelectInput(display, event.xcreatewindow.window, StructureNotifyMask);
                // Watched from birth: the first picture may follow the map within a millisecond.
                // Only the first damage counts, so the damage is never taken back.
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
                evaluate(display, windows, pidAtom, when);
            }
            break;
        case DestroyNotify:
            windows.erase(event.xdestroywindow.window);
            break;
        case MapNotify:
        case UnmapNotify:
        case ReparentNotify:
            evaluate(display, windows, pidAtom, when);
            break;
        default:
            if (event.type == damageEvent + XDamageNotify)
                painted(display, windows, pidAtom, reinterpret_cast<XDamageNotifyEvent &>(event).drawable, when);
            break;
        }
    }
}
