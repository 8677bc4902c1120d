# SPDX-License-Identifier: GPL-3.0-or-later
"""An X server of its own inside a Wayland session (Xvfb, Xephyr or VNC started from a Wayland
desktop): WAYLAND_DISPLAY is set, yet the X server is not XWayland, so the program behaves as on
any X11 desktop. No screen names the backdrop as its transient parent, the entry screen is
mapped once (never unmapped and mapped again), the borderless screens stay utility windows, and
the game plays through to its own end."""

import re
import subprocess
import time

from desktop import Desktop, Failure, check, run
from e2e_exercises import play_single
from screens import *
from wayland import Weston


def prop(d, wid, name):
    return subprocess.run(["xprop", "-id", wid, name], env=d.env, capture_output=True, text=True).stdout


def window_id(text):
    m = re.search(r"window id # (0x[0-9a-fA-F]+)", text)
    return int(m.group(1), 16) if m else None


def owner_of(d, w):
    """The window a screen is transient for, if it is one of the program's mapped windows. Qt names
    its own unmapped client leader for a borderless screen without a parent, as ICCCM allows."""
    parent = window_id(prop(d, w.wid, "WM_TRANSIENT_FOR"))
    if parent is None or parent == window_id(prop(d, w.wid, "WM_CLIENT_LEADER")):
        return None
    return parent


def no_owner(d, w, what):
    owner = owner_of(d, w)
    if owner is not None:
        raise Failure(f"{what} is transient for window {owner:#x}: the XWayland stacking on a plain X server")


def reparentings(log_path, wid):
    """How often the window manager took the window into a frame or gave it back to the root: once
    for a window mapped once, three times for one unmapped and mapped again."""
    with open(log_path) as f:
        log = f.read()
    return len(re.findall(rf"ReparentNotify event.*\n.*window {int(wid):#x},", log))


def plays_as_on_x11(d, what):
    # The root's substructure shows every map and unmap through the window manager's reparenting;
    # the listener is up before the program starts, so nothing escapes it.
    log_path = f"{d.tmp}/root-events.log"
    with open(log_path, "w") as log:
        listener = subprocess.Popen(["xev", "-root", "-event", "substructure"], env=d.env, stdout=log,
                                    stderr=subprocess.DEVNULL)
    d.procs.append(listener)
    time.sleep(0.3)
    d.start_app()
    backdrop = d.window(BACKDROP)
    entry = d.window(size=ENTRY_SIZE)
    # XWayland's adoption comes when the backdrop is activated or a second after it shows; wait it out.
    time.sleep(2.5)
    d.shot(f"x11-{what}-entry")
    check(d.active_window() == entry.wid, f"{what}: the entry screen does not hold the focus")
    check(entry.wid in [w.wid for w in d.windows()], f"{what}: the entry screen went away")
    no_owner(d, entry, f"{what}: the entry screen")
    no_owner(d, backdrop, f"{what}: the backdrop")
    # A utility window on X11 (a dialog only under weston's window manager).
    check("_NET_WM_WINDOW_TYPE_UTILITY" in prop(d, entry.wid, "_NET_WM_WINDOW_TYPE"),
          f"{what}: the entry screen is not a utility window: {prop(d, entry.wid, '_NET_WM_WINDOW_TYPE')}")
    mapped = reparentings(log_path, entry.wid)
    check(mapped == 1, f"{what}: the entry screen was taken into a frame {mapped} times (mapped again)")

    d.key("Return")
    menu = d.window(MENU)
    d.gone(size=ENTRY_SIZE)
    no_owner(d, menu, f"{what}: the menu")
    menu = play_single(d, menu, COMMAND2, UUR, "fullHour_frmuur", (3720, 400), (7560, 975))
    no_owner(d, menu, f"{what}: the menu after an activity")
    d.click(*menu.at(*MENU_STOP))
    about = d.window(size=ABOUT_SIZE)
    no_owner(d, about, f"{what}: the about screen")
    d.wait(lambda: d.app.poll() is not None, 30, "the program's end")
    check(d.app.returncode == 0, f"{what}: exit status {d.app.returncode}\n{d.app_output()[-2000:]}")
    check(d.sanitizer_report() is None, d.sanitizer_report() or "")


def beside_a_running_compositor(binary):
    """WAYLAND_DISPLAY names a live weston that is not this X server's."""
    with Weston(binary) as wayland, Desktop(binary) as d:
        d.env.update(WAYLAND_DISPLAY=wayland.socket, XDG_RUNTIME_DIR=wayland.runtime)
        plays_as_on_x11(d, "beside weston")
        check(wayland.procs[-1].poll() is None, "weston ended")


def with_a_compositor_that_is_gone(binary):
    """WAYLAND_DISPLAY names a socket that does not exist (the session's compositor is gone)."""
    with Desktop(binary) as d:
        d.env["WAYLAND_DISPLAY"] = "klok-no-compositor"
        plays_as_on_x11(d, "no compositor")


if __name__ == "__main__":
    run([beside_a_running_compositor, with_a_compositor_that_is_gone])
