# SPDX-License-Identifier: GPL-3.0-or-later
"""What a pupil who cannot see the screen hears from Orca, Debian's screen reader, measured by
what Orca itself says it said. The program is played twice, by keys and by mouse: the entry
button, a right and a wrong answer in each quiz (the mixed one with both kinds of time and a
wrong kind; it asks twice, the kind and then the time), three steps of the lesson. Each
question, verdict, minute-hand sentence, digital time (its words: "5 uur", "half 6") and lesson
sentence must be said once, in the order it appears; the fixed texts of the entry and about
screens must not be said when they open.

The second part (--verder) is played the same two ways: in kwartier and vijf minuten a right
answer and a wrong one (wrong at the first step in one, at the second in the other), in zet de
klok a wrong clock, the hour hand turned (by keys, the time it shows after each step) and a
right one, each left by Stop through its summary ("je had er 1 van de 2 goed", read whole),
and three steps of the minute lesson.

Orca speaks through speech-dispatcher and espeak-ng as on a desktop, with its own default
settings, and the walk times each verdict from the key or click that answered to the moment
its first word began to sound by speech-dispatcher's log. Orca says what comes in turn, its echo
of the key first; by keys nothing else may sound before the verdict (a focused button read
first kept it waiting). Either way a verdict that has not begun within VERDICT_HANG has hung:
how soon it comes is the benchmark's to compare (bench/run.sh orca), not this walk's to assert,
since a busy machine makes it late.

Every action's speech is printed, so a failure shows exactly what Orca said and what it missed."""

import math
import os
import re
import shutil
import statistics
import time

from desktop import Desktop, check, run
from screenreader import Orca, SpeechService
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
    """What is wrong with this speech: each expected text once, in order, or a pattern some
    utterance matches whole; no unwanted text (words anywhere in it, or a pattern a whole
    utterance matches)."""
    heard = words(" ".join(said))
    problems, at = [], 0
    for text in expected:
        if isinstance(text, re.Pattern):
            if not any(text.fullmatch(u.strip()) for u in said):
                problems.append(f"missing {text.pattern!r}")
            continue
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

    def __init__(self, orca, speech=None):
        self.orca = orca
        self.speech = speech
        self.taken = 0
        self.faults = []
        self.verdicts = []  # (who, what, seconds from the answer to the verdict's first sound)
        self.unmeasured = []  # verdicts whose start of sound the speech log did not show

    def after(self, what, expected=(), unwanted=(), timeout=8.0, orders=None):
        """Waits for the expected texts (or the timeout), then for Orca to have handled everything,
        and notes the speech and anything wrong with it. `orders` lists other orders the texts may
        come in, each as good as `expected`."""
        orders = [list(expected)] + list(orders or [])
        def problems_in(said):
            return min((judge(said, order, unwanted) for order in orders), key=len)
        deadline = time.time() + timeout
        while problems_in(self.orca.speech()[self.taken:]) and time.time() < deadline:
            time.sleep(0.1)
        self.orca.settle()
        said = self.orca.speech()[self.taken:]
        self.taken += len(said)
        problems = problems_in(said)
        print(f"  {'FAULT' if problems else 'ok   '} {what}: Orca said {said}", flush=True)
        for problem in problems:
            print(f"        {problem}", flush=True)
            self.faults.append(f"{what}: {problem}")
        return said


    def listened(self):
        """Waits until everything said so far has sounded to its end, and returns the moment."""
        self.speech.wait_quiet()
        return time.time()

    def verdict_heard(self, who, what, since, first_words, timeout=15.0):
        """Notes how long after `since` (the answer's key or click) the verdict beginning with
        these words began to sound. The answer is given once the voice is quiet (listened())."""
        deadline, heard = time.time() + timeout, None
        while heard is None and time.time() < deadline:
            heard = self.speech.began(since, first_words)
            if heard is None:
                time.sleep(0.2)
        if heard is None:
            # Orca's own log has said whether the verdict was spoken; speech-dispatcher's log now and
            # then misses the moment a text began, so a gap is noted, and a fault when it is common.
            print(f"  note  {what}: {first_words!r} has no start of sound in speech-dispatcher's log", flush=True)
            self.unmeasured.append(what)
            return
        # What was sent before the verdict, not before it sounded: a slow voice start or the echo
        # still sounding puts time between the two.
        sent, began = heard
        before = self.speech.sent_between(since, sent)
        print(f"  time  {what}: the verdict's first word after {began - since:.2f} s, after {before}", flush=True)
        self.verdicts.append((who, what, began - since))
        if began - since > VERDICT_HANG:
            self.faults.append(f"{what}: the verdict's first word after {began - since:.2f} s, "
                               f"more than {VERDICT_HANG} s")
        # Orca echoes a key before the program hears of it, and lets nothing cut its echo short:
        # by keys that echo, and only it, may come first (its log line may also fall before the key).
        if who == "keys" and [t.lower() for t in before] not in ([], [KEY_ECHO]):
            self.faults.append(f"{what}: {before} sounded before the verdict, not only Orca's echo of the key")


