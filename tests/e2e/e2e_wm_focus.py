# SPDX-License-Identifier: GPL-3.0-or-later
"""The entry screen has the keyboard from the start, under openbox and under GNOME's and KDE's
window managers (mutter and KWin as X11 window managers, rendering in software: no GPU here).
A pupil who only uses keys presses Enter and must reach the menu; no click may be needed
first. Three starts under each window manager, each waiting until the backdrop is up too, as
that window is mapped last and may take the focus."""

import time

from desktop import OPENBOX, Desktop, Failure, check, run
from screens import BACKDROP, ENTRY_SIZE, MENU

STARTS = 3

WINDOW_MANAGERS = {
    "openbox": OPENBOX,
    # GNOME's window manager without GNOME Shell; it needs a session bus and composites with GL.
    "mutter": (("mutter", "--x11", "--replace"), {"LIBGL_ALWAYS_SOFTWARE": "1"}),
    # KWin without compositing, on X11 as its own Qt.
    "kwin": (("kwin_x11", "--replace"), {"KWIN_COMPOSE": "N", "LIBGL_ALWAYS_SOFTWARE": "1",
                                         "QT_QPA_PLATFORM": "xcb"}),
}


def focus_holder(d):
    """What has the keyboard focus, by the window manager's word and by X's."""
    def name(wid):
        return (d.xdotool("getwindowname", wid, check=False) or "?").strip() if wid else "nothing"
    active = d.active_window()
    focus = (d.xdotool("getwindowfocus", "-f", check=False) or "").strip()
    return f"the active window is {name(active)!r}, the input focus on {name(focus)!r}"


def start_and_press_enter(d):
    """One start: Enter on the entry screen reaches the menu, or what went wrong."""
    d.start_app()
    try:
        d.window(size=ENTRY_SIZE, timeout=30)
        d.window(BACKDROP, timeout=30)
        time.sleep(1.0)  # what the window manager does with the last map is done by now
        before = focus_holder(d)
        d.key("Return")
        try:
            d.window(MENU, timeout=5)
        except Failure:
            return f"Enter did nothing; {before}"
    finally:
        d.stop_app()
    return d.sanitizer_report()


def walk_under(wm_name):
    def walk(binary):
        with Desktop(binary, wm=WINDOW_MANAGERS[wm_name], session_bus=True) as d:
            results = [start_and_press_enter(d) for _ in range(STARTS)]
            for n, problem in enumerate(results, 1):
                print(f"  {wm_name} start {n}: {problem or 'Enter reached the menu'}", flush=True)
            failed = [p for p in results if p]
            check(not failed, f"under {wm_name}, {len(failed)} of {STARTS} starts left the entry screen without "
                              f"the keyboard: {failed}")
    walk.__name__ = f"entry_screen_has_the_keyboard_under_{wm_name}"
    return walk


if __name__ == "__main__":
    run([walk_under(name) for name in WINDOW_MANAGERS])
