# SPDX-License-Identifier: GPL-3.0-or-later
"""What the walks know of the screens: titles, sizes and the spots a pupil clicks, in
twips as the layouts give them; the hand tables are read from the program's own header."""

import math
import os
import re
import time

from desktop import Failure, check

BACKDROP = " Alle kinderen moeten alle kansen krijgen."
MENU = "T A K T I K K E N  eerste leerjaar"
UUR = "juist uur"
UURHALF = "half uur "
UURENHALF = "uur en half uur"
LEERUUR = "Leer de uurwijzer"
ENTRY_SIZE = (744, 448)
ABOUT_SIZE = (679, 395)

YELLOW_BACKDROP = (234, 226, 138)
BLUE = (0, 0, 255)
RED = (255, 0, 0)
GREEN = (0, 255, 0)
# The second part's deeper red: a wrong verdict's band, and red words on the grey.
VERDER_RED = (200, 0, 0)
WHITE = (255, 255, 255)

CENTRE = (3720, 3720)


def centre_of(left, top, width, height):
    return left + width // 2, top + height // 2


# Menu buttons (frmbasis).
COMMAND2 = centre_of(4440, 840, 5295, 495)    # "uur"
COMMAND3 = centre_of(4440, 1560, 5295, 495)   # "half uur"
COMMAND4 = centre_of(4440, 2280, 5295, 495)   # "uur en half uur"
COMMAND1 = centre_of(4440, 4800, 5295, 495)   # "alle uren en halve uren"
MENU_STOP = centre_of(120, 6480, 1815, 735)

# Exercise buttons.
START = centre_of(6120, 6960, 1335, 855)
START_UURENHALF = centre_of(6240, 6960, 1335, 855)
END = centre_of(720, 6960, 1335, 855)
KIESUUR = centre_of(7800, 1560, 1575, 495)
KIESHALF = centre_of(10200, 1560, 1575, 495)


def answer_button(screen, n):
    if screen == UUR:
        return centre_of(8880, 1320 + 480 * (n - 1), 1575, 375)
    if screen == UURHALF:
        return centre_of(9000, 1200 + 480 * (n - 1), 1575, 375)
    return centre_of(9000, 1560 + 480 * (n - 1), 1575, 375)


def _tables():
    header = os.path.join(os.path.dirname(__file__), "..", "..", "clock", "handtables.h")
    text = open(header).read()
    tables = {}
    for name, body in re.findall(r"inline constexpr HourColumn (\w+)\{\{(.*?)\}\};", text, re.S):
        points = [(int(x), int(y)) for x, y in re.findall(r"\{(\d+),\s*(\d+)\}", body)]
        check(len(points) == 12, f"table {name} has {len(points)} entries")
        tables[name] = points
    return tables


TABLES = _tables()


def along(tip, fraction):
    return (CENTRE[0] + (tip[0] - CENTRE[0]) * fraction, CENTRE[1] + (tip[1] - CENTRE[1]) * fraction)