def first_words(text, count=3):
    return " ".join(words(text).split()[:count])


# A verdict that has not begun to sound this long after the answer has hung. Its usual time
# (under a second) follows the machine's load: the benchmark compares it with its goal.
VERDICT_HANG = 5.0
KEY_ECHO = "return"


# ---- The two ways to play: the same actions by keys and by mouse.

MENU_ORDER = ("uur", "half uur", "uur en half uur", "alle uren en halve uren", "STOP")
MENU_SPOTS = dict(zip(MENU_ORDER, (COMMAND2, COMMAND3, COMMAND4, COMMAND1, MENU_STOP)))


class Keys:
    """A pupil with keys alone. The focus moves as the screens put it: STOP when the menu first
    opens (the second part's: its first activity), back where it was after an activity; Start on
    an activity's first screen and after an answer, End after an answer in the mixed quiz."""
    name = "keys"

    def __init__(self, d, menu_order=MENU_ORDER, first_focus="STOP"):
        self.d = d
        self.menu_order = menu_order
        self.menu_focus = menu_order.index(first_focus)

    def enter(self, entry):
        self.d.key("Return")

    def open(self, menu, button):
        target = self.menu_order.index(button)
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

    def __init__(self, d, menu_spots=MENU_SPOTS):
        self.d = d
        self.menu_spots = menu_spots

    def enter(self, entry):
        self.d.click(*entry.at(*KOMBINNEN))

    def open(self, menu, button):
        self.d.click(*menu.at(*self.menu_spots[button]))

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
    since = ear.listened()
    pupil.press(w, given)
    d.wait(lambda: verdict_shows(d.shot(), w), 10, "the verdict")
    what = f"{pupil.name}, {w.title.strip()}: {'right' if right else 'wrong'} answer {given} to {n}"
    # The answer buttons go as the verdict comes: a pupil hears none of them, only the verdict.
    verdict = right_answer(full, n) if right else wrong_answer(full, n)
    if right:
        ear.after(what, verdict, [ANSWER_BUTTON])
    else:
        ear.after(what, verdict, [echo(full, given), ANSWER_BUTTON])
    ear.verdict_heard(pupil.name, what, since, first_words(verdict[0]))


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


# ---- The second part

VERDER_MENU = "T A K T I K K E N  groep 4"
KWARTIER, VIJFMINUTEN, ZETKLOK, MINUTENLES = "kwartier", "vijf minuten", "zet de klok", "Leer de minuutwijzer"
# The menu's activities in tab order, where the first part's menu has its own.
VERDER_ORDER = ("kwartier", "vijf minuten", "zet de klok", "de minutenles", "STOP")
VERDER_SPOTS = dict(zip(VERDER_ORDER, (COMMAND2, COMMAND3, COMMAND4, COMMAND1, MENU_STOP)))

START_VERDER = centre_of(6240, 6960, 1335, 855)
NEXT_STEP = centre_of(6120, 6960, 1335, 855)   # "Volgende stap" of the minute lesson
KLAAR = centre_of(4080, 7335, 1935, 495)
KLAAR_PINK = (255, 128, 128)
# The summary on the way out of a practice with answered rounds, and its Stop.
SAMENVATTING = "zo ging het"
SAMENVATTING_STOP = centre_of(4860, 3120, 1335, 855)
HOUR_LENGTH, MINUTE_LENGTH = 2640, 3600
# The verdict label's lower left, where no text stands: the quizzes', zet de klok's.
VERDER_VERDICT_SPOT = {KWARTIER: (7740, 930), VIJFMINUTEN: (7740, 930), ZETKLOK: (7740, 1290)}

