# SPDX-License-Identifier: GPL-3.0-or-later
"""No trace: through a short walk to its own end, in either part, the program writes no file,
creates or removes nothing, opens no socket but its connection to the X server, and reads no
configuration of its own. Only the teacher's record, when --verslag names it, is written, and
nothing else; its lines name the login, which the system's name service may be asked for.
strace watches the program and everything it starts; the walk's own tools (xdotool,
screenshots) run outside it."""

import os
import re
import subprocess
import time

from desktop import Desktop, Failure, check, run
from e2e_verder import CMDKWARTIER, QUIZ_END, QUIZ_START, QUIZZES, VERDER_STOP, answer_first, middle, words_up
from screens import *

WRITE_FLAGS = re.compile(r"\bO_(WRONLY|RDWR|CREAT|TRUNC)\b")
OPENS = {"open", "openat", "openat2", "open_by_handle_at"}
CHANGES = {"creat", "mkdir", "mkdirat", "rmdir", "rename", "renameat", "renameat2", "unlink", "unlinkat", "link",
           "linkat", "symlink", "symlinkat", "mknod", "mknodat", "chmod", "fchmodat", "chown", "lchown", "fchownat",
           "truncate", "utime", "utimes", "utimensat", "futimesat", "setxattr", "lsetxattr", "removexattr",
           "lremovexattr", "mount", "umount2"}
ADDRESSED = {"bind", "listen", "accept", "accept4", "socketpair"}
# Where glibc asks for an account when a cache of the name service runs (nscd, sssd).
NAME_SERVICE = re.compile(r'sun_path="(/var)?/run/nscd/socket"|sun_path="/var/lib/sss/pipes/nss"')
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')
# A configuration of the program's own would carry its name, or QSettings' stand-in for a
# missing organisation name.
OWN_CONFIG = re.compile(r"klokkijken|Unknown Organization", re.I)


