# SPDX-License-Identifier: GPL-3.0-or-later
"""The class board (--bord): a tap anywhere on the backdrop, on its yellow beside the screen or on
its menu-bar row, leaves the screen in use in front and active, on every kind of screen of both
parts: the pupil's next tap on the screen's own button works, and so do Tab and Enter. At
1920x1080, where the backdrop shows beside the screens, and at 1024x768, where it shows above and
below them; under openbox, mutter and KWin, and under weston natively and through XWayland. And
the monkey's random clicks and keys on the board, with taps on the backdrop among them."""

import time

from board import ACTIVITY, LOGICAL, SETTLE, Board, kind_of_window
from desktop import Desktop, Failure, Window, check, run
from e2e_verder import CMDZETKLOK, LES_START, QUIZ_END, QUIZ_START, QUIZZES, VERDICT_PROBE, \
    is_colour, middle, phrases_up, words_up
from e2e_monkey import ACTIONS, monkey_run
from e2e_wm_focus import WINDOW_MANAGERS
from screens import *
from wayland import Weston

LESSON_TEXTS = (7560, 0, 4215, 6855)
ZETKLOK_START = (6240 + 667, 6960 + 427)
ZETKLOK_QUESTION = (7920, 240, 3720, 1200)
GREY = (240, 240, 240)


def changed(d, w, rect, before, what, timeout=5):
    d.wait(lambda: digest(d.shot(), w, *rect) != before, timeout, what)


