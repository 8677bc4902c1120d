# SPDX-License-Identifier: GPL-3.0-or-later
"""Both parts worked as an assistive tool works them, through AT-SPI on an accessibility bus of
the walk's own: every button's action (the first one it offers, as a screen reader's command
invokes it) and zet de klok's hands by their value. After each, what a pupil sees must be what a
click or a key gives: the screen that opens, the verdict (its colour on the screen and its
words), the level chosen and lit, the time on the hands."""

import re
import time

# First: it starts this walk again under dbus-run-session, on a bus of its own.
import e2e_atspi  # noqa: F401  # isort: skip
from e2e_atspi import A11Y_ENV, Listener, find_all, pump, the_app, wait_for, window_named
import pyatspi

from desktop import Desktop, check, run
from e2e_verder import (DIGITAL, DIGITAL_PROBE, LES_START, QUIZ_END, QUIZ_START, QUIZZES, VERDICT_PROBE, Quiz,
                        is_colour, judged, named_hour, read_time)
from screens import *  # noqa: F403

GREY = (240, 240, 240)
# zet de klok: its levels (two rows of two), and where its verdict shows no text.
LEVELS = ("hele uren", "halve uren", "kwartieren", "vijf minuten")
ZET_VERDICT = (7680 + 60, 1335 - 45)


def level_rect(index):
    return 7800 + index % 2 * 2040, 2880 + index // 2 * 600


def showing(o):
    try:
        return o.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def pressable(o):
    return o.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX) and showing(o)


def named(root, name, timeout=10):
    """The showing button of this name under root."""
    found = []

    def look():
        found[:] = find_all(root, lambda o: pressable(o) and o.name.strip() == name)
        return len(found) == 1

    wait_for(look, timeout, f"one button {name!r}")
    return found[0]


def at(root, w, point, timeout=10):
    """The showing button under this point (client twips of window w), as a pupil finds it."""
    x, y = w.at(*point)
    found = []

    def look():
        found[:] = []
        for o in find_all(root, pressable):
            e = o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if e.x <= x < e.x + e.width and e.y <= y < e.y + e.height:
                found.append(o)
        return len(found) == 1

    wait_for(look, timeout, f"one button at {point} of {w.title!r}")
    return found[0]


def act(o):
    """Invokes the first action the control offers, as a screen reader's command does."""
    action = o.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check(names and names[0] != "SetFocus", f"{o.name!r} offers no action of its own: {names}")
    action.doAction(0)
    pump(0.1)


def labels(root):
    return [o.name for o in find_all(root, lambda o: o.getRole() == pyatspi.ROLE_LABEL and showing(o))]


def open_by_action(d, app, menu_title, place, title):
    act(named(window_named(app, menu_title), place))
    w = d.window(title)
    d.gone(menu_title)
    return w, window_named(app, title)


def back_by_action(d, app, w, screen, end, menu_title, summary=False):
    """Stop by its action; after answered rounds the summary comes first, and its own Stop goes on."""
    act(at(screen, w, end))
    if summary:
        d.window(SAMENVATTING)
        d.gone(w.title)
        act(named(window_named(app, SAMENVATTING), "Stop"))
        d.window(menu_title)
        d.gone(SAMENVATTING)
        return
    d.window(menu_title)
    d.gone(w.title)


def colour_at(d, w, spot):
    return d.shot().pixel(*w.at(*spot))


def wait_verdict(d, w, spot, right, what, wrong=RED):
    wanted = GREEN if right else wrong
    d.wait(lambda: is_colour(colour_at(d, w, spot), wanted), 5, f"the {'green' if right else 'red'} verdict {what}")


def stop_and_end(d, app, menu_title):
    """STOP on the menu: the about screen, and the program ends by itself."""
    act(named(window_named(app, menu_title), "STOP"))
    d.window(size=ABOUT_SIZE)
    d.gone(menu_title)
    try:
        status = d.app.wait(30)
    except Exception:
        raise AssertionError("the program did not end by itself")
    check(status == 0, f"the program ended with status {status}")
    check(d.sanitizer_report() is None, d.sanitizer_report() or "")


def start_part(d, args, menu_title):
    d.start_app(args)
    d.window(size=ENTRY_SIZE)
    app = the_app(d.app.pid)
    act(named(app, "Klik hier en start !"))
    d.window(menu_title)
    d.gone(size=ENTRY_SIZE)
    return app


def carousel(app, menu_title):
    menu = window_named(app, menu_title)
    places = {"uur", "half uur", "uur en half uur", "alle uren en halve uren", "kwartier", "vijf minuten",
              "zet de klok", "de minutenles", "STOP"}
    child = [o for o in find_all(menu, pressable) if o.name not in places]
    check(len(child) == 1, f"not one child to press on the menu: {[o.name for o in child]}")
    before = child[0].name
    act(child[0])
    wait_for(lambda: [o.name for o in find_all(menu, pressable) if o.name not in places] not in ([], [before]),
             5, f"another child than {before!r}")


