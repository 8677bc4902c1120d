# SPDX-License-Identifier: GPL-3.0-or-later
"""klokkijken --verder played as a pupil plays it: the time read off the hands of the clock on
the screen, then answered right and wrong in the two quizzes, by mouse and by keys alone, the
tally under the answers and the summary on the way out, left by a click, Enter or Space; the
minute lesson stepped through; and the window manager's close box, Alt+F4 and clicks on the
backdrop on every screen of the second part, the summary too, which never leave the pupil
without a screen."""

import math
import time

from desktop import Desktop, check, run
from e2e_abuse import SETTLE, backdrop_and_escape, nothing_closes, still_in_front
from e2e_keyboard import expect_ring
from screens import *

HOUR_LENGTH, MINUTE_LENGTH = 2640, 3600
DIGITAL = (125, 0, 0)
MINUTE_WORDS_YELLOW = (255, 255, 0)
GREY = (240, 240, 240)

# The second part's menu, in twips.
CMDKWARTIER = (4440, 840, 5295, 495)
CMDVIJFMINUTEN = (4440, 1560, 5295, 495)
CMDZETKLOK = (4440, 2280, 5295, 495)
CMDMINUTENLES = (4440, 4800, 5295, 495)
VERDER_STOP = (120, 6480, 1815, 735)

# The quizzes.
QUIZ_START = (6240, 6960, 1335, 855)
QUIZ_END = (720, 6960, 1335, 855)
LES_START = (6120, 6960, 1335, 855)
VERDICT_PROBE = (7740, 930)              # lblles' lower left, where no text stands
SENTENCE = (7740, 1080, 4080, 1215)      # lblles2: the minute hand's sentence, in red
DIGITAL_PROBE = (7720, 7280)             # the digital panel's lower left, beside its digits
DIGITS = (7740, 4440, 4080, 2775)
TALLY = (7740, 7425, 3420, 435)          # lblgoed: how many went right, in slate blue
TALLY_BLUE = (64, 64, 160)
SUMMARY_WORDS = (2880, 360, 5280, 2610)  # the summary's sentences, in blue
SUMMARY_BLUE = (0, 0, 255)


