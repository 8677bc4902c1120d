# SPDX-License-Identifier: GPL-3.0-or-later
"""Every screen fits the screen it is on. One table of desktops (sizes, scales, Xft.dpi, the class
board, two screens): under a real window manager each screen of the part, with its frame, lies
inside the work area, and Start, an answer, Stop and STOP take real clicks. Where the screens
would not fit at the desktop's scale the whole program is smaller; with --bord the backdrop fills
the largest screen and the screens are as large as fits there, within 1 %, the clock drawn clean."""

import os
import re
import subprocess
import time

from desktop import Desktop, check, run
from e2e_scale import blue_showing
from e2e_verder import CMDMINUTENLES, CMDZETKLOK, LES_START, QUIZZES, QUIZ_END, QUIZ_START, VERDICT_PROBE, \
    answer_first, is_colour, middle, words_up
from screens import *

ACTIVITY = (792, 529)
MENU_SIZE = (684, 484)
SUMMARY_SIZE = (560, 280)


class Case:
    def __init__(self, name, size, env=None, args=(), verder=False, xft=None, second=None):
        self.name, self.size, self.env, self.args = name, size, env or {}, list(args)
        self.verder, self.xft, self.second = verder, xft, second


# The two parts' screens have the same sizes and take the same scale: the second part's walk where
# the room is smallest, at a scale the desktop sets and on the boards, the first part's elsewhere.
CASES = (
    Case("640x480", (640, 480), verder=True),
    Case("1024x768", (1024, 768)),
    Case("1024x768-150", (1024, 768), {"QT_SCALE_FACTOR": "1.5"}, verder=True),
    Case("1024x768-200", (1024, 768), {"QT_SCALE_FACTOR": "2"}),
    Case("1920x1080", (1920, 1080)),
    Case("1920x1080-200", (1920, 1080), {"QT_SCALE_FACTOR": "2"}),
    Case("1920x1080-xft192", (1920, 1080), xft=192, verder=True),
    Case("bord-1920x1080", (1920, 1080), args=["--bord"]),
    Case("bord-1024x768", (1024, 768), args=["--bord"], verder=True),
    Case("bord-two-screens", (1280, 800), args=["--bord"], second=(1920, 1080), verder=True),
)


class TwoScreens(Desktop):
    """An X server with two screens of different sizes, each with its window manager. The program
    starts on the first (the primary, DISPLAY=:n.0); the walk looks at the second (:n.1)."""

    def __init__(self, binary, case):
        super().__init__(binary, size=case.second, env=case.env)
        self.first = case.size

    def start_display(self):
        r, w = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "%dx%dx24" % self.first,
                                 "-screen", "1", "%dx%dx24" % self.size, "-nolisten", "tcp", "-noreset"],
                                pass_fds=(w,), stderr=subprocess.DEVNULL)
        os.close(w)
        self.procs.append(xvfb)
        number = b""
        deadline = time.time() + 20
        while not number.endswith(b"\n") and time.time() < deadline:
            chunk = os.read(r, 16)
            if not chunk:
                break
            number += chunk
        os.close(r)
        number = number.decode().strip()
        check(number, "Xvfb did not start")
        self.display = ":" + number
        self.env = dict(os.environ, DISPLAY=self.display + ".1", HOME=self.tmp, **self.extra_env)
        for key in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY"):
            self.env.pop(key, None)
        self.wm_log = open(os.path.join(self.tmp, "wm.log"), "w")
        command, wm_env = self.wm
        for screen in (0, 1):
            self.procs.append(subprocess.Popen(command, env=dict(self.env, DISPLAY=f"{self.display}.{screen}", **wm_env),
                                               stdout=self.wm_log, stderr=subprocess.STDOUT))
        self.wait(self._wm_running, 30, "the window managers to start")
        time.sleep(0.5)

    def click(self, x, y, button=1):
        # The pointer moves to the second screen, where the program is.
        self.xdotool("mousemove", "--screen", "1", str(x), str(y))
        time.sleep(0.08)
        self.xdotool("click", str(button))
        time.sleep(0.15)

    def start_app(self, args=()):
        self.app_log = open(os.path.join(self.tmp, "app.log"), "w+")
        self.app = subprocess.Popen([self.binary, *args], env=dict(self.env, DISPLAY=self.display + ".0"),
                                    stdout=self.app_log, stderr=subprocess.STDOUT)
        return self.app


