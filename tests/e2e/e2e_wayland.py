# SPDX-License-Identifier: GPL-3.0-or-later
"""The program on weston. Natively on Wayland every screen comes in front of the backdrop (its
transient child) and stays there whatever the pupil clicks, through every screen to the
program's own end; in a Wayland session with XWayland the program runs on X11; a platform the
user names wins. Input in the walk is real: pointer and keys through the compositor."""

import re
import time

from desktop import check, run
from e2e_scale import blue_showing
from screens import *
from wayland import Weston

MENU_SIZE = (684, 484)
EXERCISE_SIZE = (792, 529)
HOUR_COLUMN = {UUR: "fullHour_frmuur"}


def looks_like(shot, w, kind, tolerance=30):
    spot, colour = PROBES[kind]
    return shot.near(*w.at(*spot), colour, tolerance)


def entry_in_front_natively(binary):
    with Weston(binary) as d:
        d.start_app()
        entry = d.screen(ENTRY_SIZE, timeout=15, name="wayland-native-entry")
        shot = d.shot()
        check(looks_like(shot, entry, ENTRY), f"the entry screen is not in front: {shot.pixel(*entry.at(200, 200))}")
        # Its big button shows whole: the coat of arms' blue and the caption's black.
        check(shot.count(*entry.at(3600, 1080), *entry.at(7455, 4575), (0, 0, 0), 40) > 200,
              "the entry button's caption is not on screen")
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")


def xwayland_is_preferred_and_in_front(binary):
    with Weston(binary, xwayland=True) as d:
        d.start_app(through_xwayland=True)
        # The program chose X11: its windows are XWayland's.
        d.wait(lambda: any((w.width, w.height) == ENTRY_SIZE for w in d.x_windows()), 15, "the entry screen on XWayland")
        d.wait(lambda: len(d.x_windows()) >= 2, 15, "the backdrop on XWayland")

        # weston's own window manager frames and places it: found by its pale-yellow top row. Once
        # the backdrop is up the entry screen is mapped again as its child, so it is looked for.
        def entry_in_front():
            shot = d.shot()
            entry = d.find_top_row(shot, PALE_YELLOW, ENTRY_SIZE[0])
            return entry if entry and looks_like(shot, entry, ENTRY) and shot.near(
                *entry.at(3600 + 300, 1080 + 300), WHITE, 10) else None

        d.wait(entry_in_front, 15, "the entry screen in front through XWayland")
        d.shot("wayland-xwayland-entry")
        # The X server told the program it is XWayland: the entry screen is the backdrop's child,
        # and a dialog rather than a utility window.
        entry = next(w for w in d.x_windows() if (w.width, w.height) == ENTRY_SIZE)
        backdrops = [int(w.wid) for w in d.x_windows() if (w.width, w.height) != ENTRY_SIZE]
        parent = re.search(r"window id # (0x[0-9a-f]+)", d.x_property(entry.wid, "WM_TRANSIENT_FOR"))
        check(parent and int(parent.group(1), 16) in backdrops,
              f"the entry screen is not the backdrop's child: {d.x_property(entry.wid, 'WM_TRANSIENT_FOR')}")
        check("_NET_WM_WINDOW_TYPE_DIALOG" in d.x_property(entry.wid, "_NET_WM_WINDOW_TYPE"),
              f"the entry screen is no dialog: {d.x_property(entry.wid, '_NET_WM_WINDOW_TYPE')}")
        # Some X11 window managers fall over on a utility window that asks to be raised and
        # activated (weston 14's did, taking the whole session with it).
        time.sleep(1.0)
        check(d.procs[-1].poll() is None, f"weston ended under the program\n{d.log()[-1500:]}")
        check(entry_in_front() is not None, "the entry screen did not stay in front through XWayland")
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")


def pixels_of(shot, colour):
    """How many pixels of the whole screenshot have exactly this colour."""
    data = shot.data[:shot.width * shot.height * 3]
    return sum(1 for px in zip(data[0::3], data[1::3], data[2::3]) if px == colour)


