# SPDX-License-Identifier: GPL-3.0-or-later
"""The four activities played with real clicks: read the blue hand off the screen,
answer, and see the verdict a pupil sees."""

import time

from desktop import Desktop, check, run
from screens import *


def open_menu(d):
    d.start_app()
    d.window(size=ENTRY_SIZE)
    time.sleep(0.5)
    d.key("Return")
    return d.window(MENU)


def verdict(shot, w, label_left, label_bottom):
    """The colour of the verdict label, sampled at its lower left where no text stands."""
    return shot.pixel(*w.at(label_left + 60, label_bottom - 45))


def play_single(d, menu, button, title, column, minute_probe, label):
    d.click(*menu.at(*button))
    w = d.window(title)
    d.gone(MENU)
    for right in (True, False):
        d.click(*w.at(*START))
        time.sleep(0.4)
        shot = d.shot(f"{title.strip()}-question")
        _, n = read_hour(shot, w, column)
        answer = n if right else n % 12 + 1
        d.click(*w.at(*answer_button(title, answer)))
        time.sleep(0.4)
        shot = d.shot(f"{title.strip()}-{'right' if right else 'wrong'}")
        colour = verdict(shot, w, *label)
        if right:
            check(shot.near(*w.at(*minute_probe), RED), f"{title}: no red minute hand after the right answer {n}")
            check(sum(abs(a - b) for a, b in zip(colour, GREEN)) < 40, f"{title}: verdict {colour} is not green")
        else:
            check(not shot.near(*w.at(*minute_probe), RED), f"{title}: a minute hand after a wrong answer")
            check(sum(abs(a - b) for a, b in zip(colour, RED)) < 40, f"{title}: verdict {colour} is not red")
    d.click(*w.at(*END))
    menu = d.window(MENU)
    d.gone(title)
    return menu


def full_and_half_hours(binary):
    with Desktop(binary) as d:
        menu = open_menu(d)
        # The minute hand is probed beyond the hour hand's reach: (3720, 400) on 12, (3720, 7000) on 6.
        menu = play_single(d, menu, COMMAND2, UUR, "fullHour_frmuur", (3720, 400), (7560, 975))
        menu = play_single(d, menu, COMMAND3, UURHALF, "half_frmuurhalf", (3720, 7000), (7560, 1215))
        d.expect_alive()
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")


def mixed_question(binary):
    with Desktop(binary) as d:
        menu = open_menu(d)
        d.click(*menu.at(*COMMAND4))
        w = d.window(UURENHALF)
        for attempt in range(2):
            d.click(*w.at(*START_UURENHALF))
            time.sleep(0.4)
            shot = d.shot("mixed-question")
            column, n = read_hour(shot, w, "fullHour_frmuurenhalf", "half_frmuurenhalf")
            full = column.startswith("full")
            check(not shot.near(*w.at(3720, 400), RED) and not shot.near(*w.at(3720, 7000), RED),
                  "the minute hand shows while the pupil answers")
            d.click(*w.at(*(KIESUUR if full else KIESHALF)))
            time.sleep(0.3)
            d.click(*w.at(*answer_button(UURENHALF, n)))
            time.sleep(0.4)
            shot = d.shot("mixed-right")
            colour = verdict(shot, w, 7680, 975)
            check(sum(abs(a - b) for a, b in zip(colour, GREEN)) < 40, f"mixed: verdict {colour} is not green")
            check(shot.near(*w.at(*((3720, 400) if full else (3720, 7000))), RED), "mixed: no minute hand")
        d.click(*w.at(*END))
        d.window(MENU)
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")


def lesson_all_positions(binary):
    with Desktop(binary) as d:
        menu = open_menu(d)
        d.click(*menu.at(*COMMAND1))
        w = d.window(LEERUUR)
        full, half = TABLES["fullHour_frmleeruur"], TABLES["half_frmleeruur"]
        for step in range(1, 26):
            d.click(*w.at(*START))
            time.sleep(0.15)
            row = (step - 1) % 24 + 1
            k = (row + 1) // 2
            tip = full[(k - 1 + 11) % 12] if row % 2 else half[k - 1]
            shot = d.shot("lesson-%02d" % step if step in (1, 2, 24) else None)
            # At twelve o'clock the longer red minute hand covers the blue one.
            colour = RED if row == 1 else BLUE
            check(hand_shows(shot, w, tip, colour), f"lesson step {step}: the hour hand is not on row {row}'s tip {tip}")
            minute_probe = (3720, 400) if row % 2 else (3720, 7000)
            check(shot.near(*w.at(*minute_probe), RED), f"lesson step {step}: minute hand not where row {row} puts it")
        d.click(*w.at(*END))
        d.window(MENU)
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")


if __name__ == "__main__":
    run([full_and_half_hours, mixed_question, lesson_all_positions])
