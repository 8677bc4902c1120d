# SPDX-License-Identifier: GPL-3.0-or-later
"""The teacher's record, as a teacher gets it: klokkijken --verder --verslag FILE played by real
clicks in kwartier, vijf minuten and zet de klok, killed with SIGKILL halfway through a visit,
and FILE read back as a spreadsheet reads it (UTF-8, semicolons): the header once, a line for
every round with what was asked and answered, the computer and the login; a second start
appends under the same header, also after the last line lost its line end. A file that cannot
be written at the start (a named pipe and a device among them) ends it in one line, before any
window; one made read-only while the pupil plays, or on a disk that fills up, is said in one
line, and the game goes on with nothing of a line left behind. A name that is not UTF-8, with
%u for the login, is the file's name byte for byte; one desktop entry, as README shows it, gives
every user a file of their own."""

import csv
import datetime
import errno
import os
import pwd
import signal
import socket
import subprocess
import time

from desktop import Desktop, Failure, adopt_orphans, check, descendants, run
from e2e_verder import (CMDVIJFMINUTEN, to_verder_menu, CMDZETKLOK, QUIZ_END, QUIZ_START, QUIZZES, VERDICT_PROBE, Quiz, answer_first,
                        is_colour, middle, named_hour, open_screen, phrases_up, read_time, words_up)
from e2e_zetklok import KLAAR, START_ZETKLOK, verdict
from screens import *

HEADER = ["gestart", "tijdstip", "taal", "oefening", "niveau", "gevraagd", "gevraagd in woorden", "antwoord",
          "goed of fout", "soort fout", "computer", "gebruiker"]
STAMP = "%Y-%m-%d %H:%M:%S"
# The words of the Netherlands for every five minutes; "..." is the hour the phrase names.
MINUTE_WORDS = ["... uur", "vijf over ...", "tien over ...", "kwart over ...", "tien voor half ...",
                "vijf voor half ...", "half ...", "vijf over half ...", "tien over half ...", "kwart voor ...",
                "tien voor ...", "vijf voor ..."]
# What each activity's record calls its level (zet de klok opens at its first).
LEVELS = {KWARTIER: "kwartieren", VIJFMINUTEN: "vijf minuten", ZETKLOK: "hele uren"}
NOBODY = 65534
RECORD_FAILED = "klokkijken: the record "