def play_to_the_end_through_xwayland(binary):
    """Real keys through the compositor to the program's own end, on X11 through XWayland. Weston
    places these windows itself, so a screen is judged by its own colour on the compositor's
    screenshot: a screen behind the backdrop shows none of it."""
    with Weston(binary, nested=True, xwayland=True) as d:
        d.start_app(through_xwayland=True)

        def showing(size, colour, least):
            return (size in [(w.width, w.height) for w in d.x_windows()]
                    and pixels_of(d.shot(), colour) > least)

        d.wait(lambda: showing(ENTRY_SIZE, PALE_YELLOW, 20000), 15, "the entry screen in front")
        d.key("Return")
        d.wait(lambda: showing(MENU_SIZE, MENU_RED, 20000), 10, "the menu in front")
        # The menu's tab order ends at STOP, five steps from the first activity.
        d.key(*["Tab"] * 5, "space")
        d.wait(lambda: showing(ABOUT_SIZE, ABOUT_GREY, 20000), 10, "the about screen in front")
        d.shot("wayland-xwayland-about")
        d.wait(lambda: d.app.poll() is not None, 30, "the program's end")
        check(d.app.returncode == 0, f"exit status {d.app.returncode}\n{d.app_output()[-2000:]}")
        check(d.procs[-1].poll() is None, f"weston ended under the program\n{d.log()[-1500:]}")
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")


def the_users_platform_wins(binary):
    with Weston(binary, xwayland=True, env={"QT_QPA_PLATFORM": "wayland"}) as d:
        d.start_app(through_xwayland=True)
        entry = d.screen(ENTRY_SIZE, timeout=15)
        check(looks_like(d.shot(), entry, ENTRY), "the entry screen is not in front")
        check(not d.x_windows(), f"QT_QPA_PLATFORM=wayland, yet windows on XWayland: {d.x_windows()}")