def first_part(binary):
    with Desktop(binary, env=A11Y_ENV) as d:
        app = start_part(d, [], MENU)
        carousel(app, MENU)
        for title, place, column, minute_probe in ((UUR, "uur", "fullHour_frmuur", (3720, 400)),
                                                   (UURHALF, "half uur", "half_frmuurhalf", (3720, 7000))):
            w, screen = open_by_action(d, app, MENU, place, title)
            for right in (False, True):
                act(named(screen, "Start"))
                d.wait(lambda: face(d.shot(), w, *answer_rect_top_left(title, 12), OFFERED), 5, "the answers")
                time.sleep(0.2)
                _, n = read_hour(d.shot(), w, column)
                act(at(screen, w, answer_button(title, n if right else n % 12 + 1)))
                wait_verdict(d, w, VERDICT_SPOT[title], right, f"on {title!r}")
                check(d.shot(f"atspi-actions-{title.strip()}-{right}").near(*w.at(*minute_probe), RED) == right,
                      f"{title!r}: the minute hand after a {'right' if right else 'wrong'} answer")
                words = " ".join(labels(screen))
                check(("juist" in words) == right and ("fout" in words) != right, f"{title!r}: the verdict reads {words!r}")
            back_by_action(d, app, w, screen, END, MENU)

        # The mixed exercise: the right kind, then the time; then the wrong kind, judged at once.
        w, screen = open_by_action(d, app, MENU, "uur en half uur", UURENHALF)
        for right in (True, False):
            act(named(screen, "Start"))
            d.wait(lambda: face(d.shot(), w, 7800, 1560, MODE_YELLOW), 5, "the kind buttons")
            time.sleep(0.2)
            column, n = read_hour(d.shot(), w, "fullHour_frmuurenhalf", "half_frmuurenhalf")
            full = column.startswith("full")
            act(named(screen, "uur" if full == right else "half uur"))
            if right:
                d.wait(lambda: face(d.shot(), w, *answer_rect_top_left(UURENHALF, 12), OFFERED), 5, "the answers")
                act(at(screen, w, answer_button(UURENHALF, n)))
            wait_verdict(d, w, VERDICT_SPOT[UURENHALF], right, f"on the mixed exercise at {n}, {'full' if full else 'half'}")
        back_by_action(d, app, w, screen, END, MENU)

        # The lesson: its button takes the next step.
        w, screen = open_by_action(d, app, MENU, "alle uren en halve uren", LEERUUR)
        for step in range(2):
            before = digest(d.shot(), w, 7560, 0, 4215, 6855)
            act(at(screen, w, START))
            d.wait(lambda: digest(d.shot(), w, 7560, 0, 4215, 6855) != before, 5, f"the lesson's step {step + 1}")
        back_by_action(d, app, w, screen, END, MENU)
        stop_and_end(d, app, MENU)


def quiz(d, app, q, right):
    """One question of a quiz of the second part, answered right or with a wrong hour."""
    w, screen = open_by_action(d, app, VERDER_MENU, q.title, q.title)
    for _ in range(6):
        act(at(screen, w, centre_of(*QUIZ_START)))
        d.wait(lambda: face(d.shot(), w, *q.minute_button(60 - q.step)[:2], (255, 255, 0)), 5, "the minute words")
        time.sleep(0.2)
        found = read_time(d.shot(), w)
        if found:
            break
        # Hands too close to tell apart: any answer, and the next question.
        act(at(screen, w, centre_of(*q.minute_button(0))))
        time.sleep(0.3)
        if face(d.shot(), w, *Quiz.hour_button(12)[:2], OFFERED):
            act(at(screen, w, centre_of(*Quiz.hour_button(1))))
        time.sleep(0.3)
    else:
        raise AssertionError(f"{q.title}: the hands could not be read in six questions")
    hour, minute = found
    act(at(screen, w, centre_of(*q.minute_button(minute))))
    d.wait(lambda: face(d.shot(), w, *Quiz.hour_button(12)[:2], OFFERED), 5, "the whole phrases")
    named_as = named_hour(hour, minute)
    act(at(screen, w, centre_of(*Quiz.hour_button(named_as if right else named_as % 12 + 1))))
    judged(d, w, q, right, hour, minute, "atspi")
    back_by_action(d, app, w, screen, centre_of(*QUIZ_END), VERDER_MENU, summary=True)


