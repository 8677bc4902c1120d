# SPDX-License-Identifier: GPL-3.0-or-later
"""The entry screen has the keyboard from the start, under openbox and under GNOME's and KDE's
window managers (mutter and KWin as X11 window managers, rendering in software: no GPU here).
A pupil who only uses keys presses Enter and must reach the menu; no click may be needed
first. A pupil who clicks the backdrop instead gets the backdrop at the first click, and a
first click on its menu opens the menu: the entry screen does not take the activation back.
Three starts of each under each window manager, each waiting until the backdrop is up too, as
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


def start_and_click(d, where):
    """One start: a first click on the backdrop (where: "backdrop" or "menu") does what it does
    on any window, or what went wrong."""
    d.start_app()
    try:
        d.window(size=ENTRY_SIZE, timeout=30)
        backdrop = d.window(BACKDROP, timeout=30)
        time.sleep(1.0)
        before = focus_holder(d)
        if where == "menu":
            # "OPENEN " is the menu bar's first and only title, at the client area's top left.
            d.click(backdrop.x + 25, backdrop.y + 10)
            try:
                d.wait(lambda: menu_open(d, backdrop), 5, "the menu of the backdrop")
            except Failure:
                return f"the click on OPENEN opened no menu; before it {before}, after it {focus_holder(d)}"
            time.sleep(1.0)
            if not menu_open(d, backdrop):
                return f"the menu opened and closed again; {focus_holder(d)}"
            d.key("Escape")
        else:
            # A free spot of the backdrop: the entry screen stands in the middle of the desktop.
            d.click(backdrop.x + 20, backdrop.y + backdrop.height - 20)
            time.sleep(1.0)
            if d.active_window() != backdrop.wid:
                return f"one click did not keep the backdrop active; before it {before}, 1 s after it {focus_holder(d)}"
    finally:
        d.stop_app()
    return d.sanitizer_report()


def menu_open(d, backdrop):
    """The backdrop's menu is open: a window of the program's drops from the menu bar."""
    return any(w.wid != backdrop.wid and abs(w.x - backdrop.x) < 40 and 0 < w.y - backdrop.y < 60
               and w.height < 200 for w in d.windows())


TRIALS = {
    "Enter reached the menu": start_and_press_enter,
    "one click kept the backdrop active": lambda d: start_and_click(d, "backdrop"),
    "one click on OPENEN opened its menu": lambda d: start_and_click(d, "menu"),
}


def walk_under(wm_name):
    def walk(binary):
        with Desktop(binary, wm=WINDOW_MANAGERS[wm_name], session_bus=True) as d:
            failed = []
            for outcome, trial in TRIALS.items():
                results = [trial(d) for _ in range(STARTS)]
                for n, problem in enumerate(results, 1):
                    print(f"  {wm_name} start {n}: {problem or outcome}", flush=True)
                failed += [p for p in results if p]
            check(not failed, f"under {wm_name}, {len(failed)} of {STARTS * len(TRIALS)} starts went wrong: {failed}")
    walk.__name__ = f"entry_screen_and_backdrop_under_{wm_name}"
    return walk


if __name__ == "__main__":
    run([walk_under(name) for name in WINDOW_MANAGERS])
