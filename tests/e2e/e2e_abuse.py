# SPDX-License-Identifier: GPL-3.0-or-later
"""The window manager against the screens: in every state of the program the screen on show
is closed through its frame, Alt+F4 is pressed, the backdrop is clicked and Escape is pressed.
Afterwards a screen is still on show in front of the backdrop and answers a click; a frame
close does exactly what the screen's own way out does where it has one, and nothing elsewhere."""

import time

from desktop import TWIPS, Desktop, check, run
from screens import *

# A refused close shows no effect; this is how long one is given to show one anyway.
SETTLE = 0.4
# Between the exercises' End and Start buttons, below the dial: no control there.
QUIET_SPOT = (3000, 7500)


def click_backdrop(d, backdrop, menu_bar=False):
    d.click(backdrop.x + 8, backdrop.y + backdrop.height - 8)
    if menu_bar:
        d.click(backdrop.x + 30, backdrop.y + 10)  # "OPENEN ", dead while the backdrop is disabled


def still_in_front(d, w, what):
    """The same screen, and only it, is on show, and a pixel of it shows on the screen."""
    screen = the_screen(d)
    check(screen.wid == w.wid, f"{what}: {screen} is on show instead of {w}")
    shot = d.shot()
    check(in_front(shot, screen), f"{what}: {screen} is not in front of the backdrop "
                                  f"(probe {shot.pixel(*screen.at(*PROBES[kind_of(screen)][0]))})")
    return screen


def client_digest(d, w):
    return digest(d.shot(), w, 0, 0, w.width * TWIPS / w.scale, w.height * TWIPS / w.scale)


def nothing_closes(d, w, backdrop, what, menu_bar=True):
    """Frame close, Escape and Alt+F4 are refused and change nothing on the screen; a click on
    the backdrop and Escape leave it in front."""
    d.wait_for_active(w)
    before = client_digest(d, w)
    d.close_window(w)
    d.key("Escape")
    time.sleep(SETTLE)
    d.expect_alive()
    w = still_in_front(d, w, f"{what} after a frame close and Escape")
    d.wait_for_active(w)  # Alt+F4 must reach the screen, not the backdrop
    d.key("alt+F4")
    time.sleep(SETTLE)
    d.expect_alive()
    w = still_in_front(d, w, f"{what} after Alt+F4")
    check(client_digest(d, w) == before, f"{what}: a refused close changed the screen")
    backdrop_and_escape(d, w, backdrop, what, menu_bar=menu_bar)
    return w


def backdrop_and_escape(d, w, backdrop, what, menu_bar=True):
    click_backdrop(d, backdrop, menu_bar=menu_bar)
    d.key("Escape")
    time.sleep(SETTLE)
    d.expect_alive()
    return still_in_front(d, w, f"{what} after a click on the backdrop and Escape")


def frame_close_ends(d, w, how, what):
    """The frame close is the screen's End: the menu comes back in front, the screen goes."""
    if how == "close box":
        d.close_window(w)
    else:
        if d.active_window() != w.wid:
            d.click(*w.at(*QUIET_SPOT))  # the pupil comes back to the screen first
        d.wait_for_active(w)
        d.key("alt+F4")
    menu = d.window(MENU)
    d.gone(w.title)
    d.expect_alive()
    return still_in_front(d, menu, f"the menu after {how} on {what}")


def open_activity(d, menu, button, title):
    d.click(*menu.at(*button))
    w = d.window(title)
    d.gone(MENU)
    return still_in_front(d, w, f"{title!r} opened")


def single_exercise(d, menu, backdrop, button, title):
    """Idle, asking and after the verdict; the close box and Alt+F4 each act as End once answered."""
    w = open_activity(d, menu, button, title)
    w = nothing_closes(d, w, backdrop, f"{title!r} idle")
    poke(d, w)  # Start: the answers come up
    w = nothing_closes(d, w, backdrop, f"{title!r} asking")
    poke(d, w)  # an answer: the verdict
    backdrop_and_escape(d, w, backdrop, f"{title!r} after the verdict")
    menu = frame_close_ends(d, w, "close box", f"{title!r} after the verdict")

    # End cleared the verdict and hid itself: idle again on the next visit, where a close is refused.
    w = open_activity(d, menu, button, title)
    check(not verdict_shows(d.shot(), w), f"{title!r}: the close box left the verdict standing")
    w = nothing_closes(d, w, backdrop, f"{title!r} idle on its second visit")
    answer_any(d, w)
    return frame_close_ends(d, w, "Alt+F4", f"{title!r} after the verdict")


def mixed_exercise(d, menu, backdrop):
    w = open_activity(d, menu, COMMAND4, UURENHALF)
    w = nothing_closes(d, w, backdrop, "mixed idle")
    poke(d, w)  # Start: the mode buttons
    w = nothing_closes(d, w, backdrop, "mixed with the mode buttons up")
    poke(d, w)  # "uur": the hour answers, or the wrong-kind verdict
    if face(d.shot(), w, *answer_rect_top_left(UURENHALF, 1), OFFERED):
        w = nothing_closes(d, w, backdrop, "mixed with the answers up")
        poke(d, w)
    check(verdict_shows(d.shot(), w), "mixed: no verdict after answering")
    backdrop_and_escape(d, w, backdrop, "mixed after the verdict")
    menu = frame_close_ends(d, w, "close box", "mixed after the verdict")

    # As in the other exercises End hides itself, so on the next visit a close is refused again.
    w = open_activity(d, menu, COMMAND4, UURENHALF)
    w = nothing_closes(d, w, backdrop, "mixed idle on its second visit")
    answer_any(d, w)
    return frame_close_ends(d, w, "Alt+F4", "mixed after the verdict")


