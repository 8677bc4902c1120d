# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen opened again stands exactly where it stood, exactly as large, at every scale the
program chooses to fit a screen: 0.8 (640 x 480), 1.28 (1024 x 768 at Xft.dpi 144), about 1.98
(the class board of 1920 x 1080, and 1920 x 1080 at Xft.dpi 192) and about 4 (the board of 3840
x 2160, alone and at Xft.dpi 384), under openbox and mutter. A screen is opened and left 20
times with the menu it returns to, and every showing's place and size is compared with the
first's: under openbox every kind of screen near 2 (the first part's at Xft.dpi 192, the second
part's and the summary on the board), one kind at each other scale, and under mutter one kind at
each scale. (The entry and about screens show only once.) The windows are read off the X
server's tree, without screenshots, so the walk keeps up with the clicks."""

import os
import re
import subprocess
import time

from desktop import Desktop, Failure, Window, check, run
from e2e_verder import CMDKWARTIER, CMDMINUTENLES, CMDVIJFMINUTEN, CMDZETKLOK, QUIZ_END, QUIZ_START, middle
from e2e_wm_focus import WINDOW_MANAGERS
from screens import *

SHOWINGS = 20
# Seconds a window on show stands still before it counts as placed. A window manager maps a
# window once it has placed it, but a screen's first showing is placed twice: the program centres
# it again once its frame is known, which a busy window manager may tell late.
STILL = 0.05
FIRST_STILL = 0.6

ACTIVITY = (792, 529)
MENU_SIZE = (684, 484)
SUMMARY_SIZE = (560, 280)
ZETKLOK_KLAAR = (4080, 7335, 1935, 495)


class Kind:
    """A screen a menu opens: its title, the menu's button, what the pupil clicks there (the
    first part's Stop comes only with a verdict; zet de klok's answered round opens the summary on
    the way out) and the way back."""

    def __init__(self, title, button, end, clicks=(), summary=False):
        self.title, self.button, self.end, self.clicks, self.summary = title, button, end, clicks, summary


def first_answer(title):
    return answer_button(title, 1)


# The mixed exercise asks "uur" first; a half hour then has its verdict at once, and the answer's
# click falls on nothing.
FIRST_PART = {k.title: k for k in (
    Kind(UUR, COMMAND2, END, (START, first_answer(UUR))),
    Kind(UURHALF, COMMAND3, END, (START, first_answer(UURHALF))),
    Kind(UURENHALF, COMMAND4, END, (START_UURENHALF, KIESUUR, first_answer(UURENHALF))),
    Kind(LEERUUR, COMMAND1, END, (START,)))}
# Zet de klok never asks twelve o'clock: Start and klaar give a wrong answer, a round to sum up.
SECOND_PART = {k.title: k for k in (
    Kind(KWARTIER, middle(CMDKWARTIER), middle(QUIZ_END)),
    Kind(VIJFMINUTEN, middle(CMDVIJFMINUTEN), middle(QUIZ_END)),
    Kind(MINUTENLES, middle(CMDMINUTENLES), END),
    Kind(ZETKLOK, middle(CMDZETKLOK), middle(QUIZ_END), (middle(QUIZ_START), middle(ZETKLOK_KLAAR)), summary=True))}


class Case:
    """kinds: the screens opened again under openbox; under mutter, which places windows more
    slowly, `mutter` (one kind each), so that both walks take about as long."""

    def __init__(self, name, size, factor, kinds, mutter, xft=None, args=(), verder=False):
        self.name, self.size, self.factor, self.xft, self.args, self.verder = name, size, factor, xft, list(args), verder
        self.kinds = {"openbox": kinds, "mutter": mutter}


# factor: the device pixels to a pixel of the layouts that the case is about. Near 2,
# where the window manager sizes windows in steps of 2 device pixels, every kind of screen.
CASES = (
    Case("640x480", (640, 480), 0.8, (KWARTIER,), (VIJFMINUTEN,), verder=True),
    Case("1024x768-xft144", (1024, 768), 1.28, (UUR,), (UURHALF,), xft=144),
    Case("bord-1920x1080", (1920, 1080), 1.98, tuple(SECOND_PART), (ZETKLOK,), args=["--bord"], verder=True),
    Case("1920x1080-xft192", (1920, 1080), 1.98, tuple(FIRST_PART), (UURENHALF,), xft=192),
    Case("bord-3840x2160", (3840, 2160), 3.97, (LEERUUR,), (LEERUUR,), args=["--bord"]),
    Case("bord-3840x2160-xft384", (3840, 2160), 3.97, (ZETKLOK,), (MINUTENLES,), xft=384, args=["--bord"], verder=True),
)

TREE_LINE = re.compile(r'^\s*(0x[0-9a-f]+) "(.*)": \(.*\)\s+\d+x\d+\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)\s*$')
SIZE = re.compile(r'\s(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+-?\d+\+-?\d+\s*$')


def shown(d):
    """The program's windows on show, by title: (x, y, width, height) of the client area on the
    screen. Two quick calls: which windows are viewable (a window manager maps a window once it
    has placed it), and the X server's whole tree for where they are."""
    ids = d.xdotool("search", "--onlyvisible", "--pid", str(d.app.pid), check=False) or ""
    viewable = {int(i) for i in ids.split()}
    out = subprocess.run(["xwininfo", "-root", "-tree"], env=d.env, capture_output=True, text=True).stdout
    found = {}
    for line in out.splitlines():
        m = TREE_LINE.match(line)
        if m and int(m.group(1), 16) in viewable:
            width, height = map(int, SIZE.search(line).groups())
            found[m.group(2)] = (int(m.group(3)), int(m.group(4)), width, height)
    return found


