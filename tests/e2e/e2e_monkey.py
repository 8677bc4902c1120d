# SPDX-License-Identifier: GPL-3.0-or-later
"""A monkey with real input: thousands of quick random clicks and key presses inside the screen
on show, aimed at its buttons more often than not. Everything but the way out is fair game: the
menu's STOP and the frame's close box are never hit, and Return and Space are never pressed in
the menu (its STOP holds the focus there). Afterwards the program lives, a screen is in front
and answers a click, and the sanitizers have nothing to say. On the class board (--bord, at
1920x1080; run by e2e_bord) the monkey also taps the backdrop, beside the screen and on its
menu-bar row, and after every such tap the screen in use is in front and active.

KLOK_MONKEY_SEED replays a run's choices; KLOK_MONKEY_ACTIONS sets its length, and a fifth of it
the board's."""

import os
import random
import string
import time

from board import SETTLE, Board
from desktop import TWIPS, Desktop, check, run
from screens import *

ACTIONS = int(os.environ.get("KLOK_MONKEY_ACTIONS", "2000"))
CHECK_EVERY = 100
# On the board: the share of actions that tap the backdrop, and of those, the menu-bar row's.
BACKDROP_TAPS = 0.1
ON_THE_BAR = 0.3

# Buttons and pictures a pupil clicks, as (left, top, width, height) twips; never the menu's STOP.
TARGETS = {
    ENTRY: [(3600, 1080, 3855, 3495)],
    MENU: [(4440, 4800, 5295, 495), (4440, 840, 5295, 495), (4440, 1560, 5295, 495), (4440, 2280, 5295, 495),
           (120, 0, 3000, 6465), (0, 1920, 3750, 4155), (720, 1200, 1500, 4785), (120, 120, 3405, 6000),
           (480, 480, 2250, 5820), (240, 1920, 3180, 4125), (3000, 6600, 480, 420)],
    UUR: [(6120, 6960, 1335, 855), (720, 6960, 1335, 855)] + [(8880, 1320 + 480 * i, 1575, 375) for i in range(12)],
    UURHALF: [(6120, 6960, 1335, 855), (720, 6960, 1335, 855)] + [(9000, 1200 + 480 * i, 1575, 375) for i in range(12)],
    UURENHALF: [(6240, 6960, 1335, 855), (720, 6960, 1335, 855), (7800, 1560, 1575, 495), (10200, 1560, 1575, 495)]
    + [(9000, 1560 + 480 * i, 1575, 375) for i in range(12)],
    # The lesson's Start thrice, or the monkey leaves the lesson as soon as it arrives.
    LEERUUR: [(6120, 6960, 1335, 855)] * 3 + [(720, 6960, 1335, 855)],
}
# Keys that press the focused button; the rest only move the focus or do nothing.
PRESSING = ["Return", "space"]
HARMLESS = ["Tab", "shift+Tab", "Escape"] + list(string.ascii_lowercase) + list(string.digits)


def in_rect(px, py, rect, margin=0):
    left, top, width, height = rect
    return left - margin <= px < left + width + margin and top - margin <= py < top + height + margin