# What the minute hand says, every five minutes from the hour, in the Netherlands' school words.
MINUTE_WORDS = ("uur", "vijf over", "tien over", "kwart over", "tien voor half", "vijf voor half", "half",
                "vijf over half", "tien over half", "kwart voor", "tien voor", "vijf voor")


def named_hour(hour, minute):
    """Up to a quarter past, a time is named after its hour; from then on after the next."""
    return hour if minute <= 15 else hour % 12 + 1


def naming(minute, named):
    """The phrase of the time with these minutes that names this hour."""
    return f"{named} uur" if minute == 0 else f"{MINUTE_WORDS[minute // 5]} {named}"


def phrase(hour, minute):
    return naming(minute, named_hour(hour, minute))


def right_time(hour, minute):
    """A right verdict as heard: the phrase, the minute hand's sentence, and the digital time's words."""
    said = phrase(hour, minute)
    return [f"het is {said} de minuutwijzer staat op de {minute // 5 or 12} het is {said}", said]


# Any answer button read out: "kwart over 4 push button", "3 uur button".
PHRASE_BUTTON = re.compile(r"[a-z ]*\d+( uur)? (push )?button\.?")
# The tally under the answers, which changes with every verdict and is never told.
TALLY = re.compile(r"\d+ goed\.?")


def read_time(shot, w, step):
    """The time the clock shows, its minutes a multiple of step. The minute hand lies on top: an
    hour hand it hides is the one that lies nearest under it."""
    minutes = [m for m in range(0, 60, step) if hand_shows(shot, w, on_dial(6 * m, MINUTE_LENGTH), RED)]
    check(len(minutes) == 1, f"cannot read the minute hand: {minutes}")
    minute = minutes[0]

    def angle(hour):
        return (30 * hour + minute / 2) % 360

    hours = [h for h in range(1, 13) if hand_shows(shot, w, on_dial(angle(h), HOUR_LENGTH), BLUE)]
    if not hours:
        hours = [min(range(1, 13), key=lambda h: abs((angle(h) - 6 * minute + 180) % 360 - 180))]
    check(len(hours) == 1, f"cannot read the hour hand: {hours} with the minute hand at {minute}")
    return hours[0], minute


def lit(d, w, left, top, colour):
    """True when the button at this top left shows this face colour. Walks sample a button
    that does not get the focus: the focus frame tints the face within it."""
    return d.shot().near(*w.at(left + 150, top + 150), colour, 30)


def verder_verdict(d, w):
    colour = d.shot().pixel(*w.at(*VERDER_VERDICT_SPOT[w.title]))
    return any(sum(abs(a - b) for a, b in zip(colour, c)) < 40 for c in (GREEN, VERDER_RED))


class VerderKeys(Keys):
    """The second part by keys. In a quiz the focus goes from Start to the first minute words,
    from the chosen words to the first hour, and back to Start with the verdict; in zet de
    klok from Start to the minute hand, and on by Tab to the hour hand, "klaar" and STOP."""

    def __init__(self, d):
        super().__init__(d, VERDER_ORDER, "kwartier")

    def start_quiz(self, w):
        self.d.key("Return")

    def tab_to(self, index, caption):
        """Tabs from the first button of a column to the index-th (from 1); returns what Orca says
        as the focus comes, or None when the focus is there already. A caption may begin another
        ("tien voor", "tien voor half"): the button is heard whole."""
        for _ in range(index - 1):
            self.d.key("Tab")
        return re.compile(re.escape(caption) + r" (push )?button\.?") if index > 1 else None

    def press(self, w, spot):
        self.d.key("Return")

    def leave_quiz(self, w):
        self.d.key("Tab")  # from Start
        self.d.key("Return")

    def klaar(self, w):
        self.d.key("Return")  # on a hand: the clock is ready

    def turn_hour_hand(self, w, hour):
        """Page Up an hour at a time from 12, with what was said after each step."""
        self.d.key("Tab")  # from the minute hand
        yield "to the hour hand"
        for n in range(1, hour + 1):
            self.d.key("Prior")
            yield f"Page Up to {n}"

    def leave_zetklok(self, w):
        self.d.key("Tab")
        self.d.key("Tab")
        self.d.key("Return")

    def leave_summary(self, w):
        self.d.key("Return")  # its Stop holds the focus

    def next_step(self, w):
        self.d.key("Return")

    def leave_lesson(self, w):
        self.d.key("Tab")
        self.d.key("Return")


