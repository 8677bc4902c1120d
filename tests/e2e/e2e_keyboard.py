# SPDX-License-Identifier: GPL-3.0-or-later
"""The whole program played with real keys alone, as a pupil who cannot use a mouse plays it:
entry, menu, every activity answered right and wrong, the lesson, STOP and the program's own
end. Screenshots judge the focus ring: on the focused button while keys are used, nowhere for a
pupil who only clicks. The backdrop's menu bar keeps the keys every desktop menu bar has."""

import time
from dataclasses import dataclass

from desktop import Desktop, Failure, check, run
from screens import *

BLACK = (0, 0, 0)

# Buttons as left, top, width, height in twips.
ENTRY_BUTTON = (3600, 1080, 3855, 3495)
MENU_BUTTONS = {"Command2": (4440, 840, 5295, 495), "Command3": (4440, 1560, 5295, 495),
                "Command4": (4440, 2280, 5295, 495), "Command1": (4440, 4800, 5295, 495),
                "cmdeinde": MENU_STOP_RECT}
START_RECT = (6120, 6960, 1335, 855)
START_RECT_UURENHALF = (6240, 6960, 1335, 855)
END_RECT = (720, 6960, 1335, 855)
KIESUUR_RECT = (7800, 1560, 1575, 495)
KIESHALF_RECT = (10200, 1560, 1575, 495)


def answer_rect(title, n):
    return (*answer_rect_top_left(title, n), 1575, 375)


def _ring_inward(shot, points):
    """Two black pixels, then two white ones, going inward from a button's edge."""
    for i in range(len(points) - 3):
        if all(shot.near(*points[i + k], BLACK, 30) for k in (0, 1)) and \
           all(shot.near(*points[i + k], WHITE, 30) for k in (2, 3)):
            return True
    return False


def ring(shot, w, rect):
    """True when the button at this twips rectangle wears the focus ring on its top and left edges
    (its bottom and right bevel are black anyway, so those tell nothing)."""
    left, top, width, height = rect
    x0, y0 = w.at(left, top)
    x1, y1 = w.at(left + width, top + height)
    mx, my = (x0 + x1) // 2, (y0 + y1) // 2
    top_edge = [(mx, y) for y in range(y0 - 1, y0 + 7)]
    left_edge = [(x, my) for x in range(x0 - 1, x0 + 7)]
    return _ring_inward(shot, top_edge) and _ring_inward(shot, left_edge)


def expect_ring(d, w, rect, what, others=()):
    """Waits until the ring shows on this button and on none of the others."""
    def seen():
        shot = d.shot()
        return ring(shot, w, rect) and not any(ring(shot, w, o) for o in others)
    d.wait(seen, 5, f"the focus ring on {what}")


def verdict_colour(shot, w, label_left, label_bottom):
    return shot.pixel(*w.at(label_left + 60, label_bottom - 45))


def is_colour(colour, wanted):
    return sum(abs(a - b) for a, b in zip(colour, wanted)) < 40


def wait_verdict(d, w, label, wanted, what):
    d.wait(lambda: is_colour(verdict_colour(d.shot(), w, *label), wanted), 5, what)


def wait_offered(d, w, title, n=1):
    d.wait(lambda: face(d.shot(), w, *answer_rect_top_left(title, n), OFFERED), 5, f"the answers on {title!r}")


def read_question(d, w, *columns):
    time.sleep(0.3)
    return read_hour(d.shot(), w, *columns)


@dataclass
class Activity:
    """What tells the activities apart for a keyboard walk; the lesson asks nothing (no columns)."""
    name: str                # in the screenshots' names
    title: str
    menu_button: str
    start: tuple             # Start's twips rectangle
    columns: tuple = ()      # the hand tables a question is read from
    first: dict = None       # the first shown answer in tab order, by column
    verdict: tuple = None    # the verdict label's lower left in twips
    press: str = "Return"    # the key that presses the chosen answer
    modes: bool = False      # the kind of hour is chosen first, on the mode buttons
    # After the verdict the tab order brings the focus to Start, or to End first.
    focus_after: str = "Start"