def hand_shows(shot, window, tip, colour=BLUE):
    """True when the hand of this colour lies along the line from the centre to tip."""
    hits = 0
    for fraction in (0.45, 0.6, 0.75):
        x, y = window.at(*along(tip, fraction))
        if any(shot.near(x + dx, y + dy, colour) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            hits += 1
    return hits == 3


def read_hour(shot, window, *columns):
    """Which entry of which column the blue hour hand shows: (column, N)."""
    found = [(c, n) for c in columns for n in range(1, 13) if hand_shows(shot, window, TABLES[c][n - 1])]
    if len(found) != 1:
        raise Failure(f"cannot read the hour hand: {found}")
    return found[0]


# ---- Which screen a window is, whether it shows in front, and a click it must answer.

ENTRY = "entry screen"  # the two screens without a caption are told apart by size
ABOUT = "about screen"
EXERCISES = (UUR, UURHALF, UURENHALF, LEERUUR)

# The second part, started with --verder: its menu in the exercise menu's place, and its screens.
VERDER_MENU = "T A K T I K K E N  groep 4"
KWARTIER = "kwartier"
VIJFMINUTEN = "vijf minuten"
MINUTENLES = "Leer de minuutwijzer"
ZETKLOK = "zet de klok"
VERDER_SCREENS = (KWARTIER, VIJFMINUTEN, MINUTENLES, ZETKLOK)
# The summary on the way out of kwartier, vijf minuten and zet de klok, after an answered round.
SAMENVATTING = "zo ging het"
SAMENVATTING_STOP = (4860, 3120, 1335, 855)
SCREEN_GREY = (240, 240, 240)

KOMBINNEN = centre_of(3600, 1080, 3855, 3495)
# Where each carousel child stands, so a click lands on the visible one.
CHILDREN = [centre_of(120, 0, 3000, 6465), centre_of(240, 1920, 3180, 4125), centre_of(480, 480, 2250, 5820),
            centre_of(0, 1920, 3750, 4155), centre_of(720, 1200, 1500, 4785), centre_of(120, 120, 3405, 6000)]
MENU_STOP_RECT = (120, 6480, 1815, 735)

HUB = (0, 183, 0)
OFFERED = (220, 237, 97)    # answer buttons on offer
MODE_YELLOW = (255, 255, 0)  # "uur" / "half uur" of the mixed exercise
PALE_YELLOW = (255, 255, 192)
MENU_RED = (192, 0, 0)
ABOUT_GREY = (111, 111, 111)

# A spot of each screen that shows its own colour whatever the screen is doing.
PROBES = {ENTRY: ((200, 200), PALE_YELLOW), MENU: ((4100, 3600), MENU_RED), ABOUT: ((9600, 1000), ABOUT_GREY),
          VERDER_MENU: ((4100, 3600), MENU_RED), SAMENVATTING: ((7800, 3600), SCREEN_GREY),
          **{title: (CENTRE, HUB) for title in EXERCISES + VERDER_SCREENS}}

# The verdict label's lower left, where no text stands.
VERDICT_SPOT = {UUR: (7620, 930), UURHALF: (7620, 1170), UURENHALF: (7740, 930)}


def kind_of(window):
    """Which screen a window is (a title from above, ENTRY or ABOUT), or None for the backdrop and others."""
    if window.title in (MENU, *EXERCISES, VERDER_MENU, *VERDER_SCREENS, SAMENVATTING):
        return window.title
    size = (round(window.width / window.scale), round(window.height / window.scale))
    return {ENTRY_SIZE: ENTRY, ABOUT_SIZE: ABOUT}.get(size)


def shown_screens(d):
    """The program's screens on show (never the backdrop, tooltips or menus)."""
    return [w for w in d.windows() if kind_of(w)]


def the_screen(d, timeout=10):
    """Waits until exactly one screen is on show and returns it."""
    found = []

    def one():
        found[:] = shown_screens(d)
        return len(found) == 1

    d.wait(one, timeout, "exactly one screen on show (never the backdrop alone)")
    return found[0]


def in_front(shot, window, tolerance=30):
    spot, colour = PROBES[kind_of(window)]
    return shot.near(*window.at(*spot), colour, tolerance)


def face(shot, window, left, top, colour, tolerance=30):
    """True when the button at this top left shows this face colour: sampled 3 pixels in, inside the
    two-pixel bevel and outside the focus frame (which tints the face within it)."""
    return shot.near(*window.at(left + 45, top + 45), colour, tolerance)


def walk_column(d, focused, wanted):
    """Arrow keys from answer `focused` to answer `wanted` of an answer column (numbered top down)."""
    key = "Down" if wanted > focused else "Up"
    for _ in range(abs(wanted - focused)):
        d.key(key)


def answer_rect_top_left(title, n):
    if title == UUR:
        return 8880, 1320 + 480 * (n - 1)
    if title == UURHALF:
        return 9000, 1200 + 480 * (n - 1)
    return 9000, 1560 + 480 * (n - 1)


def verdict_shows(shot, window):
    colour = shot.pixel(*window.at(*VERDICT_SPOT[window.title]))
    return any(sum(abs(a - b) for a, b in zip(colour, c)) < 40 for c in (GREEN, RED))


def digest(shot, window, left, top, width, height):
    x0, y0 = window.at(left, top)
    x1, y1 = window.at(left + width, top + height)
    return hash(b"".join(shot.data[(y * shot.width + x0) * 3:(y * shot.width + x1) * 3] for y in range(y0, y1)))


def poke(d, w, timeout=10):
    """Clicks a button that this screen shows and waits for what a pupil expects to see;
    returns the screen on show afterwards. Proves the screen is alive, in front and takes clicks."""
    kind = kind_of(w)
    shot = d.shot()
    if kind == ENTRY:
        d.click(*w.at(*KOMBINNEN))
        menu = d.window(MENU, timeout=timeout)
        d.gone(size=(w.width, w.height), timeout=timeout)
        return menu
    if kind == MENU:
        d.click(*w.at(*COMMAND2))
        uur = d.window(UUR, timeout=timeout)
        d.gone(MENU, timeout=timeout)
        return uur
    if kind in (UUR, UURHALF):
        if face(shot, w, *answer_rect_top_left(kind, 1), OFFERED):
            d.click(*w.at(*answer_button(kind, 1)))
            d.wait(lambda: verdict_shows(d.shot(), w), timeout, f"a verdict on {kind!r}")
        else:
            d.click(*w.at(*START))
            d.wait(lambda: face(d.shot(), w, *answer_rect_top_left(kind, 1), OFFERED), timeout,
                   f"answers on {kind!r}")
        return w
    if kind == UURENHALF:
        if face(shot, w, *answer_rect_top_left(kind, 1), OFFERED):
            d.click(*w.at(*answer_button(kind, 1)))
            d.wait(lambda: verdict_shows(d.shot(), w), timeout, "a verdict on the mixed exercise")
        elif face(shot, w, 7800, 1560, MODE_YELLOW):
            d.click(*w.at(*KIESUUR))
            d.wait(lambda: not face(d.shot(), w, 7800, 1560, MODE_YELLOW), timeout, "the mode buttons to go")
        else:
            d.click(*w.at(*START_UURENHALF))
            d.wait(lambda: face(d.shot(), w, 7800, 1560, MODE_YELLOW), timeout, "the mode buttons")
        return w
    if kind == LEERUUR:
        before = digest(shot, w, 7560, 0, 4215, 6855)
        d.click(*w.at(*START))
        d.wait(lambda: digest(d.shot(), w, 7560, 0, 4215, 6855) != before, timeout, "the lesson's next step")
        return w
    if kind == ABOUT:
        # No buttons: a click makes it the active window again.
        d.click(*w.at(9600, 1000))
        d.wait_for_active(w, timeout)
        return w
    raise Failure(f"no screen to poke: {w}")


def answer_any(d, w):
    """Start, then any answer (the mixed exercise may end at the wrong kind): a verdict with End."""
    start = START_UURENHALF if w.title == UURENHALF else START
    d.click(*w.at(*start))
    if w.title == UURENHALF:
        d.wait(lambda: face(d.shot(), w, 7800, 1560, MODE_YELLOW), 10, "the mode buttons")
        d.click(*w.at(*KIESUUR))
        d.wait(lambda: verdict_shows(d.shot(), w) or face(d.shot(), w, *answer_rect_top_left(w.title, 1), OFFERED),
               10, "answers or the wrong-kind verdict")
        if verdict_shows(d.shot(), w):
            return
    else:
        d.wait(lambda: face(d.shot(), w, *answer_rect_top_left(w.title, 1), OFFERED), 10, "the answers")
    d.click(*w.at(*answer_button(w.title, 1)))
    d.wait(lambda: verdict_shows(d.shot(), w), 10, "the verdict")


# ---- The clock face: a point on it, and a hand dragged over it.

def on_dial(degrees, twips):
    a = math.radians(degrees)
    return CENTRE[0] + twips * math.sin(a), CENTRE[1] - twips * math.cos(a)


def drag(d, w, path):
    """Presses at the first point, moves through the others and lets go at the last, with the
    pointer's own button, as a hand on a mouse does."""
    d.xdotool("mousemove", *map(str, w.at(*path[0])))
    time.sleep(0.05)
    d.xdotool("mousedown", "1")
    for point in path[1:]:
        d.xdotool("mousemove", *map(str, w.at(*point)))
        time.sleep(0.02)
    d.xdotool("mouseup", "1")
    time.sleep(0.2)