def backdrop_spot(d, w):
    """A spot of the backdrop outside the screen's frame (right or below of it)."""
    x, y, width, height = w.frame
    if x + width + 40 < d.size[0]:
        return x + width + 20, min(d.size[1] - 20, y + height // 2)
    return x + width // 2, min(d.size[1] - 10, y + height + 20)


def click_backdrop_and_stay(d, w, kind, size):
    """A click on the backdrop, in its client area and on its menu bar: the screen stays in front."""
    d.click(*backdrop_spot(d, w))
    d.click(30, 32 + TITLE_BAR_AT_1 + 10)  # "OPENEN " on the backdrop's menu bar
    d.key("Escape")
    time.sleep(0.3)
    again = d.screen(size)
    check((again.x, again.y) == (w.x, w.y), f"the screen moved: {w} -> {again}")
    check(looks_like(d.shot(), again, kind), f"{kind!r} is not in front after a click on the backdrop")
    return again


TITLE_BAR_AT_1 = 30  # the backdrop's title bar under weston's 32-pixel panel


def close_box(w):
    x, y, width, _ = w.frame
    return x + width - 16, y + 15


def minimise_box(w):
    x, y, width, _ = w.frame
    return x + width - 62, y + 15


def maximise_box(w):
    x, y, width, _ = w.frame
    return x + width - 39, y + 15


def exercise(d, menu, button, title):
    d.click(*menu.at(*button))
    w = d.screen(EXERCISE_SIZE)
    shot = d.shot(f"wayland-{title.strip().replace(' ', '-')}")
    check(looks_like(shot, w, title), f"{title!r} is not in front")
    w.title = title
    if title == UUR:
        # Real answers through the compositor: read the hand, press its button, a green verdict.
        d.click(*w.at(*START))
        d.wait(lambda: face(d.shot(), w, *answer_rect_top_left(UUR, 1), OFFERED), 10, "the answers")
        _, n = read_hour(d.shot(), w, HOUR_COLUMN[UUR])
        d.click(*w.at(*answer_button(UUR, n)))
        d.wait(lambda: verdict_shows(d.shot(), w), 10, "the verdict")
        shot = d.shot("wayland-uur-right")
        check(shot.near(*w.at(*VERDICT_SPOT[UUR]), GREEN, 40), "the verdict is not green after the right answer")
        w = click_backdrop_and_stay(d, w, title, EXERCISE_SIZE)
        w.title = title
        # Out through the frame's close box: after an answer, the same as End.
        d.click(*close_box(w))
    elif title == LEERUUR:
        # Maximised through its frame, the lesson returns to its own size.
        d.click(*maximise_box(w))
        time.sleep(0.5)
        w = d.screen(EXERCISE_SIZE)
        check(looks_like(d.shot(), w, title), "the lesson is not in front after maximising")
        before = digest(d.shot(), w, 7560, 0, 4215, 6855)
        d.click(*w.at(*START))
        d.wait(lambda: digest(d.shot(), w, 7560, 0, 4215, 6855) != before, 10, "the lesson's next step")
        d.click(*w.at(*END))
    else:
        answer_any(d, w)
        d.click(*w.at(*END))
    menu = d.screen(MENU_SIZE)
    check(not d.find(d.shot(), EXERCISE_SIZE), f"{title!r} still shows beside the menu")
    return menu


def walk_natively_to_the_end(binary):
    with Weston(binary, nested=True) as d:
        d.start_app()
        entry = d.screen(ENTRY_SIZE, timeout=15)
        check(looks_like(d.shot(), entry, ENTRY), "the entry screen is not in front")
        # The entry screen holds the keyboard from the start: Enter presses its button.
        d.key("Return")
        menu = d.screen(MENU_SIZE)
        check(not d.find(d.shot(), ENTRY_SIZE), "the entry screen still shows beside the menu")
        check(looks_like(d.shot("wayland-menu"), menu, MENU), "the menu is not in front")
        menu = click_backdrop_and_stay(d, menu, MENU, MENU_SIZE)

        # Minimised through its frame, the menu comes straight back: no pupil is left alone with the backdrop.
        d.click(*minimise_box(menu))
        time.sleep(0.5)
        menu = d.screen(MENU_SIZE)
        check(looks_like(d.shot(), menu, MENU), "the menu did not come back after minimising")

        # The carousel: a click on the child shows the next one.
        before = digest(d.shot(), menu, 0, 0, 3900, 6500)
        d.click(*menu.at(*CHILDREN[0]))
        d.wait(lambda: digest(d.shot(), menu, 0, 0, 3900, 6500) != before, 10, "the carousel's next child")

        for button, title in ((COMMAND2, UUR), (COMMAND3, UURHALF), (COMMAND4, UURENHALF), (COMMAND1, LEERUUR)):
            menu = exercise(d, menu, button, title)

        d.click(*menu.at(*MENU_STOP))
        about = d.screen(ABOUT_SIZE)
        check(looks_like(d.shot("wayland-about"), about, ABOUT), "the about screen is not in front")
        # The backdrop is enabled again during the farewell; a click on it keeps the about screen in front.
        d.click(*backdrop_spot(d, about))
        time.sleep(0.3)
        check(looks_like(d.shot(), d.screen(ABOUT_SIZE), ABOUT), "the about screen went behind the backdrop")
        start = time.time()
        d.wait(lambda: d.app.poll() is not None, 30, "the program's end")
        check(d.app.returncode == 0, f"exit status {d.app.returncode}\n{d.app_output()[-2000:]}")
        print(f"  the farewell ended the program {time.time() - start:.1f} s after the click on the backdrop")
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")


def scaled_natively(binary):
    """At 150 % natively: the screens in front, and the red hand covering the blue one at twelve."""
    with Weston(binary, nested=True, size=(1920, 1200), env={"QT_SCALE_FACTOR": "1.5"}) as d:
        d.start_app()
        entry = d.screen(ENTRY_SIZE, timeout=15, name="wayland-150-entry")
        check(looks_like(d.shot(), entry, ENTRY), "the entry screen is not in front at 150 %")
        d.key("Return")
        menu = d.screen(MENU_SIZE)
        d.click(*menu.at(*COMMAND1))
        w = d.screen(EXERCISE_SIZE)
        before = digest(d.shot(), w, 7560, 0, 4215, 6855)
        d.click(*w.at(*START))
        d.wait(lambda: digest(d.shot(), w, 7560, 0, 4215, 6855) != before, 10, "the lesson's first step")
        shot = d.shot("wayland-150-leeruur-12")
        bad = blue_showing(shot, w, 3720, 840, 3360)
        check(not bad, f"{len(bad)} pixels of blue beside the red minute hand at 12:00: {bad[:6]}")
        check(shot.near(*w.at(3720, 2000), RED, 10), "no red hand at 12")
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")


if __name__ == "__main__":
    run([entry_in_front_natively, xwayland_is_preferred_and_in_front, play_to_the_end_through_xwayland,
         the_users_platform_wins, walk_natively_to_the_end, scaled_natively])