def words(minute, hour):
    return MINUTE_WORDS[minute // 5].replace("...", str(hour))


def nobody_home(d):
    """A home and runtime folder of the user whom file modes bind (the walk runs as root, who
    passes them by)."""
    home = os.path.join(d.tmp, "nobody")
    runtime = os.path.join(home, "runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    for path in (home, runtime):
        os.chown(path, NOBODY, NOBODY)
    os.chmod(d.tmp, 0o755)
    return home, runtime


def start(d, args, as_nobody=False):
    """The program with these arguments, as root or as nobody."""
    env = dict(d.env, XDG_RUNTIME_DIR=d.runtime)
    prefix = []
    if as_nobody:
        home, runtime = nobody_home(d)
        env.update(HOME=home, XDG_RUNTIME_DIR=runtime)
        prefix = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups", "--"]
    d.app_log = open(os.path.join(d.tmp, "app.log"), "w+")
    d.app = subprocess.Popen([*prefix, d.binary, *args], env=env, stdout=d.app_log, stderr=subprocess.STDOUT)
    return d.app


def new_desktop(binary):
    d = Desktop(binary)
    d.start()
    d.runtime = os.path.join(d.tmp, "runtime")
    os.makedirs(d.runtime, mode=0o700, exist_ok=True)
    return d


def record_lines_told(d):
    return [line for line in d.app_output().splitlines() if line.startswith(RECORD_FAILED)]


class Rounds:
    """The rounds the walk answered, as the record must hold them: (activity, asked, answer,
    right); None where the walk could not read the clock and answered anything."""

    def __init__(self):
        self.played = []

    def ask(self, d, w, q):
        """Start until a question whose hands can be read, as e2e_verder asks; every question
        answered blindly on the way is a round of the record too."""
        for _ in range(6):
            d.click(*w.at(*middle(QUIZ_START)))
            d.wait(lambda: words_up(d.shot(), w, q), 5, "the minute words")
            time.sleep(0.2)
            found = read_time(d.shot(), w)
            if found:
                return found
            answer_first(d, w, q, lambda rect: d.click(*w.at(*middle(rect))))
            self.played.append((q.title, None, None, None))
        raise Failure(f"{q.title}: the hands could not be read in six questions")

    def quiz(self, d, menu, q, answers, w=None):
        """One visit of a quiz, or more of the visit on its screen w: each answer right, or with
        the hour one on. Returns the screen."""
        w = w or open_screen(d, menu, q.menu_button, q.title)
        for right in answers:
            hour, minute = self.ask(d, w, q)
            d.click(*w.at(*middle(q.minute_button(minute))))
            d.wait(lambda: phrases_up(d.shot(), w), 5, "the whole phrases")
            named = named_hour(hour, minute)
            said = named if right else named % 12 + 1
            d.click(*w.at(*middle(Quiz.hour_button(said))))
            wanted = GREEN if right else VERDER_RED
            d.wait(lambda: is_colour(d.shot().pixel(*w.at(*VERDICT_PROBE)), wanted), 5, f"the verdict on {said}")
            self.played.append((q.title, f"{hour}:{minute:02}", words(minute, said), right))
        return w

    def back_to_menu(self, d, w, title):
        d.click(*w.at(*middle(QUIZ_END)))
        d.gone(title)
        # After answered rounds a summary stands between the activity and the menu; its Stop
        # holds the focus, and Enter goes on.
        screens = lambda: [s for s in d.windows() if s.title != BACKDROP]
        d.wait(screens, 10, f"the menu or the summary after {title!r}")
        shown = screens()[0]
        if shown.title != VERDER_MENU:
            d.wait_for_active(shown)
            d.key("Return")
        return d.window(VERDER_MENU)

    def zetklok_twelve(self, d, menu):
        """zet de klok, Start and at once klaar: twelve o'clock, never asked, is wrong."""
        w = open_screen(d, menu, CMDZETKLOK, ZETKLOK)
        d.click(*w.at(*START_ZETKLOK))
        time.sleep(0.3)
        d.click(*w.at(*KLAAR))
        d.wait(lambda: verdict(d, w, None)[0] == "red", 5, "the red verdict on twelve o'clock")
        self.played.append((ZETKLOK, None, "12:00", False))
        return w


def read_record(path):
    """The record as a spreadsheet set to UTF-8 and semicolons reads it."""
    with open(path, "rb") as f:
        raw = f.read()
    text = raw.decode("utf-8")  # strict: a byte that is not UTF-8 fails here
    check(not text.startswith("\ufeff"), "the record starts with a byte-order mark")
    check(text.endswith("\n"), "the record's last line is cut off")
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.reader(f, delimiter=";"))


def check_lines(rows, played, started_between, taal="nl", login=None):
    """Each line against the round the walk played, in order, all under one start, each naming
    this computer and the login that played (the walk's own unless told)."""
    login = login or pwd.getpwuid(os.getuid()).pw_name
    check(len(rows) == len(played), f"{len(rows)} lines for {len(played)} rounds:\n" + "\n".join(map(str, rows)))
    started = {row[0] for row in rows}
    check(len(started) == 1, f"one run, yet the lines name the starts {started}")
    start_time = datetime.datetime.strptime(rows[0][0], STAMP)
    low, high = started_between
    check(low - datetime.timedelta(seconds=1) <= start_time <= high,
          f"the program's start {start_time} is not between {low} and {high}")
    last = start_time
    for row, (activity, asked, answer, right) in zip(rows, played):
        check(len(row) == len(HEADER), f"{len(row)} fields in {row}")
        at = datetime.datetime.strptime(row[1], STAMP)
        check(last <= at <= datetime.datetime.now(), f"the round's time {at} is out of order in {row}")
        last = at
        check(row[2] == taal and row[3] == activity, f"variant and activity of {row}, expected {taal}, {activity}")
        check(row[4] == LEVELS[activity], f"the level of {row}")
        hour, minute = row[5].split(":")
        check(1 <= int(hour) <= 12 and len(minute) == 2 and int(minute) % 5 == 0, f"the asked time in {row}")
        check(row[6] == words(int(minute), named_hour(int(hour), int(minute))),
              f"the asked time in words in {row}")
        if asked is not None:
            check(row[5] == asked, f"asked {asked}, recorded {row}")
        if answer is not None:
            check(row[7] == answer, f"answered {answer!r}, recorded {row}")
        if right is not None:
            check(row[8] == ("goed" if right else "fout"), f"{'right' if right else 'wrong'}, recorded {row}")
        check(row[8] in ("goed", "fout") and (row[9] == "") == (row[8] == "goed"), f"the kind of mistake in {row}")
        if right is False and activity != ZETKLOK:
            check(row[9] == "een uur ernaast", f"the hour one on, recorded {row}")
        check(row[10:] == [socket.gethostname(), login], f"computer and login {row[10:]}, expected "
              f"{[socket.gethostname(), login]}")


def killed_halfway_and_read_back(binary):
    d = new_desktop(binary)
    try:
        path = os.path.join(d.tmp, "groep 4.csv")
        rounds = Rounds()
        before = datetime.datetime.now().replace(microsecond=0)
        start(d, ["--verder", "--verslag", path])
        menu = to_verder_menu(d)
        after = datetime.datetime.now()
        check(read_record(path) == [HEADER], "a new record holds its header before any round")
        for q in QUIZZES:
            w = rounds.quiz(d, menu, q, [True, False])
            menu = rounds.back_to_menu(d, w, q.title)
        w = rounds.zetklok_twelve(d, menu)
        # Every line is on disk as its round ends: killed in the middle of the visit, none is lost.
        d.app.kill()
        d.app.wait(10)
        check(not record_lines_told(d), d.app_output()[-2000:])
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")
        rows = read_record(path)
        check(rows[0] == HEADER, f"the header is {rows[0]}")
        check_lines(rows[1:], rounds.played, (before, after))
        print(f"  {len(rows) - 1} rounds read back after SIGKILL, the first: {';'.join(rows[1])}")

        # A second start appends under the same header, with its own start, also when the last
        # line lost its line end in an editor.
        with open(path, "rb+") as f:
            f.truncate(os.path.getsize(path) - 1)
        time.sleep(1.1)
        again = Rounds()
        before = datetime.datetime.now().replace(microsecond=0)
        start(d, ["--verder", "--verslag", path])
        menu = to_verder_menu(d)
        after = datetime.datetime.now()
        again.quiz(d, menu, QUIZZES[0], [True])
        d.app.kill()
        d.app.wait(10)
        both = read_record(path)
        check(both[:len(rows)] == rows, "the first run's lines changed")
        check(both.count(HEADER) == 1, f"{both.count(HEADER)} headers after a second start")
        check_lines(both[len(rows):], again.played, (before, after))
        check(both[-1][0] != rows[-1][0], "the second run's lines name the first run's start")
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")
    finally:
        d.stop()


def unwritable_at_start(binary):
    d = new_desktop(binary)
    try:
        locked = os.path.join(d.tmp, "kast")
        os.mkdir(locked, 0o755)  # root's: nobody may not write in it
        blocked = os.path.join(d.tmp, "bestand")
        open(blocked, "w").close()
        pipe = os.path.join(d.tmp, "pijp")
        os.mkfifo(pipe)  # nobody reads it: opening it to write would wait for ever
        cases = [("no folder", os.path.join(d.tmp, "nergens", "klas.csv"), False),
                 ("a folder", d.tmp, False),
                 ("under a file", os.path.join(blocked, "klas.csv"), False),
                 ("no permission", os.path.join(locked, "klas.csv"), True),
                 ("a named pipe", pipe, False),
                 ("a device", "/dev/null", False)]
        for name, path, as_nobody in cases:
            existed = os.path.lexists(path)
            start(d, ["--verder", "--verslag", path], as_nobody=as_nobody)
            # Watched while it runs: a window shown and gone again counts as well.
            seen, deadline = set(), time.time() + 20
            while d.app.poll() is None:
                check(time.time() < deadline, f"{name}: the program did not end; windows {d.windows()}")
                seen.update(d.client_ids())
                time.sleep(0.02)
            out = d.app_output()
            check(d.app.returncode == 1, f"{name}: exit status {d.app.returncode}\n{out}")
            check(out.count("\n") == 1 and out.startswith(f"klokkijken: cannot write the record to {path}: "),
                  f"{name}: not one line about the record: {out!r}")
            check(not seen, f"{name}: a window came up")
            if not existed:
                check(not os.path.exists(path), f"{name}: {path} was made")
            print(f"  {name}: {out.strip()}")
    finally:
        d.stop()


def made_read_only_while_playing(binary):
    d = new_desktop(binary)
    try:
        rounds = Rounds()
        path = os.path.join(nobody_home(d)[0], "klas.csv")
        start(d, ["--verder", "--verslag", path], as_nobody=True)
        menu = to_verder_menu(d)
        q = QUIZZES[0]
        w = rounds.quiz(d, menu, q, [True])
        written = open(path, "rb").read()
        check(len(read_record(path)) == 1 + len(rounds.played), f"before: {read_record(path)}")
        os.chmod(path, 0o444)
        # The next rounds are judged as ever; the record is said to fail once.
        for right in (False, True):
            hour, minute = rounds.ask(d, w, q)
            d.click(*w.at(*middle(q.minute_button(minute))))
            d.wait(lambda: phrases_up(d.shot(), w), 5, "the whole phrases")
            named = named_hour(hour, minute)
            d.click(*w.at(*middle(Quiz.hour_button(named if right else named % 12 + 1))))
            wanted = GREEN if right else VERDER_RED
            d.wait(lambda: is_colour(d.shot().pixel(*w.at(*VERDICT_PROBE)), wanted), 5,
                   "the verdict with a read-only record")
        told = record_lines_told(d)
        check(len(told) == 1 and "can no longer be written" in told[0] and path in told[0],
              f"told {told}\n{d.app_output()[-2000:]}")
        check(open(path, "rb").read() == written, "the read-only record changed")
        menu = rounds.back_to_menu(d, w, q.title)
        w = open_screen(d, menu, CMDVIJFMINUTEN, VIJFMINUTEN)
        d.click(*w.at(*middle(QUIZ_START)))
        d.wait(lambda: words_up(d.shot(), w, QUIZZES[1]), 5, "vijf minuten's words after the record failed")
        d.expect_alive()
        check(len(record_lines_told(d)) == 1, "the failure was told again")
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")
        print(f"  {told[0]}")
    finally:
        d.stop()


def play_one(d, rounds, quiz=QUIZZES[0]):
    """From the start to the menu, and one round of a quiz answered right; the screen stays."""
    menu = to_verder_menu(d)
    return rounds.quiz(d, menu, quiz, [True])


def odd_name_and_login(binary):
    d = new_desktop(binary)
    try:
        home = os.fsencode(nobody_home(d)[0])
        given = home + b"/caf\xe9 %u.csv"  # Latin-1, as an old file manager may write it
        path = home + b"/caf\xe9 nobody.csv"
        rounds = Rounds()
        before = datetime.datetime.now().replace(microsecond=0)
        start(d, ["--verder", "--verslag", given], as_nobody=True)
        play_one(d, rounds)
        after = datetime.datetime.now()
        d.app.kill()
        d.app.wait(10)
        records = sorted(name for name in os.listdir(home) if name.endswith(b".csv"))
        check(records == [os.path.basename(path)], f"the records made: {records}")
        rows = read_record(path)
        check(rows[0] == HEADER, f"the header is {rows[0]}")
        check_lines(rows[1:], rounds.played, (before, after), login="nobody")
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")
        print(f"  {path!r}: {';'.join(rows[1])}")
    finally:
        d.stop()


def one_entry_a_file_each(binary):
    d = new_desktop(binary)
    try:
        # A menu entry launched as a desktop launches it (GLib's), as root and as nobody: the
        # program found on PATH, the login in each file's name.
        adopt_orphans()
        folder = os.path.join(d.tmp, "groep4")
        os.mkdir(folder)
        os.chmod(folder, 0o1777)  # every pupil may make a file here, none remove another's
        bindir = os.path.join(d.tmp, "bin")
        os.mkdir(bindir)
        os.symlink(os.path.abspath(d.binary), os.path.join(bindir, "klokkijken"))
        entry = os.path.join(d.tmp, "klokkijken-klas.desktop")
        with open(entry, "w") as f:
            f.write("[Desktop Entry]\nType=Application\nName=Klokkijken verder\n"
                    f"Exec=klokkijken --verder --verslag {folder}/%%u.csv\n")
        valid = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        check(valid.returncode == 0 and not valid.stdout.strip(), f"the entry: {valid.stdout}{valid.stderr}")
        env = dict(d.env, PATH=bindir + os.pathsep + d.env["PATH"], XDG_RUNTIME_DIR=d.runtime)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        home, runtime = nobody_home(d)
        logs = []
        for prefix, extra in (([], {}),
                              (["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups", "--"],
                               {"HOME": home, "XDG_RUNTIME_DIR": runtime})):
            logs.append(open(os.path.join(d.tmp, f"gio-{len(logs)}.log"), "w+"))
            subprocess.run([*prefix, "gio", "launch", entry], env=dict(env, **extra), stdout=logs[-1],
                           stderr=subprocess.STDOUT, check=True, timeout=30)
        header = ";".join(HEADER) + "\n"
        wanted = sorted(f"{login}.csv" for login in (pwd.getpwuid(os.getuid()).pw_name, "nobody"))
        made = lambda: sorted(os.listdir(folder))
        d.wait(lambda: made() == wanted and all(open(os.path.join(folder, name)).read() == header for name in wanted),
               30, f"the records {wanted}")
        print(f"  {folder}: {made()}")
    finally:
        # The launched programs are the walk's own now, orphans it adopted: ended by their ids.
        program = os.path.realpath(d.binary)
        for pid in reversed(descendants(os.getpid())):
            try:
                if os.readlink(f"/proc/{pid}/exe") == program:
                    os.kill(pid, signal.SIGKILL)
                    os.waitpid(pid, 0)
            except (OSError, ChildProcessError):
                pass  # gone already
        d.stop()


class SmallDisk:
    """A tmpfs of a few pages, which the walk fills up."""

    def __init__(self, folder):
        self.folder = folder
        os.mkdir(folder)
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k,mode=0755", "tmpfs", folder], check=True)
        self.block = os.statvfs(folder).f_bsize
        self.filler = os.path.join(folder, "vulsel")

    def fill(self):
        with open(self.filler, "wb", buffering=0) as f:
            try:
                while True:
                    f.write(b"x" * 512)
            except OSError as e:
                check(e.errno == errno.ENOSPC, f"filling the disk: {e}")

    def empty(self):
        os.remove(self.filler)

    def unmount(self):
        subprocess.run(["umount", "-l", self.folder])


def disk_full_while_playing(binary):
    d = new_desktop(binary)
    disk = None
    try:
        disk = SmallDisk(os.path.join(d.tmp, "klein"))
        path = os.path.join(disk.folder, "klas.csv")
        # Earlier lessons, up to a little before the end of a block: the next line needs a new
        # block, and the disk has none.
        header = (";".join(HEADER) + "\n").encode()
        earlier = header + b"x" * (disk.block - 40 - len(header) - 1) + b"\n"
        with open(path, "wb") as f:
            f.write(earlier)
        disk.fill()
        start(d, ["--verder", "--verslag", path])
        rounds = Rounds()
        w = play_one(d, rounds)
        told = record_lines_told(d)
        check(len(told) == 1 and told[0].endswith(" (No space left on device); the game goes on without it"),
              f"told {told}\n{d.app_output()[-2000:]}")
        check(open(path, "rb").read() == earlier, "a line that did not fit left something behind")
        rounds.quiz(d, None, QUIZZES[0], [True], w=w)
        check(len(record_lines_told(d)) == 1, "the full disk was told again")
        d.app.kill()
        d.app.wait(10)
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")
        print(f"  {told[0]}")

        # Room again, the next lesson: its line follows the earlier ones whole.
        disk.empty()
        again = Rounds()
        before = datetime.datetime.now().replace(microsecond=0)
        start(d, ["--verder", "--verslag", path])
        play_one(d, again)
        after = datetime.datetime.now()
        d.app.kill()
        d.app.wait(10)
        written = open(path, "rb").read()
        check(written.startswith(earlier), "the earlier lessons changed")
        check(not record_lines_told(d), d.app_output()[-2000:])
        rows = read_record(path)
        check_lines(rows[2:], again.played, (before, after))
    finally:
        if disk:
            disk.unmount()
        d.stop()


if __name__ == "__main__":
    run([killed_halfway_and_read_back, unwritable_at_start, made_read_only_while_playing, odd_name_and_login,
         one_entry_a_file_each, disk_full_while_playing])
