# SPDX-License-Identifier: GPL-3.0-or-later
"""What a pupil who cannot see the screen hears from Orca, Debian's screen reader, measured by
what Orca itself says it said. The program is played twice, by keys and by mouse: the entry
button, a right and a wrong answer in each quiz (the mixed one with both kinds of time and a
wrong kind; it asks twice, the kind and then the time), three steps of the lesson. Each
question, verdict, minute-hand sentence, digital time (its words: "5 uur", "half 6") and lesson
sentence must be said once, in the order it appears; the fixed texts of the entry and about
screens must not be said when they open.

Every action's speech is printed, so a failure shows exactly what Orca said and what it missed."""

import os
import re
import shutil
import time

from desktop import Desktop, check, run
from screenreader import Orca
from screens import *

# The texts a screen shows from the start; a screen that opens is known by its caption and its
# focused button, never by these.
FIXED = {
    ENTRY: ("Ontwikkeld aan de Wilgenhofschool Ravelinge 1999 - 2006", "Educatieve software voor de  basisschool.",
            "Gratis te verspreiden software"),
    ABOUT: ("Voor jou gemaakt door", "software om te trainen", "geboren 3 mei 1944, Zeeland",
            "onderwijzer en schoolhoofd, 40 jaar in de klas", "onderwijzersakte, Middelburg 1965", "Jelle Vos",
            "Sinds mijn 60ste verjaardag is de software gratis"),
}
ENTRY_BUTTON = "Klik hier en start !"

# What each quiz asks and answers, and where its hour hand is read.
QUESTION = {UUR: "de blauwe uurwijzer staat JUIST op ...",
            UURHALF: "de blauwe uurwijzer wijst tussen {p} en {n} het is ...",
            UURENHALF: "de blauwe uurwijzer wijst een ... aan."}
COLUMN = {UUR: ("fullHour_frmuur",), UURHALF: ("half_frmuurhalf",),
          UURENHALF: ("fullHour_frmuurenhalf", "half_frmuurenhalf")}


def right_answer(full, n):
    """Verdict, minute-hand sentence and the digital time's words, in the order they appear."""
    if full:
        return [f"het is juist {n} uur", "de rode minuutwijzer staat juist op 12", f"{n} uur"]
    return [f"het is half {n}", "de rode minuutwijzer staat juist op 6", f"half {n}"]


def wrong_answer(full, n):
    return [f"fout uur het is {n} uur" if full else f"fout uur het is half {n}"]


def echo(full, answer):
    """The echo of the pupil's answer a wrong verdict replaces at once: never seen, never said."""
    return f"het is juist {answer} uur" if full else f"het is half {answer}"


def lesson_step(step):
    """The lesson's sentence at a step: full hours on the odd steps, the half hour after each on
    the even ones, from 12 o'clock on."""
    if step % 2:
        hour = (step - 1) // 2 or 12
        return f"het is juist {hour} uur de uurwijzer staat juist op {hour} de minuutwijzer staat juist op 12"
    n = step // 2
    return f"het is juist half {n} de uurwijzer staat juist tussen {n - 1 or 12} en {n} de minuutwijzer staat juist op 6"


def words(text):
    """Text as heard: lower case, punctuation and layout gone, one blank between words, and one
    around the whole so a search finds whole words only ("half 1" is not in "half 12")."""
    return " " + " ".join(re.sub(r"[^\w]+", " ", text.lower()).split()) + " "


# An answer button read out ("7 uur push button." by Orca 43, "half 7 button." by Orca 48).
ANSWER_BUTTON = re.compile(r"(\d+ uur|half \d+) (push )?button\.?")


def judge(said, expected, unwanted=()):
    """What is wrong with this speech: each expected text once, in order; no unwanted text (words
    anywhere in it, or a pattern a whole utterance matches)."""
    heard = words(" ".join(said))
    problems, at = [], 0
    for text in expected:
        wanted = words(text)
        count = heard.count(wanted, at)
        if count == 0:
            problems.append(f"missing {text!r}" + (" (said before what precedes it)" if wanted in heard else ""))
            continue
        if count > 1:
            problems.append(f"{text!r} said {count} times")
        at = heard.index(wanted, at) + len(wanted) - 1
    for text in unwanted:
        if isinstance(text, re.Pattern):
            problems += [f"said {u!r}" for u in said if text.fullmatch(u.strip())]
        elif words(text) in heard:
            problems.append(f"said {text!r}")
    return problems


