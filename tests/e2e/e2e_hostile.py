# SPDX-License-Identifier: GPL-3.0-or-later
"""Desktops the screens were not drawn for. On 800x600 the screens centre on their outer size and
just fit; on 640x480 the whole program is drawn smaller, so that they fit too, centred the same
way (nothing clamps them), and the program still plays. At QT_SCALE_FACTOR=2 every screen is twice as large, its layout scaled
as a whole, its pictures, hands and text drawn at the device's own resolution."""

import math

from desktop import TWIPS, Desktop, check, run
from screens import *

NAVY = (0, 0, 128)
ACTIVITIES = ((COMMAND2, UUR), (COMMAND3, UURHALF), (COMMAND4, UURENHALF), (COMMAND1, LEERUUR))


def half_away(v):
    return math.floor(v + 0.5) if v >= 0 else -math.floor(-v + 0.5)


def shaped(d, logical):
    """The caption-less screen of these proportions (the entry or the about screen), at whatever
    scale the program draws itself."""
    found = []

    def look():
        found[:] = [w for w in d.windows() if w.title in ("", "klokkijken") and abs(w.width * logical[1] - w.height * logical[0])
                    <= 2 * logical[0]]
        return bool(found)

    d.wait(look, 10, f"a screen shaped as {logical}")
    return found[0]


def centred(d, find, what, logical=None):
    """Waits for the window to sit where centring on its outer size puts it; returns it. With the
    layout's size of the window, at the scale the window is drawn at."""
    state = {}

    def placed():
        w = find()
        if logical:
            w.scale = w.width / logical[0]
        left, right, top, bottom = d.frame_extents(w)
        # (desktop - outer) / 2 for the frame, in logical pixels, halves away from zero; the client sits inside.
        s = w.scale
        x = half_away((d.size[0] / s - (w.width + left + right) / s) / 2) * s + left
        y = half_away((d.size[1] / s - (w.height + top + bottom) / s) / 2) * s + top
        state.update(w=w, expected=(x, y))
        return abs(w.x - x) <= 2 * s and abs(w.y - y) <= 2 * s

    try:
        d.wait(placed, 5, f"{what} to be centred")
    except Exception:
        raise AssertionError(f"{what} at {state['w'].x},{state['w'].y}, centred would be "
                             f"{state['expected'][0]},{state['expected'][1]} (frame {d.frame_extents(state['w'])}) "
                             f"on {d.size[0]}x{d.size[1]}")
    return state["w"]


def right_answer(d, w):
    """Reads the blue hand of the full-hour exercise and answers right: green verdict, minute hand at 12."""
    d.click(*w.at(*START))
    d.wait(lambda: face(d.shot(), w, *answer_rect_top_left(UUR, 1), OFFERED), 10, "the answers")
    _, n = read_hour(d.shot(), w, "fullHour_frmuur")
    d.click(*w.at(*answer_button(UUR, n)))
    d.wait(lambda: verdict_shows(d.shot(), w), 10, "the verdict")
    shot = d.shot()
    check(shot.near(*w.at(*VERDICT_SPOT[UUR]), GREEN, 40), f"verdict {shot.pixel(*w.at(*VERDICT_SPOT[UUR]))} "
                                                             f"is not green after answering {n}")
    check(shot.near(*w.at(3720, 400), RED), "no red minute hand at 12 after the right answer")
    return n