ACTIVITIES = (
    # Start holds the focus; Tab reaches the answers at 4, the arrows walk the column.
    Activity("uur", UUR, "Command2", START_RECT, ("fullHour_frmuur",), {"fullHour_frmuur": 4}, (7560, 975)),
    # The answers come first in tab order (End is hidden, so Tab wraps to "half 12"); Space presses.
    Activity("uurhalf", UURHALF, "Command3", START_RECT, ("half_frmuurhalf",), {"half_frmuurhalf": 12},
             (7560, 1215), press="space"),
    # Start gives the focus to "half uur" of the mode buttons, the chosen mode to the first answer
    # on show; after the answer the tab order brings the focus to End first.
    Activity("uurenhalf", UURENHALF, "Command4", START_RECT_UURENHALF, ("fullHour_frmuurenhalf", "half_frmuurenhalf"),
             {"fullHour_frmuurenhalf": 12, "half_frmuurenhalf": 4}, (7680, 975), modes=True, focus_after="End"),
    Activity("lesson", LEERUUR, "Command1", START_RECT),
)


def answer_by_keys(d, w, a, right):
    """Start, then the right or a wrong answer reached and pressed by keys alone, up to the verdict."""
    d.key("Return")
    if a.modes:
        d.wait(lambda: face(d.shot(), w, 7800, 1560, MODE_YELLOW), 5, "the mode buttons")
        expect_ring(d, w, KIESHALF_RECT, "the mode button 'half uur'", [KIESUUR_RECT])
        d.shot(f"keyboard-{a.name}-modes")
    column, n = read_question(d, w, *a.columns)
    if a.modes:
        if column.startswith("full"):
            d.key("Left")
            expect_ring(d, w, KIESUUR_RECT, "the mode button 'uur'", [KIESHALF_RECT])
        d.key("Return")
    wait_offered(d, w, a.title)
    if not a.modes:
        d.key("Tab")
    first = a.first[column]
    expect_ring(d, w, answer_rect(a.title, first), "the first answer in tab order", [a.start])
    answer = n if right else n % 12 + 1
    walk_column(d, first, answer)
    expect_ring(d, w, answer_rect(a.title, answer), f"answer {answer}", [a.start])
    d.shot(f"keyboard-{a.name}-{'right' if right else 'wrong'}-chosen")
    d.key(a.press)
    wait_verdict(d, w, a.verdict, GREEN if right else RED, f"the {'green' if right else 'red'} verdict")


def play(d, a):
    """One activity from its menu button back to the menu, by keys alone."""
    d.key("Return")
    w = d.window(a.title)
    d.gone(MENU)
    expect_ring(d, w, a.start, f"Start of {a.title!r}")
    if a.columns:
        for right in (True, False):
            answer_by_keys(d, w, a, right)
            if a.focus_after == "Start":
                # Start stays visible, so the tab order takes the focus there.
                expect_ring(d, w, a.start, "Start after the answer")
            else:
                expect_ring(d, w, END_RECT, "End after the answer", [a.start])
                d.shot(f"keyboard-{a.name}-{'right' if right else 'wrong'}")
                if right:
                    d.key("Tab")  # on to Start for the next question
                    expect_ring(d, w, a.start, "Start after Tab", [END_RECT])
    else:
        seen = set()
        for step in range(3):
            d.key("Return")
            time.sleep(0.3)
            shot = d.shot(f"keyboard-{a.name}-{step + 1}")
            seen.add(digest(shot, w, 7560, 0, 4335, 2000))
        check(len(seen) == 3, "the lesson's sentences did not change with each step")
    if a.focus_after == "Start":
        d.key("Tab")  # no answers show: End is next
        expect_ring(d, w, END_RECT, f"End of {a.title!r}", [a.start])
    d.key("Return")  # End holds the focus
    menu = d.window(MENU)
    d.gone(a.title)
    return menu


def keyboard_only(binary):
    with Desktop(binary) as d:
        d.start_app()
        entry = d.window(size=ENTRY_SIZE)
        time.sleep(0.5)
        # No key pressed yet: no ring, although the button holds the focus.
        check(not ring(d.shot("keyboard-entry-before"), entry, ENTRY_BUTTON), "a focus ring before any key")
        d.key("Tab")  # the only control that takes the focus keeps it, and now shows it
        expect_ring(d, entry, ENTRY_BUTTON, "the entry button")
        d.shot("keyboard-entry")
        d.key("Return")
        menu = d.window(MENU)
        d.gone(size=ENTRY_SIZE)
        rects = MENU_BUTTONS

        def on(name):
            expect_ring(d, menu, rects[name], name, [r for k, r in rects.items() if k != name])

        on("cmdeinde")  # STOP holds the focus when the menu opens
        d.shot("keyboard-menu-stop")
        d.key("Tab")
        on("Command4")  # tab index 1
        d.key("Tab")
        on("Command3")
        d.key("shift+Tab")
        on("Command4")
        d.key("Down")
        on("Command1")
        d.key("Down")
        on("cmdeinde")
        d.key("Up")
        on("Command1")
        # An arrow moves the same way whatever modifier is held; it never steps in tab order
        # (which would lead from here to "uur", and from "uur en half uur" to "half uur").
        d.key("ctrl+Up")
        on("Command4")
        d.key("shift+Down")
        on("Command1")
        for name in ("Command4", "Command3", "Command2"):
            d.key("Up")
            on(name)
        d.shot("keyboard-menu-uur")
        # Each activity's button takes the focus again on the way back; Down leads to the next.
        for a in ACTIVITIES:
            on(a.menu_button)
            menu = play(d, a)
            on(a.menu_button)
            d.key("Down")
        on("cmdeinde")
        d.key("Return")
        d.window(size=ABOUT_SIZE)
        try:
            status = d.app.wait(30)
        except Exception:
            raise Failure("the program did not end by itself after STOP")
        check(status == 0, f"the program ended with status {status}")
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")