class Ear:
    """Orca's speech taken action by action: each check takes what was said since the last one."""

    def __init__(self, orca):
        self.orca = orca
        self.taken = 0
        self.faults = []

    def after(self, what, expected=(), unwanted=(), timeout=8.0):
        """Waits for the expected texts (or the timeout), then for Orca to have handled everything,
        and notes the speech and anything wrong with it."""
        deadline = time.time() + timeout
        while judge(self.orca.speech()[self.taken:], expected) and time.time() < deadline:
            time.sleep(0.1)
        self.orca.settle()
        said = self.orca.speech()[self.taken:]
        self.taken += len(said)
        problems = judge(said, expected, unwanted)
        print(f"  {'FAULT' if problems else 'ok   '} {what}: Orca said {said}", flush=True)
        for problem in problems:
            print(f"        {problem}", flush=True)
            self.faults.append(f"{what}: {problem}")


# ---- The two ways to play: the same actions by keys and by mouse.

MENU_ORDER = ("uur", "half uur", "uur en half uur", "alle uren en halve uren", "STOP")
MENU_SPOTS = dict(zip(MENU_ORDER, (COMMAND2, COMMAND3, COMMAND4, COMMAND1, MENU_STOP)))


class Keys:
    """A pupil with keys alone. The focus moves as the screens put it: STOP when the menu first
    opens, back where it was after an activity; Start on an activity's first screen and after
    an answer, End after an answer in the mixed quiz."""
    name = "keys"

    def __init__(self, d):
        self.d = d
        self.menu_focus = MENU_ORDER.index("STOP")

    def enter(self, entry):
        self.d.key("Return")

    def open(self, menu, button):
        target = MENU_ORDER.index(button)
        for _ in range(abs(target - self.menu_focus)):
            self.d.key("Down" if target > self.menu_focus else "Up")
        self.menu_focus = target
        self.d.key("Return")

    def start(self, w, answered):
        if answered and w.title == UURENHALF:
            self.d.key("Tab")  # from End
        self.d.key("Return")

    def choose(self, w, full):
        if full:
            self.d.key("Left")  # from "half uur"
        self.d.key("Return")

    def walk_to(self, w, full, answer):
        """To the answer button; returns its caption, which Orca reads as the focus comes, or None
        when the focus is there already (and was read when it came)."""
        first = {UUR: 4, UURHALF: 12}.get(w.title, 12 if full else 4)
        if w.title != UURENHALF:
            self.d.key("Tab")  # the mixed quiz gives the first answer the focus itself
        elif answer == first:
            return None
        for _ in range(abs(answer - first)):
            self.d.key("Down" if answer > first else "Up")
        return f"{answer} uur" if full else f"half {answer}"

    def press(self, w, answer):
        self.d.key("Return")

    def next_step(self, w):
        self.d.key("Return")

    def end(self, w):
        if w.title != UURENHALF:
            self.d.key("Tab")  # from Start
        self.d.key("Return")


class Mouse:
    name = "mouse"

    def __init__(self, d):
        self.d = d

    def enter(self, entry):
        self.d.click(*entry.at(*KOMBINNEN))

    def open(self, menu, button):
        self.d.click(*menu.at(*MENU_SPOTS[button]))

    def start(self, w, answered):
        self.d.click(*w.at(*(START_UURENHALF if w.title == UURENHALF else START)))

    def choose(self, w, full):
        self.d.click(*w.at(*(KIESUUR if full else KIESHALF)))

    def walk_to(self, w, full, answer):
        return None

    def press(self, w, answer):
        self.d.click(*w.at(*answer_button(w.title, answer)))

    def next_step(self, w):
        self.d.click(*w.at(*START))

    def end(self, w):
        self.d.click(*w.at(*END))


# ---- The activities

def wait_answers(d, w):
    d.wait(lambda: face(d.shot(), w, *answer_rect_top_left(w.title, 1), OFFERED), 10, f"the answers on {w.title!r}")


def ask(d, ear, pupil, w, answered):
    pupil.start(w, answered)
    if w.title == UURENHALF:
        d.wait(lambda: face(d.shot(), w, 7800, 1560, MODE_YELLOW), 10, "the mode buttons")
    else:
        wait_answers(d, w)
    time.sleep(0.3)
    column, n = read_hour(d.shot(), w, *COLUMN[w.title])
    ear.after(f"{pupil.name}, {w.title.strip()}: Start", [QUESTION[w.title].format(n=n, p=n - 1 or 12)])
    return column.startswith("full"), n


def answer(d, ear, pupil, w, full, n, right):
    given = n if right else n % 12 + 1
    caption = pupil.walk_to(w, full, given)
    if caption:
        ear.after(f"{pupil.name}, {w.title.strip()}: to the answer", [caption])
    pupil.press(w, given)
    d.wait(lambda: verdict_shows(d.shot(), w), 10, "the verdict")
    what = f"{pupil.name}, {w.title.strip()}: {'right' if right else 'wrong'} answer {given} to {n}"
    # The answer buttons go as the verdict comes: a pupil hears none of them, only the verdict.
    if right:
        ear.after(what, right_answer(full, n), [ANSWER_BUTTON])
    else:
        ear.after(what, wrong_answer(full, n), [echo(full, given), ANSWER_BUTTON])


