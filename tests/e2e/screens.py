"""What the walks know of the screens: titles, sizes and the spots a pupil clicks, in
twips as the layouts give them; the hand tables are read from the program's own header."""

import math
import os
import re

from desktop import Failure, check

BACKDROP = " Alle kinderen moeten alle kansen krijgen."
MENU = "T A K T I K K E N  eerste leerjaar"
UUR = "juist uur"
UURHALF = "half uur "
UURENHALF = "uur en half uur"
LEERUUR = "Leer de uurwijzer"
ENTRY_SIZE = (744, 448)
ABOUT_SIZE = (679, 395)

YELLOW_BACKDROP = (234, 226, 138)
BLUE = (0, 0, 255)
RED = (255, 0, 0)
GREEN = (0, 255, 0)
WHITE = (255, 255, 255)

CENTRE = (3720, 3720)


def centre_of(left, top, width, height):
    return left + width // 2, top + height // 2


# Menu buttons (frmbasis).
COMMAND2 = centre_of(4440, 840, 5295, 495)    # "uur"
COMMAND3 = centre_of(4440, 1560, 5295, 495)   # "half uur"
COMMAND4 = centre_of(4440, 2280, 5295, 495)   # "uur en half uur"
COMMAND1 = centre_of(4440, 4800, 5295, 495)   # "alle uren en halve uren"
MENU_STOP = centre_of(120, 6480, 1815, 735)

# Exercise buttons.
START = centre_of(6120, 6960, 1335, 855)
START_UURENHALF = centre_of(6240, 6960, 1335, 855)
END = centre_of(720, 6960, 1335, 855)
KIESUUR = centre_of(7800, 1560, 1575, 495)
KIESHALF = centre_of(10200, 1560, 1575, 495)


def answer_button(screen, n):
    if screen == UUR:
        return centre_of(8880, 1320 + 480 * (n - 1), 1575, 375)
    if screen == UURHALF:
        return centre_of(9000, 1200 + 480 * (n - 1), 1575, 375)
    return centre_of(9000, 1560 + 480 * (n - 1), 1575, 375)


def _tables():
    header = os.path.join(os.path.dirname(__file__), "..", "..", "clock", "handtables.h")
    text = open(header).read()
    tables = {}
    for name, body in re.findall(r"inline constexpr HourColumn (\w+)\{\{(.*?)\}\};", text, re.S):
        points = [(int(x), int(y)) for x, y in re.findall(r"\{(\d+),\s*(\d+)\}", body)]
        check(len(points) == 12, f"table {name} has {len(points)} entries")
        tables[name] = points
    return tables


TABLES = _tables()


def along(tip, fraction):
    return (CENTRE[0] + (tip[0] - CENTRE[0]) * fraction, CENTRE[1] + (tip[1] - CENTRE[1]) * fraction)


def hand_shows(shot, window, tip, colour=BLUE):
    """True when the hand of this colour lies along the line from the centre to tip."""
    hits = 0
    for fraction in (0.45, 0.6, 0.75):
        x, y = window.at(*along(tip, fraction))
        if any(shot.near(x + dx, y + dy, colour) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            hits += 1
    return hits == 3


def read_hour(shot, window, *columns):
    """Which entry of which column the blue hour hand shows: (column, N)."""
    found = [(c, n) for c in columns for n in range(1, 13) if hand_shows(shot, window, TABLES[c][n - 1])]
    if len(found) != 1:
        raise Failure(f"cannot read the hour hand: {found}")
    return found[0]
