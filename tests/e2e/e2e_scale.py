# SPDX-License-Identifier: GPL-3.0-or-later
"""Every screen at the fractional scales laptops and class boards use (125, 150 and 175 %), and
at 100 and 200 % for comparison: the red minute hand covers the blue hour hand at twelve, the
digital panel is one colour from the clock panel's edge to the screen's edge with nothing
between, and the texts of the verdict and the digital time stay inside their labels."""

from desktop import Desktop, Failure, check, run
from screens import *

SCALES = (1.25, 1.5, 1.75, 1, 2)
DIGITAL = (125, 0, 0)


def on_white_to(colour, p, tolerance=4):
    """True for a smoothed mix of white and this colour (text on a plain background)."""
    if p == colour:
        return True
    # Each channel lies at the same fraction t of the way from the colour to white.
    ts = [(p[i] - colour[i]) / (255 - colour[i]) for i in range(3) if colour[i] != 255]
    return all(0 <= p[i] - colour[i] <= 255 - colour[i] for i in range(3)) and \
        max(ts) - min(ts) <= tolerance / 100


def blue_showing(shot, w, x_twips, top_twips, bottom_twips, half_width=14):
    """Pixels with more blue than green around a vertical line: the blue hand, or blue mixed into red."""
    cx, y0 = w.at(x_twips, top_twips)
    _, y1 = w.at(x_twips, bottom_twips)
    d = int(half_width * w.scale)
    bad = []
    for y in range(y0, y1):
        for x in range(cx - d, cx + d + 1):
            r, g, b = shot.pixel(x, y)
            if b > g + 40:
                bad.append((x - cx, y - y0, (r, g, b)))
    return bad


def edge_ink(shot, w, left, top, width, height, background):
    """Pixels on a label's outermost device pixels that are not its background: clipped text."""
    x0, y0 = w.at(left, top)
    x1, y1 = w.at(left + width, top + height)
    # Where a label reaches past the screen's edge, the screen's edge is its edge.
    x1, y1 = min(x1, w.x + w.width) - 1, min(y1, w.y + w.height) - 1
    edge = [(x, y0) for x in range(x0, x1 + 1)] + [(x, y1) for x in range(x0, x1 + 1)] + \
           [(x0, y) for y in range(y0, y1 + 1)] + [(x1, y) for y in range(y0, y1 + 1)]
    return [(x - x0, y - y0, shot.pixel(x, y)) for x, y in edge if not shot.near(x, y, background, 6)]


def _sized(d, size):
    """The program's window of this logical client size (Qt rounds the scaled size either way)."""
    found = []

    def look():
        found[:] = [w for w in d.windows() if abs(w.width - size[0] * d.scale) <= 1 and abs(w.height - size[1] * d.scale) <= 1]
        return bool(found)

    d.wait(look, 10, f"a window of {size} logical pixels")
    return found[0]


def shown_hour(d, w):
    """The hour the hand shows once it reads as one (a shot taken while it is redrawn may not)."""
    hour = []

    def read():
        try:
            hour[:] = [read_hour(d.shot(), w, "fullHour_frmuur")[1]]
            return True
        except Failure:
            return False

    d.wait(read, 5, "the hour hand to be readable")
    return hour[0]


def twelve_right(d, w, questions=200):
    """Start until the question is twelve o'clock, the one hour where the red minute hand comes to lie
    over the blue hour hand, then its right answer. Start stays on show beside the answers, so each
    press asks again; 200 questions all missing twelve would happen less than once in 30 million walks."""
    d.click(*w.at(*START))
    d.wait(lambda: face(d.shot(), w, *answer_rect_top_left(UUR, 1), OFFERED), 10, "the answers")
    for _ in range(questions):
        if shown_hour(d, w) == 12:
            break
        d.click(*w.at(*START))
    else:
        raise Failure(f"{questions} questions on 'juist uur' and none was twelve o'clock")
    d.click(*w.at(*answer_button(UUR, 12)))
    d.wait(lambda: verdict_shows(d.shot(), w), 10, "the verdict")


