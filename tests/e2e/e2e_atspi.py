# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears, through AT-SPI as Orca uses it, on an accessibility bus of the
walk's own (dbus-run-session starts a session bus; at-spi-bus-launcher and the registry are
started by it on demand). A question and a verdict arrive as text-changed events carrying
their words; the about screen's status-bar texts can be read; pictures a pupil can press are
named in Dutch and decoration has no name; a lesson step is told as well."""

import datetime
import os
import shutil
import subprocess
import sys
import tempfile
import time


def debian_python():
    """pyatspi comes as a Debian package (python3-pyatspi): Debian's own interpreter has it even
    when another python3 comes first on the PATH."""
    try:
        import gi  # noqa: F401
        return sys.executable
    except ImportError:
        return "/usr/bin/python3"


# The walk runs on a session bus of its own, started before anything connects to one.
if os.environ.get("KLOK_ATSPI_OWN_BUS") != "1":
    if not shutil.which("dbus-run-session"):
        print("FAIL dbus-run-session is missing (package dbus-daemon)")
        sys.exit(1)
    runtime = tempfile.mkdtemp(prefix="klok-atspi-")
    os.chmod(runtime, 0o700)
    env = dict(os.environ, KLOK_ATSPI_OWN_BUS="1", XDG_RUNTIME_DIR=runtime, NO_AT_BRIDGE="0")
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    env.pop("AT_SPI_BUS_ADDRESS", None)
    try:
        status = subprocess.call(["dbus-run-session", "--", debian_python(), *sys.argv], env=env)
    finally:
        shutil.rmtree(runtime, ignore_errors=True)
    sys.exit(status)

import gi  # noqa: E402

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

from desktop import Desktop, Failure, check, run  # noqa: E402
from screens import *  # noqa: E402,F403

A11Y_ENV = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"}
SLOGAN = "Brimvola,educatieve software voor de basisschool"


class Listener:
    """Collects text-changed and name-changed events of the program."""

    def __init__(self):
        self.texts = []
        pyatspi.Registry.registerEventListener(self.on_event, "object:text-changed:insert",
                                               "object:property-change:accessible-name")

    def on_event(self, event):
        try:
            if event.type.startswith("object:text-changed:insert"):
                self.texts.append(("insert", str(event.any_data)))
            else:
                self.texts.append(("name", event.source.name if event.source else ""))
        except Exception as e:  # an object gone meanwhile tells nothing
            self.texts.append(("error", str(e)))

    def stop(self):
        pyatspi.Registry.deregisterEventListener(self.on_event, "object:text-changed:insert",
                                                 "object:property-change:accessible-name")


def pump(seconds):
    """Lets the AT-SPI events in for a while."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(condition, timeout, what):
    end = time.time() + timeout
    while time.time() < end:
        pump(0.1)
        if condition():
            return
    raise Failure(f"timed out waiting for {what}")


def the_app(pid):
    found = []

    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        found[:] = [a for a in desktop if a is not None and a.get_process_id() == pid]
        return bool(found)

    wait_for(look, 20, "the program on the accessibility bus")
    return found[0]


def find_all(root, predicate, limit=2000):
    """Every object under root for which predicate holds, breadth first."""
    found, queue, seen = [], [root], 0
    while queue and seen < limit:
        node = queue.pop(0)
        seen += 1
        try:
            if predicate(node):
                found.append(node)
            queue.extend(child for child in node if child is not None)
        except Exception:
            continue
    return found


def window_named(app, title):
    found = []

    def look():
        found[:] = [w for w in app if w is not None and w.name == title and
                    w.getState().contains(pyatspi.STATE_SHOWING)]
        return bool(found)

    wait_for(look, 10, f"the window {title!r} on the accessibility bus")
    return found[0]


def heard(listener, words, since=0):
    return any(words in text for kind, text in listener.texts[since:] if kind == "insert")