def small_desktop(binary, size, name):
    with Desktop(binary, size=size) as d:
        d.start_app()
        entry = centred(d, lambda: shaped(d, ENTRY_SIZE), "the entry screen", ENTRY_SIZE)
        d.shot(f"{name}-entry")
        d.key("Return")
        menu = centred(d, lambda: d.window(MENU), "the menu", (684, 484))
        positions = {"entry": (entry.x, entry.y), "menu": (menu.x, menu.y)}
        for button, title in ACTIVITIES:
            d.click(*menu.at(*button))
            w = centred(d, lambda: d.window(title), repr(title), (792, 529))
            d.gone(MENU)
            positions[title.strip()] = (w.x, w.y)
            check(in_front(d.shot(f"{name}-{title.strip().replace(' ', '-')}"), w), f"{title!r} is not in front")
            if title == UUR:
                right_answer(d, w)
            elif title == LEERUUR:
                poke(d, w)
            else:
                answer_any(d, w)
            d.click(*w.at(*END))
            menu = d.window(MENU)
            menu.scale = w.scale
            d.gone(title)
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")
        # The farewell screen too; the walk leaves before it ends the program.
        d.click(*menu.at(*MENU_STOP))
        about = centred(d, lambda: shaped(d, ABOUT_SIZE), "the about screen", ABOUT_SIZE)
        positions["about"] = (about.x, about.y)
        print(f"  {size[0]}x{size[1]}: " + ", ".join(f"{k} {x},{y}" for k, (x, y) in positions.items()))
        return positions


def desktop_800x600(binary):
    positions = small_desktop(binary, (800, 600), "800x600")
    # The exercise screens and their frames just fit: nothing off the screen.
    check(all(x >= 0 and y >= 0 for x, y in positions.values()), f"a screen off an 800x600 desktop: {positions}")


def desktop_640x480(binary):
    positions = small_desktop(binary, (640, 480), "640x480")
    # Smaller, the screens fit: centred, none off the screen.
    check(all(x >= 0 and y >= 0 for x, y in positions.values()), f"a screen off a 640x480 desktop: {positions}")


def uniform_share(shot, x0, y0, width, height):
    """The share of 2x2 device-pixel blocks (aligned on the picture) that hold one colour: all of
    them when a picture drawn at one pixel per logical pixel is merely blown up."""
    blocks = uniform = 0
    for by in range(0, height - 1, 2):
        for bx in range(0, width - 1, 2):
            colours = {shot.pixel(x0 + bx + i, y0 + by + j) for i in (0, 1) for j in (0, 1)}
            blocks += 1
            uniform += len(colours) == 1
    return uniform / blocks