def zet_de_klok(d, app):
    w, screen = open_by_action(d, app, VERDER_MENU, "zet de klok", ZETKLOK)
    levels = [named(screen, name) for name in LEVELS]

    def chosen():
        return [o.name for o in levels if o.getState().contains(pyatspi.STATE_CHECKED)]

    check(chosen() == ["hele uren"], f"at first the chosen levels are {chosen()}")
    act(levels[2])
    pump(0.5)
    shot = d.shot("atspi-actions-zetklok-level")
    lit = [LEVELS[i] for i in range(4) if face(shot, w, *level_rect(i), MODE_YELLOW)]
    check(lit == ["kwartieren"], f"after the action on 'kwartieren' the lit levels are {lit}")
    check(chosen() == ["kwartieren"], f"after the action on 'kwartieren' the chosen levels are {chosen()}")
    # One group with one chosen: radio buttons, so a reader says which level is chosen.
    roles = [o.getRoleName() for o in levels]
    check(roles == ["radio button"] * 4, f"the levels are {roles}")

    # Start asks; the tip shows the time asked in digits.
    act(named(screen, "Start"))
    question = []
    wait_for(lambda: question.extend(t for t in labels(screen) if t.startswith("zet de klok op")) or question, 5,
             "the question")
    asked = question[0][len("zet de klok op "):]
    act(named(screen, "tip"))
    digits = []
    wait_for(lambda: digits.extend(m for t in labels(screen) for m in re.findall(r"(\d\d) : (\d\d)", t)) or digits, 5,
             "the tip's digits")
    check(is_colour(colour_at(d, w, DIGITAL_PROBE), DIGITAL), "no digital panel after the tip")
    hour, minute = int(digits[0][0]) % 12 or 12, int(digits[0][1])
    check(minute % 15 == 0, f"'kwartieren' asked {hour}:{minute:02}")

    # klaar on twelve o'clock, never asked: wrong.
    act(named(screen, "klaar"))
    wait_verdict(d, w, ZET_VERDICT, False, "on twelve o'clock", VERDER_RED)
    check(any(t.startswith("fout") for t in labels(screen)), f"the wrong verdict reads {labels(screen)}")

    # The hands set by their values, as a reader sets a slider: the clock shows the time asked,
    # the verdict goes, and the hour hand's turn is told once, ending in the words of the time
    # (after the question again, when it is the first turn since the verdict).
    hands = {o.name: o for o in find_all(screen, lambda o: o.getRole() == pyatspi.ROLE_SLIDER)}
    check(set(hands) == {"minuutwijzer", "uurwijzer"}, f"the hands for a reader: {sorted(hands)}")
    hands["minuutwijzer"].queryValue().currentValue = float(minute)
    listener = Listener()
    pump(0.5)
    told = len(listener.told)
    hands["uurwijzer"].queryValue().currentValue = hour % 12 + minute / 60
    wait_for(lambda: len(listener.told) > told, 10, "the hour hand's turn to be told")
    pump(0.5)
    check(len(listener.told) == told + 1 and listener.told[-1].endswith(asked),
          f"the turn was told as {listener.told[told:]}, not once ending in {asked!r}")
    listener.stop()
    d.wait(lambda: read_time(d.shot(), w) == (hour, minute), 5, f"the hands on {hour}:{minute:02}")
    check(is_colour(colour_at(d, w, ZET_VERDICT), GREY), "the verdict stayed after the hands were turned")
    check(abs(hands["minuutwijzer"].queryValue().currentValue - minute) < 1e-6, "the minute hand's value")

    act(named(screen, "klaar"))
    wait_verdict(d, w, ZET_VERDICT, True, f"on {hour}:{minute:02}", VERDER_RED)
    words = " ".join(labels(screen))
    check(f"het is {asked}" in words, f"the right verdict reads {words!r}")
    d.shot("atspi-actions-zetklok-right")
    back_by_action(d, app, w, screen, END, VERDER_MENU, summary=True)


def second_part(binary):
    with Desktop(binary, env=A11Y_ENV) as d:
        app = start_part(d, ["--verder"], VERDER_MENU)
        carousel(app, VERDER_MENU)
        quiz(d, app, QUIZZES[0], True)
        quiz(d, app, QUIZZES[1], False)
        w, screen = open_by_action(d, app, VERDER_MENU, "de minutenles", MINUTENLES)
        act(at(screen, w, centre_of(*LES_START)))
        d.wait(lambda: read_time(d.shot(), w) == (3, 0), 5, "the minute lesson's first step at 3:00")
        back_by_action(d, app, w, screen, END, VERDER_MENU)
        zet_de_klok(d, app)
        stop_and_end(d, app, VERDER_MENU)


if __name__ == "__main__":
    run([first_part, second_part])
