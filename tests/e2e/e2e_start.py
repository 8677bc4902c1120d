# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up: the maximised yellow backdrop with its caption and menu, the entry screen in
front of it, centred and holding the keyboard focus; the menu opens from it, and the
backdrop stays behind whatever the pupil clicks."""

import time

from desktop import Desktop, check, run
from screens import *


def backdrop_and_entry(binary):
    with Desktop(binary) as d:
        d.start_app()
        backdrop = d.window(BACKDROP)
        entry = d.window(size=ENTRY_SIZE)
        time.sleep(1.0)
        shot = d.shot("start")
        check(backdrop.width >= 1000 and backdrop.height >= 680, f"backdrop not maximised: {backdrop}")
        check(shot.near(backdrop.x + 8, backdrop.y + backdrop.height - 8, YELLOW_BACKDROP, 10),
              f"backdrop colour {shot.pixel(backdrop.x + 8, backdrop.y + backdrop.height - 8)}")
        # Centred on the whole screen, frame included (a few pixels for the border).
        entry = d.window(size=ENTRY_SIZE)
        check(abs((entry.x + entry.width / 2) - 512) <= 6 and abs((entry.y + entry.height / 2) - 384) <= 8,
              f"entry screen not centred: {entry}")
        check(d.active_window() == entry.wid, "the entry screen does not hold the focus")
        # Its slogan band is pale yellow, its panel yellow: the screen is in front of the backdrop.
        check(shot.near(*entry.at(200, 200), (255, 255, 192), 10), f"entry frame colour {shot.pixel(*entry.at(200, 200))}")
        d.key("Return")
        menu = d.window(MENU)
        d.gone(size=ENTRY_SIZE)
        d.shot("menu")
        # The backdrop, now disabled, is clicked: the menu stays in front and usable.
        d.click(backdrop.x + 8, backdrop.y + backdrop.height - 8)
        d.click(backdrop.x + 30, backdrop.y + 10)  # where "OPENEN " is
        time.sleep(0.5)
        shot = d.shot("menu-after-backdrop-click")
        menu = d.window(MENU)
        check(shot.near(*menu.at(*MENU_STOP), (128, 0, 0), 40) or shot.near(*menu.at(200, 6600), (128, 0, 0), 40),
              "the menu's STOP button is not visible after clicking the backdrop")
        d.click(*menu.at(*COMMAND2))
        d.window(UUR)
        d.gone(MENU)
        d.expect_alive()
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")


def basis_menu_item_opens_the_menu(binary):
    with Desktop(binary) as d:
        d.start_app()
        backdrop = d.window(BACKDROP)
        d.window(size=ENTRY_SIZE)
        time.sleep(0.5)
        # "OPENEN " has no access key: the pupil clicks it, then "Basis" (access key B).
        d.click(backdrop.x + 30, backdrop.y + 8)
        time.sleep(0.5)
        d.key("b")
        d.window(MENU)
        d.gone(size=ENTRY_SIZE)
        check(backdrop.wid in [w.wid for w in d.windows()], "the backdrop disappeared")


def closing_the_backdrop_while_enabled_ends_cleanly(binary):
    with Desktop(binary) as d:
        d.start_app()
        backdrop = d.window(BACKDROP)
        d.window(size=ENTRY_SIZE)
        d.close_window(backdrop)
        d.app.wait(20)
        check(d.app.returncode == 0, f"exit status {d.app.returncode}")
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")


if __name__ == "__main__":
    run([backdrop_and_entry, basis_menu_item_opens_the_menu, closing_the_backdrop_while_enabled_ends_cleanly])