class TracedDesktop(Desktop):
    """The program runs under strace -D: the tracer is a detached grandchild, so the program
    itself stays the walk's child, with its own pid (its windows), its own exit status."""

    def __init__(self, binary, **kwargs):
        super().__init__(binary, **kwargs)
        self.trace = os.path.join(self.tmp, "strace.log")
        # A desktop session has its own runtime directory. Without one Qt's start-up (its check
        # for a Flatpak sandbox, QStandardPaths::RuntimeLocation) creates /tmp/runtime-<user>.
        self.runtime = os.path.join(self.tmp, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.extra_env["XDG_RUNTIME_DIR"] = self.runtime
        # LeakSanitizer cannot stop the world under a tracer; leaks are tools/memcheck.sh's job.
        self.extra_env["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))

    def start_display(self):
        super().start_display()
        # Never the bus of the session the tests were started from: this desktop has none.
        for key in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
            self.env.pop(key, None)
        # fontconfig writes its cache only when it is stale; refreshed here, any write is the program's.
        subprocess.run(["fc-cache"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def start_app(self, args=()):
        self.app_log = open(os.path.join(self.tmp, "app.log"), "w+")
        self.app = subprocess.Popen(["strace", "-D", "-f", "-s", "512", "-o", self.trace,
                                     "-e", "trace=%file,%network", "--", self.binary, *args],
                                    env=self.env, stdout=self.app_log, stderr=subprocess.STDOUT)
        return self.app

    def trace_lines(self):
        """The whole trace, once the tracer has written the program's end."""
        end = re.compile(rf"^{self.app.pid}\s+\+\+\+ (exited|killed)", re.M)
        deadline = time.time() + 15
        while time.time() < deadline:
            text = open(self.trace, errors="replace").read() if os.path.exists(self.trace) else ""
            if end.search(text):
                return text.splitlines()
            time.sleep(0.2)
        raise Failure("strace did not record the program's end (may this user trace processes?)\n"
                      + self.app_output()[-2000:])


def calls(lines):
    """(pid, name, text) for every system call, with calls split by other threads joined."""
    pending = {}
    for line in lines:
        m = re.match(r"(\d+)\s+(?:[\d:.]+\s+)?(.*)", line)
        if not m:
            continue
        pid, rest = int(m.group(1)), m.group(2)
        if rest.startswith(("---", "+++")):
            continue
        if rest.endswith("<unfinished ...>"):
            pending[pid] = rest[:-len("<unfinished ...>")].rstrip()
            continue
        resumed = re.match(r"<\.\.\. (\w+) resumed>(.*)", rest)
        if resumed:
            rest = pending.pop(pid, resumed.group(1) + "(") + resumed.group(2)
        name = re.match(r"(\w+)\(", rest)
        if name:
            yield pid, name.group(1), rest


def is_dbus_autolaunch(text):
    return bool(re.match(r'execve\("[^"]*/dbus-launch", \["dbus-launch", "--autolaunch"', text))


def judge(lines, pid, binary, display, runtime, record=None):
    """Everything the program did that leaves a trace or reads a configuration of its own; with
    record, the opens of that one file to append to it are not, nor asking the name service for
    the login that its lines name."""
    x11 = re.compile(rf'sun_path=@?"/tmp/\.X11-unix/X{display}"')
    bindir = os.path.dirname(binary)
    seen = list(calls(lines))
    # libdbus, asked for the session bus by Qt's accessibility bridge (screen readers) and finding
    # none, forks a child to run "dbus-launch --autolaunch". A desktop session always has a bus,
    # this desktop has none, and dbus-launch is not installed: the child opens /dev/null for its
    # input and output, fails to exec, and exits. Only such a child's failed exec and /dev/null
    # are let pass; its other calls are judged like the program's.
    autolaunch = {p for p, name, text in seen if name == "execve" and is_dbus_autolaunch(text)}
    faults, x11_connections = [], 0
    for p, name, text in seen:
        bare = QUOTED.sub('""', text)
        result = text.rsplit(") = ", 1)[-1] if ") = " in text else ""
        if name == "execve":
            if p == pid and text.startswith(f'execve("{binary}"'):
                continue
            if p in autolaunch and is_dbus_autolaunch(text) and result.startswith("-1"):
                continue
            faults.append(f"runs a program: {text}")
        elif name in OPENS and WRITE_FLAGS.search(bare):
            if p in autolaunch and text.startswith('openat(AT_FDCWD, "/dev/null", O_RDWR)'):
                continue
            if record and QUOTED.findall(text)[:1] == [record] and "O_APPEND" in text and "O_TRUNC" not in text:
                continue
            faults.append(f"opens for writing: {text}")
        elif name in CHANGES:
            # Qt makes sure the runtime directory exists; the session made it, so nothing is created.
            if name == "mkdir" and text.startswith(f'mkdir("{runtime}", 0700)') and "EEXIST" in result:
                continue
            faults.append(f"changes the file system: {text}")
        elif name == "socket" and "AF_UNIX" not in text.split(",")[0]:
            faults.append(f"opens a socket: {text}")
        elif name == "connect":
            if x11.search(text) and result.startswith("0"):
                x11_connections += 1
            elif record and NAME_SERVICE.search(text):
                continue
            elif not x11.search(text):
                faults.append(f"connects elsewhere than the X server: {text}")
        elif name in ADDRESSED or (name in ("sendto", "sendmsg", "sendmmsg") and "sa_family=" in text):
            faults.append(f"uses a socket of its own: {text}")
        for path in QUOTED.findall(text if name != "execve" else text.split(",")[0]):
            inside = path[len(bindir) + 1:] if path.startswith(bindir + "/") else path
            if path != binary and OWN_CONFIG.search(inside):
                faults.append(f"looks for a configuration of its own: {text}")
    if not x11_connections:
        faults.append("no connection to the X server in the trace: is it read right?")
    return faults


def short_walk_leaves_no_trace(binary):
    with TracedDesktop(os.path.abspath(binary)) as d:
        d.start_app()
        d.window(BACKDROP)
        d.window(size=ENTRY_SIZE)
        time.sleep(0.5)
        d.key("Return")
        menu = d.window(MENU)
        d.gone(size=ENTRY_SIZE)
        d.click(*menu.at(*COMMAND2))
        uur = d.window(UUR)
        d.gone(MENU)
        d.click(*uur.at(*START))
        time.sleep(0.3)
        d.click(*uur.at(*answer_button(UUR, 3)))
        time.sleep(0.3)
        d.click(*uur.at(*END))
        menu = d.window(MENU)
        d.gone(UUR)
        d.click(*menu.at(*MENU_STOP))
        d.window(size=ABOUT_SIZE)
        d.app.wait(40)
        check(d.app.returncode == 0, f"exit status {d.app.returncode}\n" + d.app_output()[-3000:])
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")
        lines = d.trace_lines()
        faults = judge(lines, d.app.pid, d.binary, d.display.lstrip(":"), d.runtime)
        check(not faults, "the program left a trace:\n  " + "\n  ".join(faults[:30]))
        print(f"  {len(lines)} traced calls; only the X server connection")


def second_part(binary, record=None):
    """A round of kwartier answered, Stop, and STOP to the program's end; with record, under
    --verslag."""
    with TracedDesktop(os.path.abspath(binary)) as d:
        d.start_app(["--verder"] + (["--verslag", record(d)] if record else []))
        d.window(BACKDROP)
        d.window(size=ENTRY_SIZE)
        time.sleep(0.5)
        d.key("Return")
        menu = d.window(VERDER_MENU)
        d.gone(size=ENTRY_SIZE)
        d.click(*menu.at(*middle(CMDKWARTIER)))
        w = d.window(KWARTIER)
        d.gone(VERDER_MENU)
        d.click(*w.at(*middle(QUIZ_START)))
        d.wait(lambda: words_up(d.shot(), w, QUIZZES[0]), 5, "the minute words")
        answer_first(d, w, QUIZZES[0], lambda rect: d.click(*w.at(*middle(rect))))
        d.click(*w.at(*middle(QUIZ_END)))
        d.gone(KWARTIER)
        # After an answered round a summary may stand before the menu; Enter goes on.
        screens = lambda: [s for s in d.windows() if s.title != BACKDROP]
        d.wait(screens, 10, "the menu or the summary")
        if screens()[0].title != VERDER_MENU:
            d.wait_for_active(screens()[0])
            d.key("Return")
        menu = d.window(VERDER_MENU)
        d.click(*menu.at(*middle(VERDER_STOP)))
        d.window(size=ABOUT_SIZE)
        d.app.wait(40)
        check(d.app.returncode == 0, f"exit status {d.app.returncode}\n" + d.app_output()[-3000:])
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")
        lines = d.trace_lines()
        path = record(d) if record else None
        faults = judge(lines, d.app.pid, d.binary, d.display.lstrip(":"), d.runtime, path)
        check(not faults, "the program left a trace:\n  " + "\n  ".join(faults[:30]))
        if path:
            opened = [text for _, name, text in calls(lines) if name in OPENS and QUOTED.findall(text)[:1] == [path]]
            check(opened and os.path.exists(path), f"the record {path} was never written")
        print(f"  {len(lines)} traced calls; only the X server connection" + (" and the record" if path else ""))


def second_part_leaves_no_trace(binary):
    second_part(binary)


def second_part_writes_only_its_record(binary):
    second_part(binary, lambda d: os.path.join(d.tmp, "klas.csv"))


if __name__ == "__main__":
    run([short_walk_leaves_no_trace, second_part_leaves_no_trace, second_part_writes_only_its_record])