def mouse_sees_no_ring(binary):
    """A pupil who only clicks sees no ring, though the buttons hold the focus; a key brings it,
    the next click takes it away again."""
    with Desktop(binary) as d:
        d.start_app()
        entry = d.window(size=ENTRY_SIZE)
        time.sleep(0.5)
        d.click(*entry.at(*KOMBINNEN))
        menu = d.window(MENU)
        time.sleep(0.5)
        shot = d.shot("mouse-menu")
        check(not any(ring(shot, menu, r) for r in MENU_BUTTONS.values()), "a focus ring on the menu for a mouse user")
        d.click(*menu.at(*COMMAND2))
        w = d.window(UUR)
        d.click(*w.at(*START))
        wait_offered(d, w, UUR)
        d.click(*w.at(*answer_button(UUR, 1)))
        d.wait(lambda: verdict_shows(d.shot(), w), 5, "a verdict")
        time.sleep(0.3)
        shot = d.shot("mouse-uur-answered")
        check(not any(ring(shot, w, r) for r in (START_RECT, END_RECT)), "a focus ring after a clicked answer")
        d.key("Tab")  # Start -> End
        expect_ring(d, w, END_RECT, "End after a key", [START_RECT])
        d.click(*w.at(*START))
        wait_offered(d, w, UUR)
        time.sleep(0.3)
        shot = d.shot("mouse-uur-clicked-again")
        check(not any(ring(shot, w, r) for r in (START_RECT, END_RECT)), "the ring stayed after a click")
        d.expect_alive()
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")


def backdrop_menu_open(d, backdrop):
    """The backdrop's menu is open: a window of the program's drops from its menu bar."""
    return any(w.wid != backdrop.wid and abs(w.x - backdrop.x) < 40 and 0 < w.y - backdrop.y < 60 and w.height < 200
               for w in d.windows())


def menu_bar_keys(binary):
    """On the backdrop, Alt gives the menu bar the focus on "OPENEN "; Down opens its menu and
    Escape closes it; Down and Return on "&Basis" open the exercise menu, as the item's click does."""
    with Desktop(binary) as d:
        d.start_app()
        d.window(size=ENTRY_SIZE)
        backdrop = d.window(BACKDROP)
        time.sleep(1.0)
        spot = (backdrop.x + 20, backdrop.y + backdrop.height - 20)  # beside the entry screen
        d.click(*spot)
        if d.active_window() != backdrop.wid:
            time.sleep(1.0)
            d.click(*spot)
        d.wait_for_active(backdrop)
        for attempt in ("first", "again after Escape"):
            d.key("alt")
            d.key("Down")
            try:
                d.wait(lambda: backdrop_menu_open(d, backdrop), 5, "the menu")
            except Failure:
                raise Failure(f"Alt, then Down did not open the backdrop's menu ({attempt})")
            d.shot("keyboard-backdrop-menu")
            d.key("Escape")
            d.key("Escape")  # the first closes the menu, the second leaves the menu bar
            d.wait(lambda: not backdrop_menu_open(d, backdrop), 5, "the menu to close")
        d.key("alt")
        d.key("Down")
        d.wait(lambda: backdrop_menu_open(d, backdrop), 5, "the menu")
        d.key("Down")  # the menu's one item, "&Basis", stays chosen
        d.key("Return")
        d.window(MENU)
        d.gone(size=ENTRY_SIZE)
        d.expect_alive()
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")


if __name__ == "__main__":
    run([keyboard_only, mouse_sees_no_ring, menu_bar_keys])