def lesson(d, menu, backdrop):
    w = open_activity(d, menu, COMMAND1, LEERUUR)
    empty = digest(d.shot(), w, 7560, 0, 4215, 6855)
    d.wait_for_active(w)
    d.key("Escape")
    time.sleep(SETTLE)
    still_in_front(d, w, "the lesson after Escape")
    backdrop_and_escape(d, w, backdrop, "the lesson")
    menu = frame_close_ends(d, w, "close box", "the lesson at rest")

    w = open_activity(d, menu, COMMAND1, LEERUUR)
    poke(d, w)  # a step
    poke(d, w)  # and the next
    menu = frame_close_ends(d, w, "Alt+F4", "the lesson at its second step")
    w = open_activity(d, menu, COMMAND1, LEERUUR)
    check(digest(d.shot(), w, 7560, 0, 4215, 6855) == empty, "the lesson's End by Alt+F4 left its texts standing")
    d.click(*w.at(*END))
    menu = d.window(MENU)
    d.gone(LEERUUR)
    return menu


def entry_menu_and_activities(binary):
    with Desktop(binary) as d:
        d.start_app()
        backdrop = d.window(BACKDROP)
        entry = d.window(size=ENTRY_SIZE)
        # The backdrop is enabled here, so its own close would end the program: Alt+F4 only
        # while the entry screen holds the focus, and its menu is left alone.
        entry = nothing_closes(d, entry, backdrop, "the entry screen", menu_bar=False)
        menu = poke(d, entry)

        # The menu's frame close is STOP (walks below); Escape and the backdrop do nothing.
        d.wait_for_active(menu)
        before = client_digest(d, menu)
        d.key("Escape")
        time.sleep(SETTLE)
        check(client_digest(d, menu) == before, "Escape changed the menu")
        backdrop_and_escape(d, menu, backdrop, "the menu")
        left = digest(d.shot(), menu, 0, 0, 3900, 7000)
        d.click(*menu.at(*CHILDREN[0]))
        d.wait(lambda: digest(d.shot(), menu, 0, 0, 3900, 7000) != left, 10, "the carousel's next child")

        menu = single_exercise(d, menu, backdrop, COMMAND2, UUR)
        menu = single_exercise(d, menu, backdrop, COMMAND3, UURHALF)
        menu = mixed_exercise(d, menu, backdrop)
        menu = lesson(d, menu, backdrop)
        poke(d, menu)
        d.expect_alive()
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")


def farewell_ends(d, since, what):
    d.app.wait(30)
    took = time.time() - since
    check(d.app.returncode == 0, f"{what}: exit status {d.app.returncode}")
    check(10.8 <= took <= 14.0, f"{what}: the farewell took {took:.2f} s")
    check(d.sanitizer_report() is None, d.sanitizer_report() or "")
    print(f"  {what}: ended {took:.2f} s after STOP")


def menu_close_box_is_stop_and_the_farewell_holds(binary):
    with Desktop(binary) as d:
        d.start_app()
        backdrop = d.window(BACKDROP)
        d.window(size=ENTRY_SIZE)
        d.key("Return")
        menu = d.window(MENU)
        d.wait_for_active(menu)
        d.close_window(menu)
        stopped = time.time()
        about = d.window(size=ABOUT_SIZE)
        d.gone(MENU)
        about = still_in_front(d, about, "the about screen")
        d.wait_for_active(about)

        # Nothing shortens the farewell: no frame close, no Alt+F4, no Escape.
        d.close_window(about)
        d.key("Escape")
        d.wait_for_active(about)
        d.key("alt+F4")
        time.sleep(SETTLE)
        d.expect_alive()
        about = still_in_front(d, about, "the about screen after a frame close, Escape and Alt+F4")
        # The backdrop is enabled again: a click makes it active, and the about screen stays in front.
        about = backdrop_and_escape(d, about, backdrop, "the about screen", menu_bar=False)
        poke(d, about)
        d.shot("abuse-about")
        farewell_ends(d, stopped, "frame-closed menu")


def menu_alt_f4_is_stop(binary):
    with Desktop(binary) as d:
        d.start_app()
        d.window(size=ENTRY_SIZE)
        d.key("Return")
        menu = d.window(MENU)
        d.click(*menu.at(*CHILDREN[0]))  # the pupil was busy in the menu; the focus is on it
        d.wait_for_active(menu)
        d.key("alt+F4")
        stopped = time.time()
        about = d.window(size=ABOUT_SIZE)
        d.gone(MENU)
        still_in_front(d, about, "the about screen after Alt+F4 on the menu")
        farewell_ends(d, stopped, "Alt+F4 on the menu")


if __name__ == "__main__":
    run([entry_menu_and_activities, menu_close_box_is_stop_and_the_farewell_holds, menu_alt_f4_is_stop])
