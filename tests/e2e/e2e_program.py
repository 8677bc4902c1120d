# SPDX-License-Identifier: GPL-3.0-or-later
"""The whole program from its entry screen to its own end, with real input: the menu's
carousel, every activity and back, then STOP and the farewell that ends the program."""

import hashlib
import time

from desktop import Desktop, check, run
from screens import *


def left_half(shot, menu):
    """A fingerprint of the carousel area of the menu, above STOP (whose focus ring comes and goes
    with keys and clicks)."""
    x0, y0 = menu.at(0, 0)
    x1, y1 = menu.at(3900, 6465)
    rows = [shot.data[((y * shot.width) + x0) * 3:((y * shot.width) + x1) * 3] for y in range(y0, y1, 3)]
    return hashlib.sha1(b"".join(rows)).hexdigest()


# Where each child stands, so a click lands on the visible one (its own spot, its own size).
CHILDREN = [centre_of(120, 0, 3000, 6465), centre_of(240, 1920, 3180, 4125), centre_of(480, 480, 2250, 5820),
            centre_of(0, 1920, 3750, 4155), centre_of(720, 1200, 1500, 4785), centre_of(120, 120, 3405, 6000)]


def whole_program(binary):
    with Desktop(binary) as d:
        d.start_app()
        d.window(BACKDROP)
        d.window(size=ENTRY_SIZE)
        time.sleep(0.8)
        d.shot("program-entry")
        d.key("Return")
        menu = d.window(MENU)
        time.sleep(0.5)

        # The carousel: six clicks on the visible child show six different pictures and come back.
        seen = [left_half(d.shot("program-carousel-0"), menu)]
        for i in range(6):
            d.click(*menu.at(*CHILDREN[i]))
            time.sleep(0.3)
            seen.append(left_half(d.shot(f"program-carousel-{i + 1}"), menu))
        check(len(set(seen[:6])) == 6, "the carousel did not show six different children")
        check(seen[6] == seen[0], "six clicks did not bring the first child back")
        d.click(*menu.at(*CHILDREN[0]))  # on to the second child, which must survive a visit
        time.sleep(0.3)
        second = left_half(d.shot(), menu)

        # Every activity and back; the exercises need one answer before End shows.
        for button, title, start in ((COMMAND2, UUR, START), (COMMAND3, UURHALF, START),
                                     (COMMAND4, UURENHALF, START_UURENHALF), (COMMAND1, LEERUUR, START)):
            d.click(*menu.at(*button))
            w = d.window(title)
            d.gone(MENU)
            time.sleep(0.3)
            d.shot("program-" + title.strip().replace(" ", "-"))
            d.click(*w.at(*start))
            time.sleep(0.3)
            if title == UURENHALF:
                d.click(*w.at(*KIESUUR))  # right or wrong kind, either ends with Start and End
                time.sleep(0.3)
                shot = d.shot()
                if not shot.near(*w.at(*END), (128, 0, 0), 60):
                    d.click(*w.at(*answer_button(UURENHALF, 1)))
            elif title != LEERUUR:
                d.click(*w.at(*answer_button(title, 1)))
            time.sleep(0.3)
            d.click(*w.at(*END))
            menu = d.window(MENU)
            d.gone(title)
        time.sleep(0.3)
        check(left_half(d.shot(), menu) == second, "the carousel lost its child during the visits")

        # STOP: the farewell, then the program ends by itself with status 0.
        d.click(*menu.at(*MENU_STOP))
        clicked = time.time()
        about = d.window(size=ABOUT_SIZE)
        d.gone(MENU)
        time.sleep(2)
        d.shot("program-about")
        d.app.wait(30)
        took = time.time() - clicked
        check(d.app.returncode == 0, f"exit status {d.app.returncode}")
        check(10.8 <= took <= 14.0, f"the farewell took {took:.2f} s")
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")
        print(f"  farewell: {took:.2f} s from the STOP click to the end; about screen {about}")


if __name__ == "__main__":
    run([whole_program])