def on_pixel_grid(window, tx, ty):
    """The device pixel where the logical pixel holding this twips point starts."""
    return window.x + 2 * (tx // TWIPS), window.y + 2 * (ty // TWIPS)


def scaled_twice(binary):
    with Desktop(binary, size=(2400, 1800), env={"QT_SCALE_FACTOR": "2"}) as d:
        d.start_app()
        entry = centred(d, lambda: d.window(size=(2 * ENTRY_SIZE[0], 2 * ENTRY_SIZE[1])), "the entry screen at 2x")
        # The navy name band starts at exactly twice its logical left (1920 twips, 128 px): a sharp edge.
        y = entry.y + 2 * 350
        # A loaded machine may show the placed window a moment before its first paint.
        d.wait(lambda: d.shot().near(entry.x + 256, y, NAVY, 10), 5, "the entry screen to be drawn at 2x")
        shot = d.shot("scaled-entry")
        check(shot.near(entry.x + 255, y, PALE_YELLOW, 10) and shot.near(entry.x + 256, y, NAVY, 10),
              f"the name band's edge at 2x: {[shot.pixel(entry.x + x, y) for x in range(253, 259)]}")
        # The big button's caption is drawn at the device's resolution, not blown up.
        share = uniform_share(shot, *on_pixel_grid(entry, 3600 + 300, 1080 + 2700), 2 * 220, 2 * 40)
        check(share < 0.95, f"the entry button's caption looks blown up: {share:.3f} of its 2x2 blocks are flat")

        d.key("Return")
        menu = d.window(MENU)
        check((menu.width, menu.height) == (2 * 684, 2 * 484), f"the menu is not twice as large: {menu}")
        menu = centred(d, lambda: d.window(MENU), "the menu at 2x")
        shot = d.shot("scaled-menu")
        # The STOP sign: 32 x 32 logical pixels centred in its 121 x 49 button at (8, 432), so 64 x 64
        # device pixels at (104, 880). Its one-pixel rings are two device pixels each, crisp.
        sx, sy = menu.x + 104, menu.y + 880
        row = [shot.pixel(sx + x, sy + 32) for x in range(-1, 8)]
        rings = [(128, 0, 0), (255, 244, 240), (255, 244, 240), (212, 26, 26), (212, 26, 26), (255, 255, 255),
                 (255, 255, 255), (224, 36, 36), (224, 36, 36)]
        check(all(sum(abs(a - b) for a, b in zip(p, q)) <= 24 for p, q in zip(row, rings)),
              f"the STOP sign's rings are not crisp at 2x: {row}")
        share = uniform_share(shot, sx, sy, 64, 64)
        check(share < 0.93, f"the STOP sign looks blown up from 32 px: {share:.3f} of its 2x2 blocks are flat")
        # A button's edge on the red panel: "uur" starts at 4440 twips, 296 px, 592 device pixels.
        by = menu.y + 2 * 56 + 20
        check(shot.near(menu.x + 591, by, MENU_RED, 10) and not shot.near(menu.x + 593, by, MENU_RED, 60),
              f"the button 'uur' at 2x: {[shot.pixel(menu.x + x, by) for x in range(589, 596)]}")

        d.click(*menu.at(*COMMAND2))
        w = d.window(UUR)
        check((w.width, w.height) == (2 * 792, 2 * 529), f"the exercise is not twice as large: {w}")
        w = centred(d, lambda: d.window(UUR), "the full-hour exercise at 2x")
        shot = d.shot("scaled-uur")
        # The hub: a disc of 49 logical pixels around the centre, so green to about 48 device pixels out.
        cx, cy = w.at(*CENTRE)
        for dx, dy in ((44, 0), (-44, 0), (0, 44), (0, -44), (31, 31)):
            check(shot.near(cx + dx, cy + dy, HUB, 20), f"the hub at 2x does not reach {dx},{dy} from the centre")
        for dx, dy in ((54, 0), (-54, 0), (0, 54)):
            check(not shot.near(cx + dx, cy + dy, HUB, 60), f"the hub at 2x reaches beyond {dx},{dy}")
        # The hour hand at 12 (the first show), ten logical pixels wide: twenty device pixels of blue.
        across = [shot.near(cx + dx, cy - 150, BLUE, 40) for dx in range(-14, 15)]
        check(18 <= across.count(True) <= 22 and not across[0] and not across[-1],
              f"the hour hand at 2x is {across.count(True)} device pixels wide")
        right_answer(d, w)
        shot = d.shot("scaled-uur-right")
        # The green verdict label lies behind the clock panel, whose one-pixel border stands at 504
        # logical pixels: white up to device pixel 1007, the border, then green from 1010.
        ly = w.y + 100
        check(shot.near(w.x + 1007, ly, WHITE, 10) and shot.near(w.x + 1011, ly, GREEN, 10),
              f"the verdict label's edge at 2x: {[shot.pixel(w.x + x, ly) for x in range(1005, 1013)]}")
        lx = w.x + 1100
        check(shot.near(lx, w.y + 128, GREEN, 10) and not shot.near(lx, w.y + 132, GREEN, 60),
              f"the verdict label's bottom at 2x (65 logical pixels): "
              f"{[shot.pixel(lx, w.y + y) for y in range(126, 134)]}")
        # The digits of the digital time: drawn at 2x, not blown up.
        share = uniform_share(shot, *on_pixel_grid(w, 8850, 4680), 2 * 130, 2 * 80)
        check(share < 0.95, f"the digital time looks blown up: {share:.3f} of its 2x2 blocks are flat")
        d.expect_alive()
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")

        d.click(*w.at(*END))
        menu = d.window(MENU)
        d.click(*menu.at(*MENU_STOP))
        about = centred(d, lambda: d.window(size=(2 * ABOUT_SIZE[0], 2 * ABOUT_SIZE[1])), "the about screen at 2x")
        check(in_front(d.shot("scaled-about"), about), "the about screen at 2x is not in front")


if __name__ == "__main__":
    run([desktop_800x600, desktop_640x480, scaled_twice])