def first_part(board):
    d = board.d
    entry = board.screen(ENTRY, timeout=30)
    board.tap_beside(entry, ENTRY)
    # While the entry screen shows, the backdrop's menu answers a tap; closed again, it leaves
    # the entry screen as it was.
    s = entry.scale
    board.tap(board.backdrop.x + int(30 * s), board.backdrop.y + board.bar // 2, None, '"OPENEN "')
    d.wait(lambda: any(not kind_of_window(w) and w.wid != board.backdrop.wid and w.y > board.backdrop.y
                       for w in d.windows()), 5, "the backdrop's menu to open")
    d.key("Escape")
    board.stays(entry, ENTRY, "the backdrop's menu opened and closed")
    board.keys()  # the entry button is the only one that takes the focus
    menu = board.screen(MENU)

    board.tap_beside(menu, MENU)
    before = digest(d.shot(), menu, 0, 0, 3900, 7000)
    d.click(*menu.at(*CHILDREN[0]))
    changed(d, menu, (0, 0, 3900, 7000), before, "the carousel's next child")
    board.keys()  # from STOP to "uur en half uur"
    w = board.screen(UURENHALF)

    board.tap_beside(w, UURENHALF)
    d.click(*w.at(*START_UURENHALF))
    d.wait(lambda: face(d.shot(), w, 7800, 1560, MODE_YELLOW), 5, "the mode buttons")
    board.keys()  # from "half uur" to "uur"
    d.wait(lambda: not face(d.shot(), w, 7800, 1560, MODE_YELLOW), 5, "the mode buttons to go after Enter")
    if not verdict_shows(d.shot(), w):
        d.click(*w.at(*answer_button(UURENHALF, 1)))
        d.wait(lambda: verdict_shows(d.shot(), w), 5, "the verdict")
    d.click(*w.at(*END))
    menu = board.screen(MENU)

    d.click(*menu.at(*COMMAND2))
    w = board.screen(UUR)
    board.tap_beside(w, UUR)
    d.click(*w.at(*START))
    d.wait(lambda: face(d.shot(), w, *answer_rect_top_left(UUR, 1), OFFERED), 5, "the answers")
    board.tap_beside(w, UUR)
    d.shot(f"bord-{board.name}-uur-after-taps")
    board.keys()  # from Start to "4 uur"
    d.wait(lambda: verdict_shows(d.shot(), w), 5, "the verdict after Enter")
    d.click(*w.at(*END))
    menu = board.screen(MENU)

    d.click(*menu.at(*COMMAND1))
    w = board.screen(LEERUUR)
    board.tap_beside(w, LEERUUR)
    before = digest(d.shot(), w, *LESSON_TEXTS)
    d.click(*w.at(*START))
    changed(d, w, LESSON_TEXTS, before, "the lesson's first step")
    board.keys()  # from Start to End
    menu = board.screen(MENU)
    d.click(*menu.at(*MENU_STOP))
    farewell(board)


def farewell(board):
    """The about screen, with the backdrop enabled again: it stays in front and active (it has no
    button, and its farewell is short)."""
    about = board.screen(ABOUT)
    board.tap_beside(about, ABOUT)
    board.d.shot(f"bord-{board.name}-about-after-taps")


def second_part(board):
    d = board.d
    entry = board.screen(ENTRY, timeout=30)
    board.tap_beside(entry, ENTRY)
    d.shot(f"bord-{board.name}-entry-after-taps")
    d.click(*entry.at(*KOMBINNEN))
    menu = board.screen(VERDER_MENU)

    board.tap_beside(menu, VERDER_MENU)
    d.click(*menu.at(*middle(CMDZETKLOK)))
    w = board.screen(ZETKLOK)
    board.tap_beside(w, ZETKLOK)
    before = digest(d.shot(), w, *ZETKLOK_QUESTION)
    d.click(*w.at(*ZETKLOK_START))
    changed(d, w, ZETKLOK_QUESTION, before, "the question of zet de klok")
    board.tap_beside(w, ZETKLOK)
    d.shot(f"bord-{board.name}-zetklok-after-taps")
    d.key("Tab", "Tab")  # past the hands to "klaar"
    d.key("Return")  # twelve o'clock is never asked: wrong
    d.wait(lambda: is_colour(d.shot().pixel(*w.at(*VERDICT_PROBE)), VERDER_RED), 5, "the red verdict after Enter")
    d.click(*w.at(*middle(QUIZ_END)))

    summary = board.screen(SAMENVATTING)
    board.tap_beside(summary, SAMENVATTING)
    board.keys()
    menu = board.screen(VERDER_MENU)
    board.keys()  # from "zet de klok", which has the focus again, to "de minutenles"
    w = board.screen(MINUTENLES)
    board.tap_beside(w, MINUTENLES)
    before = digest(d.shot(), w, *LESSON_TEXTS)
    d.click(*w.at(*middle(LES_START)))
    changed(d, w, LESSON_TEXTS, before, "the minute lesson's first step")
    board.keys()  # from Start to End
    menu = board.screen(VERDER_MENU)

    q = QUIZZES[1]
    d.click(*menu.at(*middle(q.menu_button)))
    w = board.screen(q.title)
    board.tap_beside(w, q.title)
    d.click(*w.at(*middle(QUIZ_START)))
    d.wait(lambda: words_up(d.shot(), w, q), 5, "the minute words")
    board.tap_beside(w, q.title)
    board.keys()  # to the second minute word

    def phrases_or_red():
        shot = d.shot()
        return phrases_up(shot, w) or is_colour(shot.pixel(*w.at(*VERDICT_PROBE)), VERDER_RED)

    d.wait(phrases_or_red, 5, "the phrases or the verdict after Enter")
    if phrases_up(d.shot(), w):
        d.click(*w.at(*middle(q.hour_button(1))))
    d.wait(lambda: not is_colour(d.shot().pixel(*w.at(*VERDICT_PROBE)), GREY), 5, "a verdict")
    d.click(*w.at(*middle(QUIZ_END)))
    summary = board.screen(SAMENVATTING)
    board.tap_beside(summary, SAMENVATTING)
    d.click(*summary.at(*middle(SAMENVATTING_STOP)))
    menu = board.screen(VERDER_MENU)
    d.click(*menu.at(*MENU_STOP))
    farewell(board)


def x11_walk(wm, size, part):
    def walk(binary):
        name = f"{wm}-{size[0]}x{size[1]}-{'verder' if part is second_part else 'eerste'}"
        with Desktop(binary, size=size, wm=WINDOW_MANAGERS[wm], session_bus=True) as d:
            d.start_app(["--bord"] + (["--verder"] if part is second_part else []))
            board = Board(d, name)
            part(board)
            d.expect_alive()
            check(d.sanitizer_report() is None, d.sanitizer_report() or "")
            print(f"  {name}: {board.taps} taps on the backdrop, the screen in use in front and active after each")
    walk.__name__ = f"taps_on_the_backdrop_{wm}_{size[0]}x{size[1]}_{'verder' if part is second_part else 'eerste'}"
    return walk


# ---- weston: it places the windows itself and tells no client where they are, so a screen is
# found on the compositor's screenshot by a colour that fills a known part of it.

def extent(shot, colour, run=8):
    """The smallest rectangle (x0, y0, x1, y1), ends included, that holds every run of `run`
    pixels of exactly this colour (a text's smoothed edges make no such runs), or None."""
    pattern, row_bytes = bytes(colour) * run, shot.width * 3
    x0 = y0 = x1 = y1 = None
    for y in range(shot.height):
        row = shot.data[y * row_bytes:(y + 1) * row_bytes]
        first = row.find(pattern)
        while first >= 0 and first % 3:
            first = row.find(pattern, first + 1)
        if first < 0:
            continue
        last = row.rfind(pattern)
        while last % 3:
            last = row.rfind(pattern, 0, last + len(pattern) - 1)
        x0 = first // 3 if x0 is None else min(x0, first // 3)
        x1 = last // 3 + run - 1 if x1 is None else max(x1, last // 3 + run - 1)
        y0 = y if y0 is None else y0
        y1 = y
    return None if x0 is None else (x0, y0, x1, y1)


# Where each screen is found: a colour, the twips rectangle it fills, and the screen's logical width.
FOUND_BY = {ENTRY: (PALE_YELLOW, (0, 0, 11160, 6720)), MENU: (MENU_RED, (3975, 375, 6225, 5505)),
            UUR: (HUB, (3360, 3360, 735, 735)), ABOUT: (ABOUT_GREY, (0, 0, 10185, 5550))}


class WestonBoard:
    def __init__(self, d, name):
        self.d, self.name = d, name
        self.scale = None
        self.taps = 0

    def screen(self, kind, timeout=15):
        """Waits until this screen shows its colour where it should; returns it at its scale."""
        colour, (left, top, width, height) = FOUND_BY[kind]
        found = {}

        def shows():
            box = found["box"] = extent(self.d.shot(), colour)
            if not box:
                return False
            x0, y0, x1, y1 = box
            # The entry screen, found first, tells the scale the program chose for the board.
            scale = self.scale or (x1 - x0 + 1) * 15 / width
            if abs((y1 - y0 + 1) - height * scale / 15) > 3 or abs((x1 - x0 + 1) - width * scale / 15) > 3:
                return False
            self.scale = scale
            w = Window(None, x0 - round(left * scale / 15), y0 - round(top * scale / 15),
                       round(LOGICAL.get(kind, ACTIVITY)[0] * scale), round(LOGICAL.get(kind, ACTIVITY)[1] * scale), kind)
            w.scale, w.box = scale, box
            found["w"] = w
            return True

        try:
            self.d.wait(shows, timeout, f"{kind!r} in front")
        except Failure as e:
            if self.d.app.poll() is None:
                self.d.shot(f"bord-{self.name}-no-{kind.strip().replace(' ', '-')}")
            raise Failure(f"{self.name}: {kind!r} not found by its colour {colour} (last seen in {found.get('box')}, "
                          f"scale {self.scale}): {e}")
        return found["w"]

    def yellow_beside(self, w):
        """A spot of the backdrop's yellow right, left or below of the screen, clear of its frame
        (and of the screen before it, which weston fades out)."""
        right, bottom = w.x + w.width, w.y + w.height
        spots = (((right + self.d.size[0]) // 2, (w.y + bottom) // 2), (w.x // 2, (w.y + bottom) // 2),
                 ((w.x + right) // 2, (bottom + self.d.size[1]) // 2))
        found = []

        def yellow():
            shot = self.d.shot()
            found[:] = [(x, y) for x, y in spots if all(shot.near(x + dx, y + dy, YELLOW_BACKDROP, 30)
                                                        for dx in range(-6, 7, 3) for dy in range(-6, 7, 3))]
            return bool(found)

        try:
            self.d.wait(yellow, 5, f"yellow beside {w}")
        except Failure:
            self.d.shot(f"bord-{self.name}-no-yellow")
            raise
        return found[0]

    def bar(self):
        """A spot of the backdrop's menu-bar row, beside "OPENEN ": the row just above the yellow,
        on the screen's right edge, where weston leaves it free; or None."""
        shot = self.d.shot()
        x = self.d.size[0] - 3
        top = next((y for y in range(self.d.size[1] // 4) if shot.pixel(x, y) == YELLOW_BACKDROP), None)
        if top is None:
            return None
        y = top - 6
        return (x - 40, y) if shot.pixel(x - 40, y) not in (YELLOW_BACKDROP,) else None

    def stays(self, w, kind, what):
        time.sleep(SETTLE)
        self.d.expect_alive()
        box = extent(self.d.shot(), FOUND_BY[kind][0])
        if box != w.box:
            self.d.shot(f"bord-{self.name}-covered")
            raise Failure(f"{self.name}: after {what} {kind!r} no longer shows whole: {box}, was {w.box}")

    def tap_beside(self, w, kind):
        self.d.click(*self.yellow_beside(w))
        self.taps += 1
        self.stays(w, kind, "a tap on the yellow")
        spot = self.bar()
        if spot:
            self.d.click(*spot)
            self.taps += 1
            self.stays(w, kind, "a tap on the menu-bar row")


def weston_walk(xwayland):
    def walk(binary):
        name = f"weston-{'xwayland' if xwayland else 'native'}"
        with Weston(binary, nested=True, size=(1280, 800), xwayland=xwayland) as d:
            d.start_app(through_xwayland=xwayland, args=["--bord"])
            board = WestonBoard(d, name)
            board.screen(ENTRY, timeout=30)
            # Shown before the backdrop, the entry screen is shown again as its child a second
            # later (ui/stacking), and weston may place it anew.
            time.sleep(1.5)
            entry = board.screen(ENTRY)
            board.tap_beside(entry, ENTRY)
            d.shot(f"bord-{name}-entry-after-taps")
            d.key("Tab")
            d.key("Return")
            menu = board.screen(MENU)
            board.tap_beside(menu, MENU)
            d.click(*menu.at(*COMMAND2))
            w = board.screen(UUR)
            board.tap_beside(w, UUR)
            d.click(*w.at(*START))
            d.wait(lambda: face(d.shot(), w, *answer_rect_top_left(UUR, 1), OFFERED), 5, "the answers")
            board.tap_beside(w, UUR)
            d.key("Tab")
            d.key("Return")
            d.wait(lambda: verdict_shows(d.shot(), w), 5, "the verdict after Enter")
            d.click(*w.at(*END))
            menu = board.screen(MENU)
            d.click(*menu.at(*MENU_STOP))
            about = board.screen(ABOUT)
            board.tap_beside(about, ABOUT)
            check(d.procs[-1].poll() is None, f"weston ended under the program\n{d.log()[-1500:]}")
            check(d.sanitizer_report() is None, d.sanitizer_report() or "")
            print(f"  {name}: {board.taps} taps on the backdrop, the screen in use in front after each")
    walk.__name__ = f"taps_on_the_backdrop_weston_{'xwayland' if xwayland else 'natively'}"
    return walk


def random_input_with_taps_on_the_backdrop(binary):
    monkey_run(binary, ACTIONS // 5, board=True)


# Run as three tests side by side, each every third walk from its own (tests/e2e/CMakeLists.txt):
# in this order they take about as long as one another.
WALKS = [random_input_with_taps_on_the_backdrop, x11_walk("openbox", (1920, 1080), first_part),
         x11_walk("openbox", (1024, 768), second_part), weston_walk(xwayland=False),
         x11_walk("mutter", (1024, 768), first_part), x11_walk("mutter", (1920, 1080), second_part),
         weston_walk(xwayland=True), x11_walk("kwin", (1024, 768), second_part),
         x11_walk("kwin", (1920, 1080), first_part)]

if __name__ == "__main__":
    run(WALKS)