def quiz(d, ear, pupil, menu, button, title):
    pupil.open(menu, button)
    w = d.window(title)
    d.gone(MENU)
    ear.after(f"{pupil.name}: {title.strip()} opens")
    for answered, right in ((False, True), (True, False)):
        full, n = ask(d, ear, pupil, w, answered)
        answer(d, ear, pupil, w, full, n, right)
    return leave(d, ear, pupil, w)


def mixed_quiz(d, ear, pupil, menu):
    """Both kinds of time, each answered right by one pupil and wrong by the other, and a wrong
    kind first. The kind is drawn at random: the questions go on until both have come."""
    pupil.open(menu, "uur en half uur")
    w = d.window(UURENHALF)
    d.gone(MENU)
    ear.after(f"{pupil.name}: {UURENHALF} opens")
    full, n = ask(d, ear, pupil, w, False)
    pupil.choose(w, not full)
    d.wait(lambda: verdict_shows(d.shot(), w), 10, "the verdict on the kind")
    ear.after(f"{pupil.name}, {UURENHALF}: the wrong kind for {n}",
              ["fout uurwijzer wijst een uur aan" if full else "fout uurwijzer wijst een half uur aan"])
    kinds = set()
    for _ in range(12):
        if len(kinds) == 2:
            break
        full, n = ask(d, ear, pupil, w, True)
        pupil.choose(w, full)
        wait_answers(d, w)
        # The second question: which one of this kind. The words are the first question's.
        ear.after(f"{pupil.name}, {UURENHALF}: the right kind for {n}", [QUESTION[UURENHALF]])
        # Right on full hours by keys and on half hours by mouse; wrong on the other.
        answer(d, ear, pupil, w, full, n, right=(full == (pupil.name == "keys")))
        kinds.add(full)
    check(len(kinds) == 2, "twelve questions of the mixed quiz were all of one kind")
    return leave(d, ear, pupil, w)


def lesson(d, ear, pupil, menu):
    pupil.open(menu, "alle uren en halve uren")
    w = d.window(LEERUUR)
    d.gone(MENU)
    ear.after(f"{pupil.name}: {LEERUUR} opens")
    for step in (1, 2, 3):  # a program just started begins the lesson at its first step
        before = digest(d.shot(), w, 7560, 0, 4215, 6855)
        pupil.next_step(w)
        d.wait(lambda: digest(d.shot(), w, 7560, 0, 4215, 6855) != before, 10, "the lesson's next step")
        ear.after(f"{pupil.name}, lesson step {step}", [lesson_step(step)])
    return leave(d, ear, pupil, w)


def leave(d, ear, pupil, w):
    pupil.end(w)
    menu = d.window(MENU)
    d.gone(w.title)
    ear.after(f"{pupil.name}: back on the menu")
    return menu


def play(d, ear, pupil):
    d.start_app()
    entry = d.window(size=ENTRY_SIZE, timeout=30)
    ear.after(f"{pupil.name}: the entry screen opens", [ENTRY_BUTTON], FIXED[ENTRY], timeout=10)
    pupil.enter(entry)
    menu = d.window(MENU)
    ear.after(f"{pupil.name}: the menu opens")
    menu = quiz(d, ear, pupil, menu, "uur", UUR)
    menu = quiz(d, ear, pupil, menu, "half uur", UURHALF)
    menu = mixed_quiz(d, ear, pupil, menu)
    return lesson(d, ear, pupil, menu)


def orca_hears_everything(binary):
    # Orca is up first, as on a pupil's desktop: the program finds the screen reader running and
    # turns its accessibility on by itself.
    with Desktop(binary, session_bus=True) as d:
        orca = Orca(d.env, d.tmp)
        try:
            orca.start()
            ear = Ear(orca)
            ear.after("Orca starts")
            play(d, ear, Keys(d))
            d.stop_app()
            check(d.sanitizer_report() is None, d.sanitizer_report() or "")
            menu = play(d, ear, Mouse(d))
            d.click(*menu.at(*MENU_STOP))
            d.window(size=ABOUT_SIZE)
            ear.after("mouse: the about screen opens", (), FIXED[ABOUT])
            d.wait(lambda: d.app.poll() is not None, 30, "the program to end")
            ear.after("the program ends", (), FIXED[ABOUT])
            check(d.app.returncode == 0, f"the program ended with status {d.app.returncode}")
            check(d.sanitizer_report() is None, d.sanitizer_report() or "")
            faults = ear.faults + [f"Orca's log: {line}" for line in orca.errors()]
            check(not faults, f"{len(faults)} faults in what Orca said:\n" + "\n".join(faults))
        finally:
            orca.stop()
            if d.shots and os.path.exists(orca.log):  # Orca's whole log, for what this walk does not print
                os.makedirs(d.shots, exist_ok=True)
                shutil.copy(orca.log, d.shots)


if __name__ == "__main__":
    run([orca_hears_everything])