def work_area(d):
    out = subprocess.run(["xprop", "-root", "_NET_WORKAREA"], env=d.env, capture_output=True, text=True).stdout
    m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
    return tuple(int(v) for v in m.groups()) if m else (0, 0, *d.size)


def measured(d, w, logical):
    """The window with its scale as drawn: device pixels per pixel of the layouts."""
    w.scale = w.width / logical[0]
    # Each side rounded to whole device pixels on its own; the window manager trims nothing.
    check(abs(w.height - logical[1] * w.scale) <= 1, f"{w} is not {logical} scaled as a whole")
    return w


def inside(d, w, what, case):
    left, right, top, bottom = w.frame = d.frame_extents(w)
    x0, y0, width, height = w.area = work_area(d)
    outer = (w.x - left, w.y - top, w.x + w.width + right, w.y + w.height + bottom)
    check(outer[0] >= x0 and outer[1] >= y0 and outer[2] <= x0 + width and outer[3] <= y0 + height,
          f"{case.name}: {what} {outer} with its frame is not inside the work area {(x0, y0, x0 + width, y0 + height)}")
    return outer


def titled(d, title, logical, case):
    w = measured(d, d.window(title), logical)
    inside(d, w, repr(title), case)
    return w


def untitled(d, logical, case, what):
    """The entry or about screen: no caption (the window manager may show the program's name), told
    by its proportions."""
    found = []

    def look():
        found[:] = [w for w in d.windows() if w.title in ("", "klokkijken") and abs(w.width * logical[1] - w.height * logical[0])
                    <= 2 * logical[0]]
        return bool(found)

    d.wait(look, 10, what)
    w = measured(d, found[0], logical)
    inside(d, w, what, case)
    return w


def first_part(d, case, activities):
    entry = untitled(d, ENTRY_SIZE, case, "the entry screen")
    d.wait(lambda: in_front(d.shot(), entry), 10, "the entry screen drawn")
    d.click(*entry.at(*KOMBINNEN))
    menu = titled(d, MENU, MENU_SIZE, case)
    for button, title in ((COMMAND2, UUR), (COMMAND3, UURHALF), (COMMAND4, UURENHALF), (COMMAND1, LEERUUR)):
        d.click(*menu.at(*button))
        w = titled(d, title, ACTIVITY, case)
        d.gone(MENU)
        activities.append(w)
        if title == LEERUUR:
            d.click(*w.at(*START))
            time.sleep(0.3)
            if "--bord" in case.args:
                # The lesson's first step is twelve o'clock: the red hand covers the blue one whole.
                d.wait(lambda: d.shot().near(*w.at(3720, 2000), RED, 10), 5, "the red hand at 12")
                bad = blue_showing(d.shot(f"fit-{case.name}-leeruur"), w, 3720, 840, 3360)
                check(not bad, f"{case.name}: {len(bad)} pixels of blue show beside the red hand at 12: {bad[:6]}")
        else:
            answer_any(d, w)
            d.shot(f"fit-{case.name}-{title.strip().replace(' ', '-')}")
        inside(d, w, f"{title!r} after its verdict", case)
        d.click(*w.at(*END))
        menu = titled(d, MENU, MENU_SIZE, case)
        d.gone(title)
    d.click(*menu.at(*MENU_STOP))
    untitled(d, ABOUT_SIZE, case, "the about screen")


def summary_to_menu(d, case, title):
    """Stop after an answer: the summary, inside the work area, at the program's scale at every
    showing; its Stop goes on."""
    summary = titled(d, SAMENVATTING, SUMMARY_SIZE, case)
    d.gone(title)
    d.shot(f"fit-{case.name}-samenvatting-{title.replace(' ', '-')}")
    d.click(*summary.at(*middle(SAMENVATTING_STOP)))
    return titled(d, VERDER_MENU, MENU_SIZE, case)