class Monkey:
    def __init__(self, d, rng, board=None):
        self.d, self.rng, self.board = d, rng, board
        self.ids = None
        self.screens = []
        self.stale = True
        self.clicks = self.keys = self.taps = 0
        self.seen = {}

    def look(self):
        """The screens on show; the full (slow) look only when the program's windows changed."""
        ids = self.d.client_ids()
        if ids != self.ids or self.stale:
            # A window that has just appeared may still be framed and re-centred: look once more next time.
            self.stale = ids != self.ids
            self.ids = ids
            self.screens = shown_screens(self.d)
        return self.screens

    def point_in(self, w):
        """A random point in the screen's client area, in twips: on a button or picture more often than not."""
        kind = kind_of(w)
        width, height = w.width * TWIPS / w.scale, w.height * TWIPS / w.scale
        while True:
            if self.rng.random() < 0.65:
                left, top, bw, bh = self.rng.choice(TARGETS[kind])
                tx, ty = self.rng.uniform(left + 45, left + bw - 45), self.rng.uniform(top + 45, top + bh - 45)
            else:
                tx, ty = self.rng.uniform(0, width - 1), self.rng.uniform(0, height - 1)
            if kind == MENU and in_rect(tx, ty, MENU_STOP_RECT, margin=90):
                continue
            if 0 <= tx < width and 0 <= ty < height:
                return tx, ty

    def settled_on(self, w):
        """True when the last action has had its effect and this screen alone holds the focus."""
        time.sleep(0.1)
        ids = self.d.client_ids()
        if ids != self.ids:
            self.ids, self.stale = None, True
            return False
        return self.d.active_window() == w.wid

    def act(self):
        screens = self.look()
        if len(screens) != 1:
            time.sleep(0.05)  # between two screens: let the switch finish
            return
        w = screens[0]
        kind = kind_of(w)
        check(kind != ABOUT, "the monkey reached the about screen, which it never asks for")
        self.seen[kind] = self.seen.get(kind, 0) + 1
        if self.board and self.rng.random() < BACKDROP_TAPS:
            self.tap_backdrop(w)
        elif self.rng.random() < 0.75:
            x, y = w.at(*self.point_in(w))
            self.d.quick_click(x, y)
            self.clicks += 1
        else:
            key = self.rng.choice(PRESSING + HARMLESS + HARMLESS)
            if key in PRESSING and (kind == MENU or not self.settled_on(w)):
                key = self.rng.choice(HARMLESS)
            self.d.quick_key(key)
            self.keys += 1
        time.sleep(self.rng.uniform(0.04, 0.06))

    def tap_backdrop(self, w):
        """A tap on the backdrop beside the screen, or on its menu-bar row (not on "OPENEN "): the
        screen in use then, whichever the last actions left, is in front and active."""
        d, board, b = self.d, self.board, self.board.backdrop
        ox0, oy0, ox1, oy1 = board.outer(w)
        while True:
            if self.rng.random() < ON_THE_BAR:
                x, y = self.rng.uniform(b.x + 150 * w.scale, b.x + b.width - 2), self.rng.uniform(b.y + 2, b.y + board.bar - 2)
            else:
                x, y = self.rng.uniform(b.x, b.x + b.width - 1), self.rng.uniform(b.y + board.bar, b.y + b.height - 1)
            if not (ox0 - 4 <= x < ox1 + 4 and oy0 - 4 <= y < oy1 + 4):
                break
        d.quick_click(int(x), int(y))
        self.taps += 1
        time.sleep(SETTLE)
        self.stale = True
        now = the_screen(d)
        shot = d.shot()
        if not in_front(shot, now):
            d.shot("monkey-board-covered")
        check(in_front(shot, now), f"after a tap on the backdrop at {int(x)},{int(y)} {now} is covered")
        check(d.active_window() == now.wid, f"after a tap on the backdrop at {int(x)},{int(y)} {now} is not active")

    def checkpoint(self, n):
        d = self.d
        d.expect_alive()
        report = d.sanitizer_report()
        check(report is None, f"after {n} actions:\n{report}")
        w = the_screen(d)
        shot = d.shot()
        check(in_front(shot, w), f"after {n} actions {w} is not in front of the backdrop")
        self.stale = True
        return w


def monkey_run(binary, actions, board=False):
    seed = int(os.environ.get("KLOK_MONKEY_SEED", str(random.SystemRandom().randrange(2 ** 32))))
    print(f"  monkey seed {seed} (KLOK_MONKEY_SEED={seed} replays its choices), {actions} actions", flush=True)
    rng = random.Random(seed)
    start = time.time()
    with Desktop(binary, size=(1920, 1080) if board else (1024, 768)) as d:
        d.start_app(["--bord"] if board else [])
        d.window(BACKDROP)
        if board:
            # Every screen is drawn at the board's scale: the walk reads it off the entry screen.
            backdrop = Board(d, "monkey")
            d.scale = backdrop.screen(ENTRY).scale
        else:
            d.window(size=ENTRY_SIZE)
        monkey = Monkey(d, rng, backdrop if board else None)
        done = idle = 0
        while done < actions:
            monkey.act()
            idle = idle + 1 if monkey.clicks + monkey.keys + monkey.taps == done else 0
            done = monkey.clicks + monkey.keys + monkey.taps
            if (idle == 0 and done % CHECK_EVERY == 0) or idle >= 40:
                monkey.checkpoint(done)  # also when no single screen has shown for a while
                idle = 0
        w = monkey.checkpoint(actions)
        d.shot("monkey-board-end" if board else "monkey-end")
        after = poke(d, w)
        d.expect_alive()
        check(in_front(d.shot(), after), f"{after} is not in front after the last click")
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")
        seen = ", ".join(f"{k.strip()} {v}" for k, v in sorted(monkey.seen.items(), key=lambda kv: -kv[1]))
        print(f"  {monkey.clicks} clicks, {monkey.keys} keys{f', {monkey.taps} taps on the backdrop' if board else ''} "
              f"in {time.time() - start:.0f} s; actions per screen: {seen}")


def random_clicks_and_keys(binary):
    monkey_run(binary, ACTIONS)


if __name__ == "__main__":
    run([random_clicks_and_keys])
