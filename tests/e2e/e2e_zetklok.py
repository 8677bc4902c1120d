# SPDX-License-Identifier: GPL-3.0-or-later
"""zet de klok, played as a pupil who does not know the answer: the clock first shows twelve
o'clock, which is never asked, so "klaar" is wrong at once; then the hour hand goes round, an
hour at a time, until "klaar" is right. Once with real pointer drags, once with the keys alone."""

import math
import subprocess
import time

from desktop import Desktop, check, run
from screens import *

VERDER_MENU = "T A K T I K K E N  groep 4"
ZETKLOK = "zet de klok"
CMDZETKLOK = centre_of(4440, 2280, 5295, 495)
START_ZETKLOK = centre_of(6240, 6960, 1335, 855)
KLAAR = centre_of(4080, 7335, 1935, 495)
VERDICT_PROBE = (7680 + 60, 1335 - 45)   # lblles' lower left, where no text stands
GREY = (240, 240, 240)
HOUR_LENGTH, MINUTE_LENGTH = 2640, 3600


def open_zetklok(d):
    usage = subprocess.run([d.binary, "--help"], capture_output=True, text=True).stdout
    check("--verder" in usage, "klokkijken has no --verder option to start the second part")
    d.start_app(["--verder"])
    d.window(size=ENTRY_SIZE)
    time.sleep(0.5)
    d.key("Return")
    menu = d.window(VERDER_MENU)
    d.click(*menu.at(*CMDZETKLOK))
    w = d.window(ZETKLOK)
    d.gone(VERDER_MENU)
    time.sleep(0.3)
    return w


def verdict(d, w, name):
    shot = d.shot(name)
    colour = shot.pixel(*w.at(*VERDICT_PROBE))
    for name, expected in (("green", GREEN), ("red", VERDER_RED), ("grey", GREY)):
        if sum(abs(a - b) for a, b in zip(colour, expected)) < 40:
            return name, shot
    return str(colour), shot


def hour_hand_at(shot, w, hour):
    return hand_shows(shot, w, on_dial(hour * 30, HOUR_LENGTH), BLUE if hour % 12 else RED)


def by_mouse(binary):
    with Desktop(binary) as d:
        w = open_zetklok(d)
        d.click(*w.at(*START_ZETKLOK))
        time.sleep(0.3)
        colour, _ = verdict(d, w, "zetklok-mouse-question")
        check(colour == "grey", f"the question's label is {colour}")
        # The minute hand dragged to the 6 snaps back to the 12 at this level.
        drag(d, w, [on_dial(0, 3300)] + [on_dial(a, 3300) for a in range(20, 181, 20)])
        shot = d.shot("zetklok-mouse-minute-back")
        check(shot.near(*w.at(*on_dial(0, 3300)), RED), "the minute hand did not snap back to the 12")
        d.click(*w.at(*KLAAR))
        colour, _ = verdict(d, w, "zetklok-mouse-wrong")
        check(colour == "red", f"twelve o'clock was judged {colour}")
        for hour in range(1, 13):
            # Take the hour hand at its middle and turn it an hour on, through a few points.
            drag(d, w, [on_dial((hour - 1) * 30 + step, 1500) for step in (0, 8, 16, 24, 30)])
            colour, shot = verdict(d, w, None)
            check(colour == "grey", f"after the drag to {hour} the verdict is still {colour}")
            check(hour_hand_at(shot, w, hour), f"the hour hand is not on {hour}")
            d.click(*w.at(*KLAAR))
            colour, _ = verdict(d, w, f"zetklok-mouse-{hour}")
            if colour == "green":
                break
            check(colour == "red", f"{hour} uur was judged {colour}")
        else:
            raise AssertionError("no hour was judged right")
        # One question, answered wrongly first: the tally says none right, the summary "0 van de 1".
        d.shot("zetklok-mouse-tally")
        d.click(*w.at(*END))
        summary = d.window(SAMENVATTING)
        d.gone(ZETKLOK)
        d.shot("zetklok-mouse-summary")
        d.click(*summary.at(*centre_of(*SAMENVATTING_STOP)))
        d.window(VERDER_MENU)
        d.gone(SAMENVATTING)
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")


def by_keys(binary):
    with Desktop(binary) as d:
        w = open_zetklok(d)
        d.wait_for_active(w)
        # Start holds the focus; after it, the focus goes on to the minute hand, then the hour hand.
        d.key("Return")
        time.sleep(0.3)
        d.key("Tab")
        d.key("Return")
        colour, _ = verdict(d, w, "zetklok-keys-wrong")
        check(colour == "red", f"twelve o'clock was judged {colour}")
        for hour in range(1, 13):
            d.key("Prior")   # Page Up: an hour on
            colour, shot = verdict(d, w, None)
            check(colour == "grey", f"after Page Up to {hour} the verdict is still {colour}")
            check(hour_hand_at(shot, w, hour), f"the hour hand is not on {hour}")
            d.key("Return")
            colour, _ = verdict(d, w, f"zetklok-keys-{hour}")
            if colour == "green":
                break
            check(colour == "red", f"{hour} uur was judged {colour}")
        else:
            raise AssertionError("no hour was judged right")
        # STOP is last in the tab order, one past "klaar".
        d.key("Tab")
        d.key("Tab")
        d.key("Return")
        summary = d.window(SAMENVATTING)
        d.gone(ZETKLOK)
        d.wait_for_active(summary)
        d.key("Return")
        d.window(VERDER_MENU)
        d.gone(SAMENVATTING)
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")


if __name__ == "__main__":
    run([by_mouse, by_keys])