class Quiz:
    def __init__(self, title, menu_button, words):
        self.title, self.menu_button, self.words = title, menu_button, words
        self.step = 60 // words

    def minute_button(self, minute):
        """The first step's answer for these minutes: two columns, the first half hour on the left."""
        index = minute // self.step
        rows = self.words // 2
        return 7800 + (index // rows) * 2040, 1560 + (index % rows) * 600, 1935, 495

    @staticmethod
    def hour_button(hour):
        return 8400, 1560 + (hour - 1) * 480, 2775, 375


QUIZZES = (Quiz(KWARTIER, CMDKWARTIER, 4), Quiz(VIJFMINUTEN, CMDVIJFMINUTEN, 12))


def middle(rect):
    return centre_of(*rect)


def named_hour(hour, minute):
    """Up to a quarter past, a time is named after the hour just passed, then after the next."""
    return hour if minute <= 15 else hour % 12 + 1


def minute_shows(shot, w, minute):
    # Beyond the hour hand's tip only the minute hand can be red.
    return all(any(shot.near(x + dx, y + dy, RED) for dx in (-1, 0, 1) for dy in (-1, 0, 1))
               for x, y in (w.at(*on_dial(minute * 6, r)) for r in (2760, 2900, 3040)))


def read_time(shot, w):
    """The time the hands show, as (hour, minute), or None where they cannot be told apart."""
    minutes = [m for m in range(0, 60, 5) if minute_shows(shot, w, m)]
    if len(minutes) != 1:
        return None
    m = minutes[0]
    tips = {h: on_dial((h % 12 + m / 60) * 30, HOUR_LENGTH) for h in range(1, 13)}
    hours = [h for h, tip in tips.items() if hand_shows(shot, w, tip, BLUE)]
    if not hours:
        # The red minute hand lies over the blue one.
        hours = [h for h in range(1, 13) if abs((h % 12 + m / 60) * 30 - m * 6) < 1]
    return (hours[0], m) if len(hours) == 1 else None


def is_colour(colour, wanted, tolerance=40):
    return sum(abs(a - b) for a, b in zip(colour, wanted)) < tolerance


def red_text(shot, w, rect):
    left, top, width, height = rect
    x0, y0 = w.at(left, top)
    x1, y1 = w.at(left + width, top + height)
    return shot.count(x0, y0, x1, y1, VERDER_RED, 40)


def text_pixels(shot, w, rect, colour):
    left, top, width, height = rect
    x0, y0 = w.at(left, top)
    x1, y1 = w.at(left + width, top + height)
    return shot.count(x0, y0, x1, y1, colour, 40)


def tally_shows(d, w, q, how):
    """After a right and two wrong answers: "1 goed" under the answers, nowhere else."""
    shot = d.shot(f"verder-{q.words}-{how}-tally")
    drawn = text_pixels(shot, w, TALLY, TALLY_BLUE)
    check(drawn > 20, f"{q.title}: no tally under the answers ({drawn} pixels)")


def summary_opens(d, w, how):
    """Stop after answered rounds: the summary in front, its sentences written, the activity gone."""
    summary = d.window(SAMENVATTING)
    d.gone(w.title)
    summary = still_in_front(d, summary, f"the summary after {how} on {w.title!r}")
    time.sleep(0.2)
    shot = d.shot(f"verder-summary-{w.title.replace(' ', '')}-{how.replace(' ', '')}")
    drawn = text_pixels(shot, summary, SUMMARY_WORDS, SUMMARY_BLUE)
    check(drawn > 200, f"the summary after {w.title!r} shows no sentences ({drawn} blue pixels)")
    return summary


def summary_left(d, summary, how):
    menu = d.window(VERDER_MENU)
    d.gone(SAMENVATTING)
    d.expect_alive()
    return still_in_front(d, menu, f"the menu after {how} on the summary")


def open_verder(d):
    d.start_app(["--verder"])
    return to_verder_menu(d)


def to_verder_menu(d):
    """From the entry screen of a program started with --verder, by Enter, to its menu."""
    d.window(size=ENTRY_SIZE)
    time.sleep(0.5)
    d.key("Return")
    menu = d.window(VERDER_MENU)
    d.gone(size=ENTRY_SIZE)
    return menu


def open_screen(d, menu, button, title):
    d.click(*menu.at(*middle(button)))
    w = d.window(title)
    d.gone(VERDER_MENU)
    return still_in_front(d, w, f"{title!r} opened")


# The first answer of a step may wear the focus ring, which tints its face: the last one is looked at.
def words_up(shot, w, q):
    return face(shot, w, *q.minute_button(60 - q.step)[:2], MINUTE_WORDS_YELLOW)


def phrases_up(shot, w):
    return face(shot, w, *Quiz.hour_button(12)[:2], OFFERED)


def phrases_or_red(d, w):
    shot = d.shot()
    return phrases_up(shot, w) or is_colour(shot.pixel(*w.at(*VERDICT_PROBE)), VERDER_RED)


def answer_first(d, w, q, press):
    """The first answer of each step, up to a verdict, whatever it is; press(rect) clicks or keys it."""
    press(q.minute_button(0))
    d.wait(lambda: phrases_or_red(d, w), 5, "the phrases or the verdict")
    if phrases_up(d.shot(), w):
        press(Quiz.hour_button(1))
    d.wait(lambda: not is_colour(d.shot().pixel(*w.at(*VERDICT_PROBE)), GREY), 5, "a verdict")


def ask(d, w, q, start, press):
    """Start, until a question whose hands can be read; returns (hour, minute)."""
    for _ in range(6):
        start()
        d.wait(lambda: words_up(d.shot(), w, q), 5, "the minute words")
        time.sleep(0.2)
        shot = d.shot(f"verder-{q.words}-question")
        found = read_time(shot, w)
        if found:
            return found
        # Hands too close to tell apart: this question is answered anyhow, and the next is asked.
        answer_first(d, w, q, press)
    raise AssertionError(f"{q.title}: the hands could not be read in six questions")


def judged(d, w, q, right, hour, minute, how):
    """The verdict a pupil sees: green with the minute sentence and the digital time, or red alone."""
    wanted = GREEN if right else VERDER_RED
    d.wait(lambda: is_colour(d.shot().pixel(*w.at(*VERDICT_PROBE)), wanted), 5,
           f"the {'green' if right else 'red'} verdict at {hour}:{minute:02}")
    shot = d.shot(f"verder-{q.words}-{how}-{'right' if right else 'wrong'}")
    digital = is_colour(shot.pixel(*w.at(*DIGITAL_PROBE)), DIGITAL)
    sentence = red_text(shot, w, SENTENCE)
    if right:
        check(digital, f"{q.title}: no digital time after the right answer {hour}:{minute:02}")
        check(sentence > 50, f"{q.title}: no minute sentence after the right answer ({sentence} red pixels)")
        check(read_time(shot, w) == (hour, minute), f"{q.title}: the clock moved under the verdict")
    else:
        check(not digital, f"{q.title}: a digital time after a wrong answer")
        check(sentence == 0, f"{q.title}: a minute sentence after a wrong answer")


def play_by_mouse(d, menu, q):
    w = open_screen(d, menu, q.menu_button, q.title)
    for right, wrong_step in ((True, None), (False, "minute"), (False, "hour")):
        hour, minute = ask(d, w, q, lambda: d.click(*w.at(*middle(QUIZ_START))),
                           lambda rect: d.click(*w.at(*middle(rect))))
        said = minute if wrong_step != "minute" else (minute + q.step) % 60
        d.click(*w.at(*middle(q.minute_button(said))))
        if wrong_step != "minute":
            d.wait(lambda: phrases_up(d.shot(), w), 5, "the whole phrases")
            named = named_hour(hour, minute)
            d.click(*w.at(*middle(Quiz.hour_button(named if right else named % 12 + 1))))
        judged(d, w, q, right, hour, minute, "mouse")
    tally_shows(d, w, q, "mouse")
    d.click(*w.at(*middle(QUIZ_END)))
    summary = summary_opens(d, w, "Stop")
    # One click anywhere on it, here on its words, goes on to the menu.
    d.click(*summary.at(*middle(SUMMARY_WORDS)))
    return summary_left(d, summary, "a click on its words")


def lesson_three_steps(d, w, by_keys=False):
    quarter_one = on_dial(45, 1500)   # between the 1 and the 2, inside the zone after the hour
    texts = set()
    for step in range(3):
        if by_keys:
            d.key("Return")
        else:
            d.click(*w.at(*middle(LES_START)))
        time.sleep(0.3)
        shot = d.shot(f"verder-minutenles-{'keys' if by_keys else 'mouse'}-{step + 1}")
        check(read_time(shot, w) == (3, step * 5), f"minutenles step {step + 1} shows {read_time(shot, w)}, "
                                                   f"expected 3:{step * 5:02}")
        texts.add(digest(shot, w, 7560, 0, 4215, 6855))
        zone = shot.pixel(*w.at(*quarter_one))
        if step == 0:
            pale = zone
        else:
            check(zone != pale and zone[2] > zone[0],
                  f"minutenles step {step + 1}: the zone after the hour is {zone}, at 3:00 it was {pale}")
    check(len(texts) == 3, "the lesson's sentences did not change with each step")


def by_mouse(binary):
    with Desktop(binary) as d:
        menu = open_verder(d)
        for q in QUIZZES:
            menu = play_by_mouse(d, menu, q)
        w = open_screen(d, menu, CMDMINUTENLES, MINUTENLES)
        lesson_three_steps(d, w)
        d.click(*w.at(*middle(QUIZ_END)))
        menu = d.window(VERDER_MENU)
        d.gone(MINUTENLES)
        # Alt+F4 on the menu is its STOP: the farewell, and the program ends by itself.
        d.wait_for_active(menu)
        d.key("alt+F4")
        about = d.window(size=ABOUT_SIZE)
        d.gone(VERDER_MENU)
        still_in_front(d, about, "the about screen after Alt+F4 on the menu")
        d.app.wait(30)
        check(d.app.returncode == 0, f"the program ended with status {d.app.returncode}")
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")


def tab_to(d, w, rect, presses, what, others=()):
    for _ in range(presses):
        d.key("Tab")
    expect_ring(d, w, rect, what, others)


def play_by_keys(d, menu, q):
    d.key("Return")
    w = d.window(q.title)
    d.gone(VERDER_MENU)
    expect_ring(d, w, QUIZ_START, f"Start of {q.title!r}")
    for right, wrong_step in ((True, None), (False, "minute"), (False, "hour")):
        # Start hands the focus to the first minute words; Tab walks on from there.
        # The first answer of a step holds the focus as it comes up.
        hour, minute = ask(d, w, q, lambda: d.key("Return"), lambda rect: d.key("Return"))
        said = minute if wrong_step != "minute" else (minute + q.step) % 60
        tab_to(d, w, q.minute_button(said), said // q.step, f"the minute words for :{said:02}")
        d.key("Return")
        if wrong_step != "minute":
            # The whole phrases come up with the focus on the first of them.
            d.wait(lambda: phrases_up(d.shot(), w), 5, "the whole phrases")
            named = named_hour(hour, minute)
            answer = named if right else named % 12 + 1
            tab_to(d, w, Quiz.hour_button(answer), answer - 1, f"the phrase for hour {answer}")
            d.key("Return")
        judged(d, w, q, right, hour, minute, "keys")
        expect_ring(d, w, QUIZ_START, "Start after the verdict")
    tally_shows(d, w, q, "keys")
    d.key("Tab")
    expect_ring(d, w, QUIZ_END, "STOP", [QUIZ_START])
    d.key("Return")
    summary = summary_opens(d, w, "Stop by keys")
    # Its Stop holds the focus: Enter after kwartier, Space after vijf minuten.
    d.wait_for_active(summary)
    expect_ring(d, summary, SAMENVATTING_STOP, "the summary's Stop")
    key = "Return" if q.words == 4 else "space"
    d.key(key)
    return summary_left(d, summary, key)


def by_keys(binary):
    with Desktop(binary) as d:
        menu = open_verder(d)
        d.wait_for_active(menu)
        buttons = (CMDKWARTIER, CMDVIJFMINUTEN, CMDZETKLOK, CMDMINUTENLES, VERDER_STOP)
        d.key("Tab")
        d.key("shift+Tab")
        expect_ring(d, menu, CMDKWARTIER, "kwartier", buttons[1:])
        menu = play_by_keys(d, menu, QUIZZES[0])
        expect_ring(d, menu, CMDKWARTIER, "kwartier again", buttons[1:])
        d.key("Tab")
        expect_ring(d, menu, CMDVIJFMINUTEN, "vijf minuten", buttons[:1] + buttons[2:])
        menu = play_by_keys(d, menu, QUIZZES[1])
        tab_to(d, menu, CMDMINUTENLES, 2, "de minutenles")
        d.key("Return")
        w = d.window(MINUTENLES)
        d.gone(VERDER_MENU)
        expect_ring(d, w, LES_START, "Start of the lesson")
        lesson_three_steps(d, w, by_keys=True)
        d.key("Tab")
        expect_ring(d, w, QUIZ_END, "STOP of the lesson")
        d.key("Return")
        d.window(VERDER_MENU)
        d.gone(MINUTENLES)
        d.expect_alive()
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")


# ---- The window manager on every screen of the second part

def frame_close(d, w, how, spot=(3000, 7500)):
    if how == "close box":
        d.close_window(w)
    else:
        if d.active_window() != w.wid:
            d.click(*w.at(*spot))  # the pupil comes back to the screen first
        d.wait_for_active(w)
        d.key("alt+F4")


def ends_to_menu(d, w, how, what):
    """A frame close where the screen offers STOP is its STOP: the menu comes back in front."""
    frame_close(d, w, how)
    menu = d.window(VERDER_MENU)
    d.gone(w.title)
    d.expect_alive()
    return still_in_front(d, menu, f"the menu after {how} on {what}")


def ends_by_summary(d, w, how, what, how_on_summary):
    """A frame close after an answered round is STOP too: the summary, whose own frame close,
    after a click on the backdrop, goes on to the menu."""
    frame_close(d, w, how)
    summary = summary_opens(d, w, how)
    if how_on_summary == "close box":
        summary = backdrop_and_escape(d, summary, d.backdrop, f"the summary after {what}")
        d.close_window(summary)
    else:
        # Alt+F4 as it opens, active: a click to activate it would be its way on already.
        d.wait_for_active(summary)
        d.key("alt+F4")
    return summary_left(d, summary, how_on_summary)


def quiz_answered(d, w, q):
    d.click(*w.at(*middle(QUIZ_START)))
    d.wait(lambda: words_up(d.shot(), w, q), 5, "the minute words")
    w = nothing_closes(d, w, d.backdrop, f"{q.title!r} asking the minute words")
    hour, minute = read_time(d.shot(), w) or (12, 0)
    d.click(*w.at(*middle(q.minute_button(minute))))
    d.wait(lambda: phrases_or_red(d, w), 5, "the phrases or the verdict")
    if phrases_up(d.shot(), w):
        w = nothing_closes(d, w, d.backdrop, f"{q.title!r} asking the hour")
        d.click(*w.at(*middle(Quiz.hour_button(1))))
    d.wait(lambda: not is_colour(d.shot().pixel(*w.at(*VERDICT_PROBE)), GREY), 5, "a verdict")
    return w


def window_manager(binary):
    with Desktop(binary) as d:
        d.start_app(["--verder"])
        d.backdrop = d.window(BACKDROP)
        entry = d.window(size=ENTRY_SIZE)
        entry = nothing_closes(d, entry, d.backdrop, "the entry screen", menu_bar=False)
        d.click(*entry.at(*KOMBINNEN))
        menu = d.window(VERDER_MENU)
        d.gone(size=ENTRY_SIZE)
        menu = backdrop_and_escape(d, menu, d.backdrop, "the second part's menu")

        for q in QUIZZES:
            # At rest STOP shows, so the close box is STOP; asking, it is refused; after the verdict STOP again.
            w = open_screen(d, menu, q.menu_button, q.title)
            menu = ends_to_menu(d, w, "close box", f"{q.title!r} at rest")
            w = open_screen(d, menu, q.menu_button, q.title)
            w = quiz_answered(d, w, q)
            backdrop_and_escape(d, w, d.backdrop, f"{q.title!r} after the verdict")
            menu = ends_by_summary(d, w, "Alt+F4", f"{q.title!r} after the verdict", "close box")
            w = open_screen(d, menu, q.menu_button, q.title)
            check(is_colour(d.shot().pixel(*w.at(*VERDICT_PROBE)), GREY), f"{q.title!r}: the verdict stayed after Alt+F4")
            d.click(*w.at(*middle(QUIZ_END)))
            menu = d.window(VERDER_MENU)

        w = open_screen(d, menu, CMDMINUTENLES, MINUTENLES)
        backdrop_and_escape(d, w, d.backdrop, "the minute lesson at rest")
        d.click(*w.at(*middle(LES_START)))
        time.sleep(SETTLE)
        menu = ends_to_menu(d, w, "close box", "the minute lesson at its first step")
        w = open_screen(d, menu, CMDMINUTENLES, MINUTENLES)
        d.click(*w.at(*middle(LES_START)))
        time.sleep(SETTLE)
        menu = ends_to_menu(d, w, "Alt+F4", "the minute lesson at its first step")

        w = open_screen(d, menu, CMDZETKLOK, ZETKLOK)
        d.click(*w.at(6240 + 667, 6960 + 427))   # Start
        time.sleep(SETTLE)
        w = nothing_closes(d, w, d.backdrop, "zet de klok asking")
        d.click(*w.at(4080 + 967, 7335 + 247))   # klaar: twelve o'clock is never asked, so wrong
        d.wait(lambda: is_colour(d.shot().pixel(*w.at(7740, 1290)), VERDER_RED), 5, "the red verdict")
        backdrop_and_escape(d, w, d.backdrop, "zet de klok after the verdict")
        menu = ends_by_summary(d, w, "close box", "zet de klok after the verdict", "Alt+F4")
        w = open_screen(d, menu, CMDZETKLOK, ZETKLOK)
        menu = ends_to_menu(d, w, "Alt+F4", "zet de klok at rest")

        # The menu's close box is its STOP: the farewell, and the program ends by itself.
        d.wait_for_active(menu)
        d.close_window(menu)
        about = d.window(size=ABOUT_SIZE)
        d.gone(VERDER_MENU)
        still_in_front(d, about, "the about screen after the menu's close box")
        d.app.wait(30)
        check(d.app.returncode == 0, f"the program ended with status {d.app.returncode}")
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")


if __name__ == "__main__":
    run([by_mouse, by_keys, window_manager])