class VerderMouse(Mouse):
    def __init__(self, d):
        super().__init__(d, VERDER_SPOTS)

    def start_quiz(self, w):
        self.d.click(*w.at(*START_VERDER))

    def tab_to(self, index, caption):
        return None

    def press(self, w, spot):
        self.d.click(*w.at(*spot))

    def leave_quiz(self, w):
        self.d.click(*w.at(*END))

    def klaar(self, w):
        self.d.click(*w.at(*KLAAR))

    def turn_hour_hand(self, w, hour):
        """Takes the hour hand at its middle and turns it from 12 to the hour."""
        drag(self.d, w, [on_dial(a, 1500) for a in range(0, 30 * hour + 1, 10)] + [on_dial(30 * hour, 1500)])
        yield f"the hour hand dragged to {hour}"

    def leave_zetklok(self, w):
        self.d.click(*w.at(*END))

    def leave_summary(self, w):
        self.d.click(*w.at(*SAMENVATTING_STOP))

    def next_step(self, w):
        self.d.click(*w.at(*NEXT_STEP))

    def leave_lesson(self, w):
        self.d.click(*w.at(*END))


def open_verder(d, ear, pupil, menu, button, title):
    pupil.open(menu, button)
    w = d.window(title)
    d.gone(VERDER_MENU)
    ear.after(f"{pupil.name}: {title} opens")
    return w


def leave_verder(d, ear, pupil, w, how):
    how(w)
    menu = d.window(VERDER_MENU)
    d.gone(w.title)
    ear.after(f"{pupil.name}: back on the menu")
    return menu


def leave_by_summary(d, ear, pupil, w, how, right, rounds):
    """Stop after answered rounds: the summary is told, whatever the focus does as it opens; one
    press goes on to the menu."""
    how(w)
    summary = d.window(SAMENVATTING)
    d.gone(w.title)
    score = f"je had er {right} van de {rounds} goed"
    ear.after(f"{pupil.name}: the summary of {w.title}", [score, "nog oefenen"] if right < rounds else [score])
    pupil.leave_summary(summary)
    menu = d.window(VERDER_MENU)
    d.gone(SAMENVATTING)
    ear.after(f"{pupil.name}: back on the menu")
    return menu


