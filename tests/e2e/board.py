# SPDX-License-Identifier: GPL-3.0-or-later
"""The program on the class board (--bord) under an X11 window manager, for walks that tap its
backdrop: the screens on show at the scale the board draws them, the backdrop's menu bar, spots
of the backdrop beside a screen, and whether the screen in use is still in front and active."""

import time

from desktop import Failure, check
from screens import *

ACTIVITY = (792, 529)
MENU_SIZE = (684, 484)
SUMMARY_SIZE = (560, 280)
LOGICAL = {ENTRY: ENTRY_SIZE, ABOUT: ABOUT_SIZE, MENU: MENU_SIZE, VERDER_MENU: MENU_SIZE, SAMENVATTING: SUMMARY_SIZE}
TITLED = (MENU, VERDER_MENU, SAMENVATTING, *EXERCISES, *VERDER_SCREENS)
# Longer than any of these window managers takes to act on a tap (raise, focus, restack).
SETTLE = 0.7


def kind_of_window(w):
    """Which screen a window is, or None for the backdrop, the backdrop's menu and tooltips."""
    if w.title in TITLED:
        return w.title
    if w.title in ("", "klokkijken"):
        for kind in (ENTRY, ABOUT):
            width, height = LOGICAL[kind]
            if abs(w.width * height - w.height * width) <= 2 * width:
                return kind
    return None


class Board:
    """The program started on the board: its backdrop, the menu bar's height, and taps on both."""

    def __init__(self, d, name):
        self.d, self.name = d, name
        self.backdrop = d.window(BACKDROP, timeout=30)
        b = self.backdrop
        # The menu bar runs along the top; down the backdrop's right edge it is followed by yellow.
        x = b.x + b.width - 2
        found = {}

        def drawn():
            shot = d.shot()
            found["bar"] = next((y - b.y for y in range(b.y, b.y + b.height // 4)
                                 if shot.near(x, y, YELLOW_BACKDROP, 10)), 0)
            found["colour"] = shot.pixel(x, b.y + found["bar"] // 2)
            return found["bar"] > 10

        d.wait(drawn, 15, "the backdrop drawn with its menu bar along the top")
        self.bar, self.bar_colour = found["bar"], found["colour"]
        self.taps = 0

    def screens(self):
        return [w for w in self.d.windows() if w.wid != self.backdrop.wid and kind_of_window(w)]

    def screen(self, kind, timeout=10):
        """Waits until this screen, and no other, is on show; returns it at the scale it is drawn."""
        found = []

        def one():
            found[:] = self.screens()
            return len(found) == 1 and kind_of_window(found[0]) == kind

        self.d.wait(one, timeout, f"{kind!r} alone on show")
        w = found[0]
        w.scale = w.width / LOGICAL.get(kind, ACTIVITY)[0]
        return w

    def outer(self, w):
        left, right, top, bottom = self.d.frame_extents(w)
        return w.x - left, w.y - top, w.x + w.width + right, w.y + w.height + bottom

    def beside(self, w):
        """The middle of the widest strip of yellow around the screen's frame."""
        ox0, oy0, ox1, oy1 = self.outer(w)
        b = self.backdrop
        top = b.y + self.bar + 2
        strips = [(b.x, max(oy0, top), ox0, oy1), (ox1, max(oy0, top), b.x + b.width, oy1),
                  (ox0, top, ox1, oy0), (ox0, oy1, ox1, b.y + b.height)]
        x0, y0, x1, y1 = max(strips, key=lambda s: min(s[2] - s[0], s[3] - s[1]))
        check(min(x1 - x0, y1 - y0) >= 6, f"{self.name}: no yellow to tap around {w}")
        return (x0 + x1) // 2, (y0 + y1) // 2

    def on_bar(self, w):
        """A spot of the menu-bar row beside "OPENEN ", where the screen leaves the row free."""
        ox0, oy0, ox1, oy1 = self.outer(w)
        b = self.backdrop
        y = b.y + self.bar // 2
        if oy0 > b.y + self.bar:
            return b.x + b.width * 2 // 3, y
        if b.x + b.width - ox1 >= 6:
            return (ox1 + b.x + b.width) // 2, y
        return None

    def tap(self, x, y, colour, what):
        """A tap on the backdrop where it shows this colour (None: on a text of its own)."""
        if colour:
            shot = self.d.shot()
            check(shot.near(x, y, colour, 60),
                  f"{self.name}: {what} at {x},{y} shows {shot.pixel(x, y)}, not the backdrop")
        self.d.click(x, y)
        self.taps += 1

    def stays(self, w, kind, what):
        """The screen in use is still the one on show, in front, and the active window."""
        time.sleep(SETTLE)
        self.d.expect_alive()
        screens = self.screens()
        check([s.wid for s in screens] == [w.wid], f"{self.name}: after {what} on {kind!r} the screens on show are "
                                                   f"{screens}, not {w}")
        spot, colour = PROBES[kind]
        # A busy compositor may show a window unpainted (black) for a moment after a restack;
        # covered means its colour does not come back.
        deadline = time.monotonic() + 5
        shot = self.d.shot()
        while not shot.near(*w.at(*spot), colour, 30) and time.monotonic() < deadline:
            time.sleep(0.2)
            shot = self.d.shot()
        if not shot.near(*w.at(*spot), colour, 30):
            self.d.shot(f"bord-{self.name}-covered")
            raise Failure(f"{self.name}: after {what} {kind!r} is covered: {shot.pixel(*w.at(*spot))} where its "
                          f"{colour} shows")
        active = self.d.active_window()
        check(active == w.wid, f"{self.name}: after {what} {kind!r} is not the active window "
                               f"({self.d.xdotool('getwindowname', active, check=False) if active else 'none'!r} is)")

    def tap_beside(self, w, kind):
        """A tap on the yellow beside the screen and one on the menu-bar row: the screen stays in front."""
        self.tap(*self.beside(w), YELLOW_BACKDROP, "the yellow beside the screen")
        self.stays(w, kind, "a tap on the yellow")
        spot = self.on_bar(w)
        if spot:
            self.tap(*spot, self.bar_colour, "the menu-bar row")
            self.stays(w, kind, "a tap on the menu-bar row")

    def keys(self):
        self.d.key("Tab")
        self.d.key("Return")