def screen_reader(binary):
    with Desktop(binary, env=A11Y_ENV) as d:
        d.start_app()
        d.window(size=ENTRY_SIZE)
        app = the_app(d.app.pid)
        listener = Listener()
        pump(0.5)
        d.key("Return")
        menu_window = d.window(MENU)
        menu = window_named(app, MENU)

        # Pictures: the visible child is a Dutch-named button; the dog logo says nothing.
        buttons = find_all(menu, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        names = {b.name for b in buttons}
        check("meisje met een kroon" in names, f"the carousel child is not a named button: {sorted(names)}")
        check({"STOP", "uur", "half uur", "uur en half uur", "alle uren en halve uren"} <= names,
              f"menu buttons without their names: {sorted(names)}")
        images = find_all(menu, lambda o: o.getRole() == pyatspi.ROLE_IMAGE)
        check(images and all(i.name == "" for i in images), f"decoration with a name: {[i.name for i in images]}")

        # Into "juist uur": Tab three times from STOP reaches "uur".
        for _ in range(3):
            d.key("Tab")
        d.key("Return")
        w = d.window(UUR)
        d.gone(MENU)
        pump(0.3)

        mark = len(listener.texts)
        d.key("Return")  # Start
        wait_for(lambda: heard(listener, "staat JUIST op", mark), 10, "the question to be told")
        time.sleep(0.3)
        _, n = read_hour(d.shot(), w, "fullHour_frmuur")
        # A wrong answer first: the verdict names the right hour.
        wrong = n % 12 + 1
        d.key("Tab")
        walk_column(d, 4, wrong)
        mark = len(listener.texts)
        d.key("Return")
        verdict = f"fout uur\n het is {n} uur"
        wait_for(lambda: heard(listener, verdict, mark), 10, f"the verdict {verdict!r} to be told")

        # Then the right one: verdict, minute-hand sentence and digital time are told.
        d.key("Return")  # Start holds the focus again
        wait_for(lambda: len(listener.texts) > mark + 2, 10, "a new question")
        time.sleep(0.3)
        _, n = read_hour(d.shot(), w, "fullHour_frmuur")
        d.key("Tab")
        walk_column(d, 4, n)
        mark = len(listener.texts)
        d.key("Return")
        digital = f"{n:02d} : 00\n{n + 12} : 00\n\n{n} uur"
        for words in (f" het is juist {n} uur", " de rode minuutwijzer\n staat juist op 12 ", digital):
            wait_for(lambda: heard(listener, words, mark), 10, f"{words!r} to be told")
        d.shot("atspi-uur-right")

        # The lesson: each step's sentences and digital times are told.
        d.key("Tab")
        d.key("Return")
        d.window(MENU)
        for _ in range(3):  # from "uur" down the column to "alle uren en halve uren"
            d.key("Down")
        d.key("Return")
        d.window(LEERUUR)
        pump(0.3)
        mark = len(listener.texts)
        d.key("Return")
        for words in ("de uurwijzer staat", "00 : 00\n12 : 00"):
            wait_for(lambda: heard(listener, words, mark), 10, f"the lesson's {words!r} to be told")

        # Back to the menu and STOP: the about screen's status bar can be read.
        d.key("Tab")
        d.key("Return")
        d.window(MENU)
        d.key("Down")  # from the lesson's button on to STOP
        d.key("Return")
        d.window(size=ABOUT_SIZE)
        bars = []
        wait_for(lambda: bars.extend(find_all(app, lambda o: o.getRole() == pyatspi.ROLE_STATUS_BAR)) or bars,
                 10, "the status bar on the accessibility bus")
        panels = [child for child in bars[0] if child is not None]
        texts = [p.name for p in panels]
        now = datetime.datetime.now()
        check(len(texts) >= 5, f"the status bar shows {len(texts)} readable parts: {texts}")
        check(texts[0] and SLOGAN.endswith(texts[0]), f"the marquee reads {texts[0]!r}")
        check(texts[2] == f"{now.day}-{now.month}-{now.year}", f"the date reads {texts[2]!r}")
        check(len(texts[3]) == 5 and texts[3][2] == ":", f"the time reads {texts[3]!r}")
        check(texts[4] == "Gratis software", f"the last panel reads {texts[4]!r}")
        listener.stop()
        try:
            status = d.app.wait(30)
        except Exception:
            raise Failure("the program did not end by itself")
        check(status == 0, f"the program ended with status {status}")
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")


if __name__ == "__main__":
    run([screen_reader])