def settled(d, title, logical, still=STILL, timeout=10):
    """Waits until the window of this title is on show and has stood still for a moment (the
    program may place it once more when its frame is known); returns it with its scale."""
    deadline = time.time() + timeout
    seen, since = None, time.time()
    while time.time() < deadline:
        d.expect_alive()
        now = shown(d).get(title)
        if now != seen:
            seen, since = now, time.time()
        elif now and time.time() - since >= still:
            w = Window("", *now, title)
            w.scale = now[2] / logical[0]
            return w
        time.sleep(0.02)
    d.wait(lambda: False, 0, f"{title!r} on show and still (last seen at {seen})")


def to_menu(d, case):
    """The entry screen's button, then the menu."""
    entry = settled(d, "klokkijken", ENTRY_SIZE, timeout=30)
    # Drawn in front of the backdrop, which is mapped after it (and at 3840 x 2160 takes its time).
    d.wait(lambda: BACKDROP in shown(d), 30, "the backdrop")
    time.sleep(0.5)
    spot, colour = PROBES[ENTRY]
    d.wait(lambda: d.shot().near(*entry.at(*spot), colour, 30), 20, "the entry screen drawn")
    return click_on(d, entry, [KOMBINNEN], VERDER_MENU if case.verder else MENU, MENU_SIZE, FIRST_STILL)


def click_on(d, w, spots, title, logical, still):
    """Clicks these spots of window w in turn, then waits for the window of this title. On a machine
    this busy a click may go unanswered now and then (not what this walk is about): the clicks are
    given once more, with a note."""
    for attempt in (1, 2):
        for spot in spots:
            d.quick_click(*w.at(*spot))
            time.sleep(0.05)
        try:
            return settled(d, title, logical, still, timeout=5 if attempt == 1 else 10)
        except Failure:
            if attempt == 2 or w.title not in shown(d):
                raise
            print(f"  clicks on {w.title!r} went unanswered; once more", flush=True)


def open_and_leave(d, menu, kind, menu_title, first):
    """One visit: the menu opens the screen, the pupil leaves it (through the summary where there
    is one). Returns the windows of this visit as they stood."""
    still = FIRST_STILL if first else STILL
    w = click_on(d, menu, [kind.button], kind.title, ACTIVITY, still)
    seen = [w]
    if kind.summary:
        summary = click_on(d, w, [*kind.clicks, kind.end], SAMENVATTING, SUMMARY_SIZE, still)
        seen += [summary, click_on(d, summary, [middle(SAMENVATTING_STOP)], menu_title, MENU_SIZE, STILL)]
    else:
        seen.append(click_on(d, w, [*kind.clicks, kind.end], menu_title, MENU_SIZE, STILL))
    return seen


def walk(binary, case, wm_name):
    with Desktop(binary, size=case.size, wm=WINDOW_MANAGERS[wm_name], session_bus=True) as d:
        if case.xft:
            subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {case.xft}\n", text=True, env=d.env, check=True)
        d.start_app(case.args + (["--verder"] if case.verder else []))
        menu_title = VERDER_MENU if case.verder else MENU
        kinds = SECOND_PART if case.verder else FIRST_PART
        menu = to_menu(d, case)
        showings = {}
        started = time.time()
        for title in case.kinds[wm_name]:
            for n in range(SHOWINGS):
                for w in open_and_leave(d, menu, kinds[title], menu_title, n == 0):
                    showings.setdefault(w.title, []).append(w)
                menu = showings[menu_title][-1]
        d.expect_alive()
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")

        scale = showings[case.kinds[wm_name][0]][0].scale
        # Where a busy window manager does not tell its frame in time, the program takes a
        # generous one and comes out a few per cent smaller.
        check(abs(scale - case.factor) <= 0.08 * case.factor,
              f"{case.name}: drawn at {scale:.3f}, where this case is about {case.factor}")
        moved = []
        for title, seen in showings.items():
            places = [(w.x, w.y, w.width, w.height) for w in seen]
            changed = [f"showing {n}: {p}" for n, p in enumerate(places, 1) if p != places[0]]
            if changed:
                moved.append(f"{title!r} first {places[0]}, then {', '.join(changed[:6])}")
        check(not moved, f"{case.name} under {wm_name}: a screen shown again is not where and as large as the first "
                         f"time: " + "; ".join(moved))
        print(f"  {case.name} under {wm_name}, drawn at {scale:.3f}: "
              + ", ".join(f"{title!r} {len(seen)} times at {seen[0].width}x{seen[0].height}+{seen[0].x}+{seen[0].y}"
                          for title, seen in showings.items())
              + f" ({time.time() - started:.0f} s)", flush=True)


def make(case, wm_name):
    def showings(binary):
        walk(binary, case, wm_name)
    showings.__name__ = f"showings_{case.name.replace('-', '_')}_under_{wm_name}"
    return showings


if __name__ == "__main__":
    # CTest runs the two window managers' walks side by side (KLOK_WM, tests/e2e/CMakeLists.txt).
    wms = [os.environ["KLOK_WM"]] if os.environ.get("KLOK_WM") else ["openbox", "mutter"]
    run([make(case, wm) for wm in wms for case in CASES])