def second_part(d, case, activities):
    entry = untitled(d, ENTRY_SIZE, case, "the entry screen")
    d.wait(lambda: in_front(d.shot(), entry), 10, "the entry screen drawn")
    d.click(*entry.at(*KOMBINNEN))
    menu = titled(d, VERDER_MENU, MENU_SIZE, case)
    for q in QUIZZES:
        d.click(*menu.at(*middle(q.menu_button)))
        w = titled(d, q.title, ACTIVITY, case)
        d.gone(VERDER_MENU)
        activities.append(w)
        d.click(*w.at(*middle(QUIZ_START)))
        d.wait(lambda: words_up(d.shot(), w, q), 5, f"the minute words of {q.title!r}")
        answer_first(d, w, q, lambda rect: d.click(*w.at(*middle(rect))))
        d.shot(f"fit-{case.name}-{q.title.replace(' ', '-')}")
        d.click(*w.at(*middle(QUIZ_END)))
        menu = summary_to_menu(d, case, q.title)
    d.click(*menu.at(*middle(CMDZETKLOK)))
    w = titled(d, ZETKLOK, ACTIVITY, case)
    activities.append(w)
    d.click(*w.at(6240 + 667, 6960 + 427))   # Start
    time.sleep(0.3)
    d.click(*w.at(4080 + 967, 7335 + 247))   # klaar: twelve o'clock is never asked, so wrong
    d.wait(lambda: is_colour(d.shot().pixel(*w.at(*VERDICT_PROBE)), VERDER_RED), 5, "the red verdict of zet de klok")
    d.shot(f"fit-{case.name}-zet-de-klok")
    d.click(*w.at(*middle(QUIZ_END)))
    menu = summary_to_menu(d, case, ZETKLOK)
    d.click(*menu.at(*middle(CMDMINUTENLES)))
    w = titled(d, MINUTENLES, ACTIVITY, case)
    activities.append(w)
    before = digest(d.shot(), w, 7560, 0, 4215, 6855)
    d.click(*w.at(*middle(LES_START)))
    d.wait(lambda: digest(d.shot(), w, 7560, 0, 4215, 6855) != before, 5, "the minute lesson's first step")
    d.click(*w.at(*END))
    menu = titled(d, VERDER_MENU, MENU_SIZE, case)
    d.click(*menu.at(*MENU_STOP))
    untitled(d, ABOUT_SIZE, case, "the about screen")


def walk(binary, case):
    d = TwoScreens(binary, case) if case.second else Desktop(binary, size=case.size, env=case.env)
    with d:
        if case.xft:
            subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {case.xft}\n", text=True, env=d.env, check=True)
        d.start_app(case.args + (["--verder"] if case.verder else []))
        if "--bord" in case.args:
            backdrop = d.window(BACKDROP)
            check((backdrop.x, backdrop.y, backdrop.width, backdrop.height) == (0, 0, *d.size),
                  f"{case.name}: the backdrop is {backdrop}, not the whole {d.size[0]}x{d.size[1]} screen")
            check(d.frame_extents(backdrop) == (0, 0, 0, 0), f"{case.name}: the backdrop has a frame")
        activities = []
        (second_part if case.verder else first_part)(d, case, activities)
        d.expect_alive()
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")

        # One scale for every screen.
        scale = activities[0].scale
        check(all(abs(w.scale - scale) < 0.01 for w in activities), f"{case.name}: scales {[w.scale for w in activities]}")
        desktop = float(case.env.get("QT_SCALE_FACTOR", 1)) * (case.xft or 96) / 96
        left, right, top, bottom = activities[0].frame
        x0, y0, width, height = activities[0].area
        exact = min((width - left - right) / ACTIVITY[0], (height - top - bottom) / ACTIVITY[1])
        if "--bord" in case.args:
            check(0.99 * exact <= scale <= exact, f"{case.name}: drawn at {scale:.4f}, the largest fit is {exact:.4f}")
        elif exact >= desktop:
            check(scale == desktop, f"{case.name}: drawn at {scale:.4f} where {desktop} fits")
        else:
            check(0.99 * exact <= scale <= exact, f"{case.name}: drawn at {scale:.4f} where {exact:.4f} just fits")
        print(f"  {case.name}: every screen inside, drawn at {scale:.4f} (desktop {desktop}, fit {exact:.4f})")


def make(case):
    def fits(binary):
        walk(binary, case)
    fits.__name__ = f"fits_{case.name.replace('-', '_')}"
    return fits


if __name__ == "__main__":
    run([make(c) for c in CASES])