def two_step_quiz(d, ear, pupil, menu, button, title, words, wrong_first):
    """A right answer, then a wrong one: at the first step (wrong_first) or at the second."""
    w = open_verder(d, ear, pupil, menu, button, title)
    step = 60 // words
    rows = words // 2
    for right in (True, False):
        pupil.start_quiz(w)
        d.wait(lambda: lit(d, w, 7800, 2160, MODE_YELLOW), 10, "the minute words")
        time.sleep(0.3)
        hour, minute = read_time(d.shot(f"orca-{pupil.name}-{title.replace(' ', '')}-{'right' if right else 'wrong'}"),
                                 w, step)
        asked = phrase(hour, minute)
        what = f"{pupil.name}, {title}: {'right' if right else 'wrong'} answer to {asked}"
        ear.after(f"{what}: Start", ["de rode minuutwijzer het is"])

        # The first step: what the minute hand says.
        given = minute if right or not wrong_first else (minute + step) % 60
        index = given // step + 1
        caption = pupil.tab_to(index, MINUTE_WORDS[given // 5])
        if caption:
            ear.after(f"{what}: to the minute words", [caption])
        column, row = (index - 1) // rows, (index - 1) % rows
        since = ear.listened()
        pupil.press(w, centre_of(7800 + column * 2040, 1560 + row * 600, 1935, 495))
        if given != minute:
            d.wait(lambda: verder_verdict(d, w), 10, "the verdict on the minute words")
            ear.after(f"{what}: the minute words {MINUTE_WORDS[given // 5]!r}", [f"fout het is {asked}"],
                      [PHRASE_BUTTON, TALLY])
            ear.verdict_heard(pupil.name, f"{what}: the minute words", since, first_words(f"fout het is {asked}"))
            continue
        d.wait(lambda: lit(d, w, 8400, 2040, OFFERED) or verder_verdict(d, w), 10, "the hours")
        check(not verder_verdict(d, w), f"{MINUTE_WORDS[minute // 5]!r} was judged wrong for {asked}")
        ear.after(f"{what}: the minute words", [f"de blauwe uurwijzer het is {MINUTE_WORDS[minute // 5]}"])

        # The second step: the hour, in whole phrases.
        named = named_hour(hour, minute)
        given = named if right else named % 12 + 1
        caption = pupil.tab_to(given, naming(minute, given))
        if caption:
            ear.after(f"{what}: to the hour", [caption])
        since = ear.listened()
        pupil.press(w, centre_of(8400, 1560 + (given - 1) * 480, 2775, 375))
        d.wait(lambda: verder_verdict(d, w), 10, "the verdict")
        # The hour buttons go as the verdict comes: none of them is heard.
        verdict = right_time(hour, minute) if right else [f"fout het is {asked}"]
        ear.after(f"{what}: the hour", verdict, [PHRASE_BUTTON, TALLY])
        ear.verdict_heard(pupil.name, f"{what}: the hour", since, first_words(verdict[0]))
    return leave_by_summary(d, ear, pupil, w, pupil.leave_quiz, 1, 2)


def hour_mistake(hour):
    """What is wrong with a clock left at 12 when another full hour was asked."""
    if hour == 1:
        return "de uurwijzer moet nog een uur verder bij 1 uur staat hij op de 1"
    if hour == 11:
        return "de uurwijzer staat een uur te ver bij 11 uur staat hij op de 11"
    return f"de minuutwijzer staat goed de uurwijzer hoort op de {hour}"


def set_the_clock(d, ear, pupil, menu):
    """The first level, full hours: "klaar" on the clock as it opens (12 o'clock, never asked)
    is wrong; the hour hand turned to the hour asked is right."""
    w = open_verder(d, ear, pupil, menu, "zet de klok", ZETKLOK)
    pupil.start_quiz(w)
    d.wait(lambda: lit(d, w, 4080, 7335, KLAAR_PINK), 10, "klaar")
    said = ear.after(f"{pupil.name}, {ZETKLOK}: Start", ["zet de klok op"])
    found = re.search(r" zet de klok op (\d+) uur ", words(" ".join(said)))
    check(found, f"no full hour asked in {said}")
    hour = int(found.group(1))
    question = f"zet de klok op {hour} uur"

    since = ear.listened()
    pupil.klaar(w)
    d.wait(lambda: verder_verdict(d, w), 10, "the verdict")
    what = f"{pupil.name}, {ZETKLOK}: klaar at 12 for {hour} uur"
    ear.after(what, [f"fout het moest {hour} uur zijn jouw klok staat op 12 uur", hour_mistake(hour)], [TALLY])
    ear.verdict_heard(pupil.name, what, since, "fout het moest")
    for n, step in enumerate(pupil.turn_hour_hand(w, hour)):
        # Turning the hand takes the verdict away and asks again; each step by keys tells the
        # time the clock now shows (by mouse the pupil's hand is on it).
        if step.startswith("Page Up"):
            # Where the hand's value text carries the time (Qt 6.8), Orca reads it with the value,
            # which may come before the question told again: both once, either first.
            time_now = f"{n} uur"
            ear.after(f"{pupil.name}, {ZETKLOK}: {step}", ([question] if n == 1 else []) + [time_now],
                      orders=[[time_now, question]] if n == 1 else None)
        else:
            ear.after(f"{pupil.name}, {ZETKLOK}: {step}", [question] if step.startswith("the hour hand") else [])
    since = ear.listened()
    pupil.klaar(w)
    d.wait(lambda: verder_verdict(d, w), 10, "the verdict")
    ear.after(f"{pupil.name}, {ZETKLOK}: klaar at {hour}", right_time(hour, 0))
    ear.verdict_heard(pupil.name, f"{pupil.name}, {ZETKLOK}: klaar at {hour}", since,
                      first_words(right_time(hour, 0)[0]))
    # The first klaar on the question counted, wrong; the right one after it is a second try.
    return leave_by_summary(d, ear, pupil, w, pupil.leave_zetklok, 0, 1)


def minute_lesson(d, ear, pupil, menu):
    """The lesson goes round from 3 o'clock in five-minute steps."""
    w = open_verder(d, ear, pupil, menu, "de minutenles", MINUTENLES)
    for step, (said, counted) in enumerate((("3 uur", "precies 3 uur"), ("vijf over 3", "over 3"),
                                            ("tien over 3", "over 3")), 1):
        before = digest(d.shot(), w, 7560, 0, 4215, 4575)
        pupil.next_step(w)
        d.wait(lambda: digest(d.shot(), w, 7560, 0, 4215, 4575) != before, 10, "the lesson's next step")
        ear.after(f"{pupil.name}, minute lesson step {step}",
                  [f"het is {said} de minuutwijzer staat op de {(step - 1) or 12} dat is {counted}"])
    return leave_verder(d, ear, pupil, w, pupil.leave_lesson)


def play_verder(d, ear, pupil):
    d.start_app(["--verder", "--nederlands"])
    entry = d.window(size=ENTRY_SIZE, timeout=30)
    ear.after(f"{pupil.name}: the entry screen opens", [ENTRY_BUTTON], FIXED[ENTRY], timeout=10)
    pupil.enter(entry)
    menu = d.window(VERDER_MENU)
    ear.after(f"{pupil.name}: the menu opens")
    # Wrong at the first step by keys in kwartier and by mouse in vijf minuten; at the second
    # step in the other.
    menu = two_step_quiz(d, ear, pupil, menu, "kwartier", KWARTIER, 4, pupil.name == "keys")
    menu = two_step_quiz(d, ear, pupil, menu, "vijf minuten", VIJFMINUTEN, 12, pupil.name == "mouse")
    menu = set_the_clock(d, ear, pupil, menu)
    return minute_lesson(d, ear, pupil, menu)


def walk_with_orca(binary, play_part, timings=None):
    """Both pupils, keys first, on one desktop with one Orca; the program ends by its about screen.
    Each verdict timed is added to timings as (pupil, what, seconds), also when the walk fails."""
    # Orca is up first, as on a pupil's desktop: the program finds the screen reader running and
    # turns its accessibility on by itself.
    with Desktop(binary, session_bus=True) as d:
        speech = SpeechService(d.env, d.tmp)
        orca = Orca(d.env, d.tmp)
        ear = Ear(orca, speech)
        try:
            speech.start()
            orca.start()
            ear.after("Orca starts")
            play_part(d, ear, "keys")
            d.stop_app()
            check(d.sanitizer_report() is None, d.sanitizer_report() or "")
            menu = play_part(d, ear, "mouse")
            d.click(*menu.at(*MENU_STOP))
            d.window(size=ABOUT_SIZE)
            ear.after("mouse: the about screen opens", (), FIXED[ABOUT])
            d.wait(lambda: d.app.poll() is not None, 30, "the program to end")
            ear.after("the program ends", (), FIXED[ABOUT])
            check(d.app.returncode == 0, f"the program ended with status {d.app.returncode}")
            check(d.sanitizer_report() is None, d.sanitizer_report() or "")
            for who in ("keys", "mouse"):
                times = sorted(t for w, _, t in ear.verdicts if w == who)
                if times:
                    print(f"  {who}: the verdict's first word {statistics.median(times):.2f} s after the answer "
                          f"(median of {len(times)}; {times[0]:.2f} to {times[-1]:.2f} s)", flush=True)
            if len(ear.unmeasured) * 4 > len(ear.unmeasured) + len(ear.verdicts):
                ear.faults.append(f"no start of sound in speech-dispatcher's log for {ear.unmeasured}")
            faults = ear.faults + [f"Orca's log: {line}" for line in orca.errors()]
            check(not faults, f"{len(faults)} faults in what Orca said:\n" + "\n".join(faults))
        finally:
            if timings is not None:
                timings += ear.verdicts
            orca.stop()
            speech.stop()
            if d.shots and os.path.exists(orca.log):  # Orca's whole log, for what this walk does not print
                d.shot(f"{play_part.__name__}-last")
                shutil.copy(orca.log, os.path.join(d.shots, f"{play_part.__name__}-orca-debug.out"))


def orca_hears_everything(binary, timings=None):
    def first_part(d, ear, how):
        return play(d, ear, (Keys if how == "keys" else Mouse)(d))
    walk_with_orca(binary, first_part, timings)


def orca_hears_the_second_part(binary, timings=None):
    def second_part(d, ear, how):
        return play_verder(d, ear, (VerderKeys if how == "keys" else VerderMouse)(d))
    walk_with_orca(binary, second_part, timings)


if __name__ == "__main__":
    run([orca_hears_everything, orca_hears_the_second_part])