def scaled(binary, scale):
    name = f"scale-{int(scale * 100)}"
    # The same logical desktop, 1024 x 768, at every scale.
    with Desktop(binary, size=(round(1024 * scale), round(768 * scale)), env={"QT_SCALE_FACTOR": str(scale)}) as d:
        d.start_app()
        entry = _sized(d, ENTRY_SIZE)
        d.wait(lambda: in_front(d.shot(), entry), 10, "the entry screen drawn")
        d.shot(f"{name}-entry")
        d.key("Return")
        menu = d.window(MENU)
        d.wait(lambda: in_front(d.shot(), menu), 10, "the menu drawn")
        d.shot(f"{name}-menu")

        d.click(*menu.at(*COMMAND2))
        w = d.window(UUR)
        d.gone(MENU)
        twelve_right(d, w)
        shot = d.shot(f"{name}-uur-right")
        # The digital panel: dark red with white text, from the clock panel's border to the right edge.
        x0, y0 = w.at(7575 + 15, 4440)
        x1, y1 = w.at(11880, 7935)
        off = [(x - x0, y - y0, shot.pixel(x, y)) for y in range(y0, y1) for x in range(x0, x1)
               if not on_white_to(DIGITAL, shot.pixel(x, y))]
        check(not off, f"{len(off)} pixels of the digital panel are neither its colour nor its text at {scale}: "
                       f"{off[:8]}")
        # The clock panel's border is whole to its corner: its bottom row and its left column
        # below the dial, not a pixel of the screen showing through.
        x0, _ = w.at(0, 0)
        x1, _ = w.at(7575, 0)
        _, ydial = w.at(0, 7275)
        bottom = w.y + w.height - 1
        border = [(x, bottom) for x in range(x0, x1 - 1)] + [(x0, y) for y in range(ydial + 1, bottom + 1)]
        gaps = [(x - x0, y - w.y, shot.pixel(x, y)) for x, y in border if not shot.near(x, y, (0, 0, 0), 30)]
        check(not gaps, f"the clock panel's border has gaps at {scale}: {gaps[:8]}")
        # The verdict label from beside the clock panel's border to the screen's edge, and the digital time.
        for rect, colour in (((7575 + 15, 0, 11880 - 7590 - 15, 975), GREEN), ((7800, 4680, 4095, 3255), DIGITAL)):
            ink = edge_ink(shot, w, *rect, colour)
            check(not ink, f"text touches the edge of its label {rect} at {scale}: {ink[:8]}")
        bad = blue_showing(shot, w, 3720, 1080, 3360)
        check(not bad, f"{len(bad)} pixels of blue beside the red minute hand at 12:00 on 'juist uur' at {scale}")
        d.click(*w.at(*END))
        menu = d.window(MENU)

        for button, title in ((COMMAND3, UURHALF), (COMMAND4, UURENHALF)):
            d.click(*menu.at(*button))
            w = d.window(title)
            d.gone(MENU)
            d.wait(lambda: in_front(d.shot(), w), 10, f"{title!r} drawn")
            d.shot(f"{name}-{title.strip().replace(' ', '-')}")
            answer_any(d, w)
            d.shot(f"{name}-{title.strip().replace(' ', '-')}-answered")
            d.click(*w.at(*END))
            menu = d.window(MENU)

        # The lesson's first step is twelve o'clock: both hands straight up, the red one in front.
        d.click(*menu.at(*COMMAND1))
        w = d.window(LEERUUR)
        d.gone(MENU)
        before = digest(d.shot(), w, 7560, 0, 4215, 6855)
        d.click(*w.at(*START))
        d.wait(lambda: digest(d.shot(), w, 7560, 0, 4215, 6855) != before, 10, "the lesson's first step")
        shot = d.shot(f"{name}-leeruur-12")
        bad = blue_showing(shot, w, 3720, 840, 3360)
        check(not bad, f"{len(bad)} pixels of blue show beside the red minute hand at 12:00 at {scale}: {bad[:6]}")
        check(shot.near(*w.at(3720, 2000), RED, 10), f"no red hand at 12 at {scale}")
        d.click(*w.at(*END))
        menu = d.window(MENU)

        d.click(*menu.at(*MENU_STOP))
        about = _sized(d, ABOUT_SIZE)
        d.wait(lambda: in_front(d.shot(), about), 10, "the about screen drawn")
        d.shot(f"{name}-about")
        d.expect_alive()
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")


def make(scale):
    def walk(binary):
        scaled(binary, scale)
    walk.__name__ = f"every_screen_at_{int(scale * 100)}_percent"
    return walk


if __name__ == "__main__":
    run([make(s) for s in SCALES])
