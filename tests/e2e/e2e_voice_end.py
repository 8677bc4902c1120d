# SPDX-License-Identifier: GPL-3.0-or-later
"""klokkijken --voorlezen ends as it does without the voice, whatever the speech service is doing.
Both ways to the end during the farewell: the about screen's own count after STOP (exit 0 within
12.5 s of the about screen's map) and the window manager's close of the backdrop (exit 0, not
held up: within 5 s), each with the service idle, speaking, stopped (SIGSTOP) and gone
(SIGKILL). Speaking: at STOP's end the program's own verdict is being said, and no sound is left
on the sink after the end; at the backdrop's close another client's long sentence is. A stopped
service on the backdrop's way gets its one line on stderr."""

import os
import signal
import subprocess
import time

from desktop import Desktop, Failure, check, run
from e2e_voice import HANG, Sound, voice_env
from screens import *

LONG = ("het is juist vijf uur. de rode minuutwijzer staat juist op twaalf. vijf uur. "
        "het is juist zes uur. de rode minuutwijzer staat juist op twaalf. zes uur.")


def service_pid(sound):
    pidfile = os.path.join(sound.dir, "speech-dispatcher", "pid", "speech-dispatcher.pid")
    with open(pidfile) as f:
        return int(f.read().strip())


def signal_service(sound, sig):
    try:
        os.kill(service_pid(sound), sig)
    except (OSError, ValueError):
        pass


def to_the_farewell(d, sound):
    """Start with the voice, wait for the entry button's words, then Enter and the menu's STOP."""
    launched = time.time()
    d.start_app(["--voorlezen"])
    d.window(size=ENTRY_SIZE)
    sound.heard_after(launched, within=90, timeout=100)
    backdrop = d.window(BACKDROP)
    d.key("Return")
    menu = d.window(MENU)
    sound.quiet_for(0.3)
    d.click(*menu.at(*MENU_STOP))
    d.window(size=ABOUT_SIZE)
    return backdrop, time.time()


def verdict_at_the_end(d, backdrop, mapped):
    """From the farewell, through the backdrop's menu, an answer whose verdict is still being said
    when the farewell's count ends the program."""
    d.click(backdrop.x + 30, backdrop.y + 10)  # "OPENEN "
    d.key("Down", "Return")                   # "&Basis"
    menu = d.window(MENU)
    d.click(*menu.at(*COMMAND2))
    w = d.window(UUR)
    d.click(*w.at(*START))
    time.sleep(max(0.0, mapped + 9.0 - time.time()))
    check(d.app.poll() is None, "the program ended before the answer")
    d.click(*w.at(*answer_button(UUR, 3)))


def ended(d, since, within, what):
    try:
        d.app.wait(within + 5)
    except subprocess.TimeoutExpired:
        raise Failure(f"{what}: the program has not ended {within + 5} s after; stderr: {d.app_output()[-500:]!r}")
    took = time.time() - since
    check(d.app.returncode == 0, f"{what}: exit status {d.app.returncode}")
    check(took <= within, f"{what}: ended {took:.2f} s after, more than {within} s")
    check(d.sanitizer_report() is None, d.sanitizer_report() or "")
    print(f"  {what}: ended {took:.2f} s after", flush=True)
    return time.time()


def the_end(way, service):
    what = f"{way}, service {service}"

    def walk(binary):
        with Sound() as sound, Desktop(binary, env=voice_env(sound)) as d:
            other = None
            try:
                backdrop, mapped = to_the_farewell(d, sound)
                if service == "stopped":
                    signal_service(sound, signal.SIGSTOP)
                elif service == "gone":
                    signal_service(sound, signal.SIGKILL)
                if way == "STOP":
                    if service == "speaking":
                        verdict_at_the_end(d, backdrop, mapped)
                    over = ended(d, mapped, 12.5, what)
                    if service == "speaking":
                        heard = sound.utterances(over - 6)
                        check(heard and heard[0][0] < over - 0.5, f"{what}: no verdict was being said at the end: {heard}")
                        last = heard[-1][0] + heard[-1][1]
                        check(last >= over - 0.3, f"{what}: the verdict had ended {over - last:.2f} s before the end")
                        time.sleep(1.5)
                        after = sound.utterances(over + 0.5)
                        check(not after and last < over + 0.5,
                              f"{what}: the voice went on after the end (sound until {last - over:+.2f} s)")
                else:
                    time.sleep(1.0)
                    if service == "speaking":
                        other = subprocess.Popen(["spd-say", "-l", "nl", LONG], env=dict(os.environ, **voice_env(sound)))
                        sound.heard_after(time.time(), within=5, settle=0, timeout=10)
                    check(d.app.poll() is None, f"{what}: the program ended before the close")
                    closed = time.time()
                    d.close_window(backdrop)
                    ended(d, closed, HANG, what)
                lines = [l for l in d.app_output().splitlines() if "did not let go" in l]
                if way == "backdrop" and service == "stopped":
                    check(len(lines) == 1, f"{what}: expected the one line about the service, got {lines!r}")
                    print(f"  stderr: {lines[0]}", flush=True)
                else:
                    check(not lines, f"{what}: {lines!r}")
            finally:
                if service == "stopped":
                    signal_service(sound, signal.SIGCONT)
                if other:
                    other.wait(30)

    walk.__name__ = f"ends_by_{way.lower()}_with_the_service_{service}"
    return walk


if __name__ == "__main__":
    run([the_end(way, service) for way in ("STOP", "backdrop") for service in ("idle", "speaking", "stopped", "gone")])
