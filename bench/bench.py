#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The benchmark: what klokkijken costs next to the floor, the least a Qt Widgets program of
its shape costs. Wall-clock parts run the real programs under their own Xvfb + openbox, on
the end-to-end rig of tests/e2e; instruction counts run headless under callgrind.

    bench.py --build DIR [--base BINARY] [startup] [memory] [walk] [callgrind] [farewell] [voice] [drag] [bord] [orca]

Each section updates its part of bench/out/results.json; the table is printed from all
parts there, with the command that reproduces each row. bench/run.sh builds and calls this."""

import argparse
import ctypes
import ctypes.util
import datetime
import glob
import json
import os
import platform
import re
import shutil
import statistics
import subprocess
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.dont_write_bytecode = True  # no caches left in the rig's folder, which belongs to the tests
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

from desktop import Desktop, Failure  # noqa: E402
import screens as S  # noqa: E402

OUT = os.path.join(HERE, "out")
RESULTS = os.path.join(OUT, "results.json")
SECTIONS = ("startup", "memory", "walk", "callgrind", "farewell", "voice", "drag", "bord", "orca")
BASE = "46cfaa3"   # the program before the fonts became Liberation 2; bench/run.sh builds it

FAREWELL = 151 * 0.075  # the about screen's ticks times its interval, in seconds
FAREWELL_TIMER_TOLERANCE = 0.010
FAREWELL_CLICK_ALLOWANCE = 0.150
RATIO_GOAL = 1.3
MEMORY_RATIO_GOAL = 1.1
MEMORY_OVER_BASE = 512  # KiB the game may hold at start-up beyond BASE
VERDER_GOAL = 1.1  # --verder's start-up against the default start's
BORD_GOAL = 1.1    # --bord's start-up against the default start's, and its memory against the default at its scale
BORD_SCREEN = (1920, 1080)
ENTRY_SIZE = (744, 448)
SETTLE = 1.0       # after a screen appears, before it counts as idle
IDLE_SPAN = 10.0
MEMORY_AFTER = 3.0
VOICE_UP = 20.0    # by then the voice has loaded, opened the speech service and said its first words
DRAG_GOAL_MS = 4.0  # median, pointer motion to repainted hand
# After the pupil's answer, the verdict's first word within a second as a rule, with Orca as with
# the voice; by keys none much later either (Orca's echo of the key comes first).
VERDICT_GOAL_MS, VERDICT_WORST_MS = 1000, 1500
DRAG_SCALES = ((1, (1024, 768)), (2, (2048, 1600)))  # the screen grows with the scale, so the whole screen fits


# ---- watching the display and the processes

class MapWatch:
    """bench/mapwatch on the rig's display: when each window of a process became viewable,
    and when it was first drawn."""

    def __init__(self, binary, env):
        self.proc = subprocess.Popen([binary], env=env, stdout=subprocess.PIPE, text=True)
        if self.proc.stdout.readline().strip() != "ready":
            raise Failure("mapwatch did not start")
        self.events = []
        self.cond = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            t, kind, pid, wid, w, h, created = line.split()
            event = dict(t=int(t), kind=kind, pid=int(pid), wid=wid, size=(int(w), int(h)), created=int(created))
            with self.cond:
                self.events.append(event)
                self.cond.notify_all()

    def wait(self, pid, kind="map", after=0, size=None, timeout=30, besides=()):
        """The first event of this kind (map, unmap, paint) for a window of pid after the given
        monotonic ns, of the given size, and for none of the windows besides."""
        deadline = time.monotonic() + timeout
        with self.cond:
            while True:
                for e in self.events:
                    if (e["pid"] == pid and e["kind"] == kind and e["t"] >= after and e["wid"] not in besides
                            and (size is None or e["size"] == size)):
                        return e
                left = deadline - time.monotonic()
                if left <= 0:
                    seen = [(e["kind"], e["size"], round((e["t"] - after) / 1e6)) for e in self.events if e["pid"] == pid]
                    raise Failure(f"no {kind} of a window of {pid} {size or ''} in {timeout} s; seen: {seen}")
                self.cond.wait(left)

    def stop(self):
        self.proc.terminate()
        self.proc.wait(5)


class Pointer:
    """Clicks through XTEST from this process, so the moment of a click is known to a fraction
    of a millisecond; xdotool takes tens of milliseconds to start and to finish."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(display.encode())
        if not self.display:
            raise Failure(f"cannot open display {display}")

    def click(self, x, y):
        """Moves, presses, releases; returns the monotonic ns at which the server took the release
        (a button acts on its release)."""
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.x11.XSync(self.display, 0)
        time.sleep(0.2)
        self.xtst.XTestFakeButtonEvent(self.display, 1, 1, 0)
        self.x11.XSync(self.display, 0)
        time.sleep(0.05)
        before = time.monotonic_ns()
        self.xtst.XTestFakeButtonEvent(self.display, 1, 0, 0)
        self.x11.XSync(self.display, 0)  # returns once the server has handled the release
        return (before + time.monotonic_ns()) // 2

    def move(self, x, y):
        """Moves the pointer; returns the monotonic ns at which the server had taken the motion."""
        before = time.monotonic_ns()
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.x11.XSync(self.display, 0)
        return (before + time.monotonic_ns()) // 2

    def close(self):
        self.x11.XCloseDisplay(self.display)


def launch(d, binary, args=(), env=None):
    """Starts a program on the rig's display; returns it and the monotonic ns just before exec."""
    t0 = time.monotonic_ns()
    proc = subprocess.Popen([binary, *args], env=dict(d.env, **(env or {})), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    d.app = proc
    return proc, t0


def end(proc):
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def wait_for_exit(proc, limit):
    """Exit status and the monotonic ns it came at. A blocking wait: Popen.wait with a timeout
    polls with sleeps of up to 50 ms, which would land in the measurement."""
    watchdog = threading.Timer(limit, proc.kill)
    watchdog.start()
    try:
        status = proc.wait()
        ended = time.monotonic_ns()
    finally:
        watchdog.cancel()
    return status, ended


def memory(pid):
    """VmHWM and VmRSS in KiB."""
    found = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key, _, value = line.partition(":")
            if key in ("VmHWM", "VmRSS"):
                found[key] = int(value.split()[0])
    return found


def resident_by_kind(pid, binary):
    """Resident KiB of a process by what its pages hold (/proc/PID/smaps): anonymous memory, and
    the file pages of the executable, of font files, of shared libraries and of the rest."""
    exe = os.path.realpath(binary)
    kinds = dict(anonymous=0, executable=0, fonts=0, libraries=0, other=0)
    path, rss = "", 0
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            fields = line.split()
            if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
                path = fields[5] if len(fields) > 5 else ""
            elif fields[0] == "Rss:":
                rss = int(fields[1])
            elif fields[0] == "Anonymous:":  # comes after Rss:; a file mapping's written pages are anonymous
                anonymous = int(fields[1])
                kinds["anonymous"] += anonymous
                kind = ("executable" if path == exe else "fonts" if path.startswith("/usr/share/fonts/")
                        else "libraries" if ".so" in path else "other")
                kinds[kind] += rss - anonymous
    return kinds


def cpu_ticks(pid):
    """utime + stime, in clock ticks."""
    with open(f"/proc/{pid}/stat") as f:
        stat = f.read()
    fields = stat[stat.rindex(")") + 2:].split()  # the name may hold blanks; fields go on after it
    return int(fields[11]) + int(fields[12])


def sleep_until(ns):
    left = ns / 1e9 - time.monotonic()
    if left > 0:
        time.sleep(left)


def spread(values):
    return dict(median=statistics.median(values), min=min(values), max=max(values), runs=values)


# ---- sections

def section_startup(b, runs):
    """Exec to the first visible window, to the first and to both windows drawn, and memory 3 s
    later; the game, the game with --verder and the floor interleaved."""
    programs = (("klokkijken", b.klok, []), ("klokkijken --verder", b.klok, ["--verder"]), ("floor", b.floor, []))
    times = {name: [] for name, *_ in programs}
    painted = {name: [] for name, *_ in programs}
    both = {name: [] for name, *_ in programs}
    mem = {name: [] for name, *_ in programs}
    with Desktop(b.klok) as d:
        watch = MapWatch(b.mapwatch, d.env)
        try:
            for run in range(runs + 1):  # the first round only warms the caches
                for name, binary, args in programs:
                    proc, t0 = launch(d, binary, args)
                    try:
                        first = watch.wait(proc.pid)
                        drawn = watch.wait(proc.pid, "paint", timeout=10)
                        second = watch.wait(proc.pid, "paint", besides=(drawn["wid"],), timeout=10)
                        sleep_until(first["t"] + MEMORY_AFTER * 1e9)
                        m = memory(proc.pid)
                    finally:
                        end(proc)
                    if run:
                        times[name].append(round((first["t"] - t0) / 1e6, 1))
                        painted[name].append(round((drawn["t"] - t0) / 1e6, 1))
                        both[name].append(round((second["t"] - t0) / 1e6, 1))
                        mem[name].append(m)
                    print(f"  startup {name} run {run}{' (warm-up)' if not run else ''}: "
                          f"visible {(first['t'] - t0) / 1e6:.1f} ms, drawn {(drawn['t'] - t0) / 1e6:.1f} ms, "
                          f"both drawn {(second['t'] - t0) / 1e6:.1f} ms, {m}", flush=True)
                    time.sleep(0.5)
        finally:
            watch.stop()
    return {name: dict(ms=spread(times[name]), painted_ms=spread(painted[name]), both_painted_ms=spread(both[name]),
                       VmHWM_kB=spread([m["VmHWM"] for m in mem[name]]),
                       VmRSS_kB=spread([m["VmRSS"] for m in mem[name]])) for name, *_ in programs}


def section_bord(b, runs):
    """On a 1920x1080 class board: exec to the first visible window and memory 3 s later for
    --bord beside the default start, interleaved; and the default start at the scale --bord
    chose (its entry screen's width against the layout's), whose windows hold as many pixels."""
    programs = [("klokkijken", []), ("klokkijken --bord", ["--bord"]), ("klokkijken at the board's scale", [])]
    times = {name: [] for name, _ in programs}
    mem = {name: [] for name, _ in programs}
    scale = None
    with Desktop(b.klok, size=BORD_SCREEN) as d:
        watch = MapWatch(b.mapwatch, d.env)
        try:
            for run in range(runs + 1):  # the first round only warms the caches
                for name, args in programs:
                    env = {"QT_SCALE_FACTOR": f"{scale:.6f}"} if name.endswith("scale") else {}
                    proc, t0 = launch(d, b.klok, args, env)
                    try:
                        first = watch.wait(proc.pid)
                        sleep_until(first["t"] + MEMORY_AFTER * 1e9)
                        m = memory(proc.pid)
                    finally:
                        end(proc)
                    if name.endswith("--bord") and scale is None:
                        scale = first["size"][0] / ENTRY_SIZE[0]
                    if run:
                        times[name].append(round((first["t"] - t0) / 1e6, 1))
                        mem[name].append(m)
                    print(f"  bord {name} run {run}{' (warm-up)' if not run else ''}: "
                          f"visible {(first['t'] - t0) / 1e6:.1f} ms, {first['size']}, {m}", flush=True)
                    time.sleep(0.5)
        finally:
            watch.stop()
    result = {name: dict(ms=spread(times[name]), VmHWM_kB=spread([m["VmHWM"] for m in mem[name]]),
                         VmRSS_kB=spread([m["VmRSS"] for m in mem[name]])) for name, _ in programs}
    result["scale"] = scale
    return result


def section_memory(b, runs):
    """VmHWM 3 s after the first window, side by side: the game, the game as it was at BASE and
    the floor, interleaved, with where the resident pages lie at that moment."""
    programs = (("klokkijken", b.klok), (BASE, b.base), ("floor", b.floor))
    peaks = {name: [] for name, _ in programs}
    kinds = {name: [] for name, _ in programs}
    with Desktop(b.klok) as d:
        watch = MapWatch(b.mapwatch, d.env)
        try:
            for run in range(runs + 1):  # the first round only warms the caches
                for name, binary in programs:
                    proc, _ = launch(d, binary)
                    try:
                        first = watch.wait(proc.pid)
                        sleep_until(first["t"] + MEMORY_AFTER * 1e9)
                        m = memory(proc.pid)
                        k = resident_by_kind(proc.pid, binary)
                    finally:
                        end(proc)
                    if run:
                        peaks[name].append(m["VmHWM"])
                        kinds[name].append(k)
                    print(f"  memory {name} run {run}{' (warm-up)' if not run else ''}: VmHWM {m['VmHWM']} kB, "
                          f"resident kB {k}", flush=True)
                    time.sleep(0.5)
        finally:
            watch.stop()
    return {name: dict(VmHWM_kB=spread(peaks[name]),
                       resident_kB={kind: statistics.median(k[kind] for k in kinds[name]) for kind in kinds[name][0]})
            for name, _ in programs}


ACTIVITIES = ((S.COMMAND2, S.UUR, S.START), (S.COMMAND3, S.UURHALF, S.START),
              (S.COMMAND4, S.UURENHALF, S.START_UURENHALF), (S.COMMAND1, S.LEERUUR, S.START))

# The second part's menu and activities: its buttons stand where the exercise menu's do.
VERDER_MENU = "T A K T I K K E N  groep 4"
VERDER_LESSON = "Leer de minuutwijzer"
VERDER_ACTIVITIES = ((S.COMMAND2, "kwartier", S.START_UURENHALF), (S.COMMAND3, "vijf minuten", S.START_UURENHALF),
                     (S.COMMAND1, VERDER_LESSON, S.START))
VERDER_FIRST_STEP = S.centre_of(7800, 1560, 1935, 495)   # "uur", the first of the minute words
VERDER_SECOND_STEP = S.centre_of(8400, 1560, 2775, 375)  # the first of the whole phrases


def section_walk(b):
    """Idle CPU on each screen, then memory after a walk through every screen; then the same
    idle CPU with --verder, on its entry screen, its menu and its activities."""
    idle = []
    with Desktop(b.klok) as d:
        proc, _ = launch(d, b.klok)
        try:
            def measure_idle(where):
                time.sleep(SETTLE)
                before = cpu_ticks(proc.pid)
                time.sleep(IDLE_SPAN)
                ticks = cpu_ticks(proc.pid) - before
                idle.append(dict(screen=where, ticks=ticks, **{k + "_kB": v for k, v in memory(proc.pid).items()}))
                print(f"  idle {where}: {ticks} ticks in {IDLE_SPAN:.0f} s", flush=True)

            d.window(size=S.ENTRY_SIZE)
            measure_idle("entry screen")
            d.key("Return")
            menu = d.window(S.MENU)
            measure_idle("menu")
            for button, title, start in ACTIVITIES:
                d.click(*menu.at(*button))
                w = d.window(title)
                d.gone(S.MENU)
                measure_idle(f"{title.strip()}, opened")
                d.click(*w.at(*start))
                time.sleep(0.3)
                if title == S.UURENHALF:
                    d.click(*w.at(*S.KIESUUR))  # a wrong kind ends the question too
                    time.sleep(0.3)
                    if not d.shot().near(*w.at(*S.END), (128, 0, 0), 60):
                        d.click(*w.at(*S.answer_button(title, 1)))
                elif title != S.LEERUUR:
                    d.click(*w.at(*S.answer_button(title, 1)))
                measure_idle(f"{title.strip()}, answered" if title != S.LEERUUR else f"{title.strip()}, one step")
                d.click(*w.at(*S.END))
                menu = d.window(S.MENU)
                d.gone(title)
            time.sleep(SETTLE)
            after = memory(proc.pid)
            d.expect_alive()
        finally:
            end(proc)

        proc, _ = launch(d, b.klok, ["--verder"])
        try:
            d.window(size=S.ENTRY_SIZE)
            measure_idle("--verder: entry screen")
            d.key("Return")
            d.gone(size=S.ENTRY_SIZE)

            def fronts():
                return [w for w in d.windows() if w.title != S.BACKDROP]
            d.wait(fronts, 10, "the screen behind the entry screen of --verder")
            menu = fronts()[0]
            measure_idle(f"--verder: menu '{menu.title.strip()}'")
            if menu.title != VERDER_MENU:
                print(f"  --verder opened {menu.title!r}, not the second part's menu: its activities not measured",
                      flush=True)
            for button, title, start in VERDER_ACTIVITIES if menu.title == VERDER_MENU else ():
                d.click(*menu.at(*button))
                w = d.window(title)
                d.gone(VERDER_MENU)
                measure_idle(f"--verder: {title}, opened")
                d.click(*w.at(*start))
                time.sleep(0.3)
                if title != VERDER_LESSON:
                    # "uur" is wrong unless on the hour, and then judged at once; else the hour ends it.
                    d.click(*w.at(*VERDER_FIRST_STEP))
                    time.sleep(0.3)
                    if not d.shot().near(*w.at(*S.END), (128, 0, 0), 60):
                        d.click(*w.at(*VERDER_SECOND_STEP))
                measure_idle(f"--verder: {title}, {'one step' if title == VERDER_LESSON else 'answered'}")
                d.click(*w.at(*S.END))
                menu = d.window(VERDER_MENU)
                d.gone(title)
            d.expect_alive()
        finally:
            end(proc)
    print(f"  memory after the walk: {after}", flush=True)
    return dict(clock_ticks_per_s=os.sysconf("SC_CLK_TCK"), idle_span_s=IDLE_SPAN, idle=idle,
                after_walk=dict(VmHWM_kB=after["VmHWM"], VmRSS_kB=after["VmRSS"]))


SPEECH_LIBRARIES = ("klokkijken-voice.so", "libQt6TextToSpeech", "libspeechd")
FIRST_WORDS_GOAL_MS = 1000


class SpeechService:
    """The speech service of the voice's rig, as a desktop has it: not running until its first
    client starts it, or kept running by a client of its own (it ends 5 s after its last one)."""

    def __init__(self, sound):
        self.dir = os.path.join(sound.dir, "speech-dispatcher")
        self.keeper = None

    def stop(self):
        self.let_go()
        try:
            with open(os.path.join(self.dir, "pid", "speech-dispatcher.pid")) as f:
                pid = int(f.read().strip())
            os.kill(pid, 15)
            deadline = time.time() + 10
            while time.time() < deadline:
                os.kill(pid, 0)
                time.sleep(0.05)
            raise Failure("the speech service did not end")
        except (OSError, ValueError):
            pass

    def keep(self):
        import socket
        self.keeper = socket.socket(socket.AF_UNIX)
        self.keeper.connect(os.path.join(self.dir, "speechd.sock"))

    def let_go(self):
        if self.keeper:
            self.keeper.close()
            self.keeper = None


def first_words(d, watch, sound, b):
    """Launches with the voice; exec to the entry screen's first paint, and from that paint to
    the first 50 ms of its button's words on the sound server (the first loud 50 ms stretch the
    recorder of the null sink's monitor takes: its arrival, so the sound began up to 50 ms
    sooner), both in ms."""
    sound.quiet_for(0.5)
    proc, t0 = launch(d, b.klok, ["--voorlezen"])
    try:
        painted = watch.wait(proc.pid, "paint", size=S.ENTRY_SIZE, timeout=10)
        wall = painted["t"] / 1e9 + (time.time() - time.monotonic())
        sound.heard_after(wall, within=30, settle=0, timeout=40)
        onset = sound.utterances(wall)[0][0]
    finally:
        end(proc)
    return round((painted["t"] - t0) / 1e6, 1), round((onset - wall) * 1000)


def onset_after(sound, ns):
    """ms from this monotonic moment to the first loud 50 ms the recorder takes after it."""
    wall = ns / 1e9 + (time.time() - time.monotonic())
    sound.heard_after(wall, within=30, settle=0, timeout=40)
    return round((sound.utterances(wall)[0][0] - wall) * 1000)


def answer_words(d, sound, pointer, b):
    """In juist uur with the voice (the e2e_voice walk's steps): ms from the click on Start to the
    question's first sound, from the pointer's arrival on the right answer to its caption's (read
    after the rest), and from the click on it to the verdict's."""
    proc, t0 = launch(d, b.klok, ["--voorlezen"])
    try:
        d.window(size=S.ENTRY_SIZE)
        onset_after(sound, t0)
        sound.quiet_for(0.5)
        d.key("Return")
        menu = d.window(S.MENU)
        sound.quiet_for(0.5)
        pointer.click(*menu.at(*S.COMMAND2))
        w = d.window(S.UUR)
        sound.quiet_for(1.0)
        question = onset_after(sound, pointer.click(*w.at(*S.START)))
        sound.quiet_for(0.5)
        hour = S.read_hour(d.shot(), w, "fullHour_frmuur")[1]
        button = w.at(*S.answer_button(S.UUR, hour))
        caption = onset_after(sound, pointer.move(*button))
        sound.quiet_for(0.5)
        verdict = onset_after(sound, pointer.click(*button))
        sound.quiet_for(0.5)
        d.expect_alive()
    finally:
        end(proc)
    return question, caption, verdict


def section_voice(b, runs):
    """klokkijken with --voorlezen against without, on one desktop with a speech service that
    speaks into a null sink: exec to the first visible window, memory 3 s after it and once the
    voice is up, which speech libraries are mapped, idle CPU with the voice on, how soon after
    the first paint the first words are heard, with the speech service not running before the
    launch and already running, and how soon a question, a caption and a verdict are heard."""
    from e2e_voice import Sound, SANITIZED_SPEECH  # noqa: F401 (the rig of the voice's walk)
    variants = (("without", []), ("voorlezen", ["--voorlezen"]))
    times = {name: [] for name, _ in variants}
    mem3 = {name: [] for name, _ in variants}
    mem_up = {name: [] for name, _ in variants}
    mapped = {name: set() for name, _ in variants}
    idle = []
    words = {"not running": [], "running": []}
    farewell = []
    paints = {"not running": [], "running": []}
    answers = {"question": [], "caption": [], "verdict": []}
    with Sound() as sound, Desktop(b.klok, env={"XDG_RUNTIME_DIR": sound.dir}) as d:
        watch = MapWatch(b.mapwatch, d.env)
        try:
            for run in range(runs + 1):  # the first round warms the caches and the speech service
                for name, args in variants:
                    proc, t0 = launch(d, b.klok, args)
                    try:
                        first = watch.wait(proc.pid)
                        sleep_until(first["t"] + MEMORY_AFTER * 1e9)
                        m3 = memory(proc.pid)
                        sleep_until(first["t"] + VOICE_UP * 1e9)
                        up = memory(proc.pid)
                        with open(f"/proc/{proc.pid}/maps") as f:
                            maps = f.read()
                    finally:
                        end(proc)
                    mapped[name] |= {lib for lib in SPEECH_LIBRARIES if lib in maps}
                    if run:
                        times[name].append(round((first["t"] - t0) / 1e6, 1))
                        mem3[name].append(m3)
                        mem_up[name].append(up)
                    print(f"  voice {name} run {run}{' (warm-up)' if not run else ''}: visible "
                          f"{(first['t'] - t0) / 1e6:.1f} ms, at 3 s {m3}, at {VOICE_UP:.0f} s {up}, "
                          f"mapped {sorted(lib for lib in SPEECH_LIBRARIES if lib in maps)}", flush=True)
                    time.sleep(0.5)
            # The first words, with the service started by the game itself and already running,
            # interleaved; the first round warms the caches.
            service = SpeechService(sound)
            for run in range(runs + 1):
                for state in ("not running", "running"):
                    if state == "not running":
                        service.stop()
                    painted, heard = first_words(d, watch, sound, b)
                    if state == "not running":
                        service.keep()
                    else:
                        service.let_go()
                    if run:
                        words[state].append(heard)
                        paints[state].append(painted)
                    print(f"  first words, service {state}, run {run}{' (warm-up)' if not run else ''}: "
                          f"first paint {painted:.1f} ms after exec, words {heard} ms after it", flush=True)
            service.let_go()
            # The farewell with the voice on, the service idle: the end comes as without it.
            pointer = Pointer(d.display)
            try:
                for run in range(runs):
                    proc, t0 = launch(d, b.klok, ["--voorlezen"])
                    try:
                        d.window(size=S.ENTRY_SIZE)
                        sound.heard_after(t0 / 1e9 - time.monotonic() + time.time(), within=60, timeout=70)
                        d.key("Return")
                        menu = d.window(S.MENU)
                        sound.quiet_for(0.5)
                        clicked = pointer.click(*menu.at(*S.MENU_STOP))
                        status, ended = wait_for_exit(proc, 30)
                    finally:
                        end(proc)
                    farewell.append(round((ended - clicked) / 1e9, 4))
                    print(f"  farewell with the voice, run {run + 1}: click→exit {farewell[-1]:.4f} s, status {status}",
                          flush=True)
                # The first round warms the caches.
                for run in range(runs + 1):
                    heard = answer_words(d, sound, pointer, b)
                    if run:
                        for key, ms in zip(answers, heard):
                            answers[key].append(ms)
                    print(f"  words after an action, run {run}{' (warm-up)' if not run else ''}: question "
                          f"{heard[0]} ms after Start, caption {heard[1]} ms after the pointer came, verdict "
                          f"{heard[2]} ms after the click", flush=True)
            finally:
                pointer.close()
        finally:
            watch.stop()

        # Idle with the voice on, once it has spoken: on the entry screen, and after an answer.
        proc, t0 = launch(d, b.klok, ["--voorlezen"])
        try:
            def measure_idle(where):
                sound.quiet_for(SETTLE)
                before = cpu_ticks(proc.pid)
                time.sleep(IDLE_SPAN)
                ticks = cpu_ticks(proc.pid) - before
                idle.append(dict(screen=where, ticks=ticks))
                print(f"  idle with the voice, {where}: {ticks} ticks in {IDLE_SPAN:.0f} s", flush=True)

            d.window(size=S.ENTRY_SIZE)
            sound.heard_after(t0 / 1e9 - time.monotonic() + time.time(), within=60, timeout=70)
            measure_idle("entry screen, after its button was read")
            d.key("Return")
            menu = d.window(S.MENU)
            d.click(*menu.at(*S.COMMAND2))
            w = d.window(S.UUR)
            d.click(*w.at(*S.START))
            sound.quiet_for(SETTLE)
            d.click(*w.at(*S.answer_button(S.UUR, 1)))
            measure_idle("juist uur, answered and read")
            d.expect_alive()
        finally:
            end(proc)
    return {name: dict(ms=spread(times[name]), VmHWM_kB=spread([m["VmHWM"] for m in mem3[name]]),
                       VmRSS_kB=spread([m["VmRSS"] for m in mem3[name]]),
                       up_VmHWM_kB=spread([m["VmHWM"] for m in mem_up[name]]),
                       up_VmRSS_kB=spread([m["VmRSS"] for m in mem_up[name]]),
                       mapped=sorted(mapped[name])) for name, _ in variants} | dict(
        clock_ticks_per_s=os.sysconf("SC_CLK_TCK"), idle_span_s=IDLE_SPAN, idle=idle,
        first_words={state: dict(painted_ms=spread(paints[state]), words_ms=spread(words[state])) for state in words},
        farewell_click_to_exit_s=spread(farewell), answers_ms={key: spread(ms) for key, ms in answers.items()})


def section_orca(b):
    """Both parts played by keys and by mouse with Orca reading (the e2e_orca walk, tests/e2e):
    each verdict from the key or click that answered to its first word's sound, by
    speech-dispatcher's log. What the walk finds wrong is noted; the verdicts timed still count."""
    import e2e_orca
    timings, faults = [], []
    for part in (e2e_orca.orca_hears_everything, e2e_orca.orca_hears_the_second_part):
        try:
            part(b.klok, timings)
        except Failure as e:
            print(f"  {part.__name__}: {e}", flush=True)
            faults.append(f"{part.__name__}: {e}")
    result = {}
    for who in ("keys", "mouse"):
        ms = [round(t * 1000) for w, _, t in timings if w == who]
        if not ms:
            raise Failure(f"no verdict by {who} was timed")
        result[who] = dict(ms=spread(ms), verdicts=[dict(what=what, ms=round(t * 1000))
                                                    for w, what, t in timings if w == who])
    return dict(result, faults=faults)


def callgrind_totals(path):
    """The dump's trigger and its total instructions (the sum of its cost lines)."""
    trigger, total = None, None
    with open(path) as f:
        for line in f:
            if line.startswith("desc: Trigger:"):
                trigger = line.split(":", 2)[2].strip()
            elif line.startswith("totals:"):
                total = int(line.split()[1])
    return trigger, total


def callgrind(args, out, env_extra=None):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", **(env_extra or {}))
    cmd = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", *args]
    res = subprocess.run(cmd, env=env, capture_output=True, text=True)
    if res.returncode != 0:
        raise Failure(f"{' '.join(cmd)} failed:\n{res.stderr[-2000:]}")


def section_callgrind(b):
    where = os.path.join(OUT, "callgrind")
    shutil.rmtree(where, ignore_errors=True)
    os.makedirs(where)
    result = {}
    for name, args in (("klokkijken", [b.drive, "startup"]), ("floor", [b.floor, "--exit-when-shown"])):
        out = os.path.join(where, f"startup-{name}.out")
        callgrind(args, out)
        result[f"startup_{name}"] = callgrind_totals(out)[1]
        print(f"  callgrind start-up {name}: {result[f'startup_{name}']:,} instructions", flush=True)

    callgrind(["--instr-atstart=no", b.drive, "answers"], os.path.join(where, "answers.out"))
    answers = {}
    for path in glob.glob(os.path.join(where, "answers.out.*")):
        trigger, total = callgrind_totals(path)
        m = re.match(r"Client Request: (\w+) #(\d) \| (\w+)", trigger or "")
        if m:
            screen, round_, part = m.groups()
            answers.setdefault(screen, {}).setdefault(f"answer{round_}", {})[part] = total
    for screen, rounds in answers.items():
        print(f"  callgrind {screen}: {rounds}", flush=True)
    result["answers"] = answers
    return result


def in_process_farewell(b):
    """The about screen's timer seen from inside (drive farewell, offscreen): seconds from just
    before the timer starts to its 150th tick, and to the call that ends the program."""
    res = subprocess.run([b.drive, "farewell"], env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                         capture_output=True, text=True, timeout=60)
    tick150, ended = (int(v) for v in res.stdout.split())
    return dict(tick150_s=tick150 / 1e9, timer_to_end_s=ended / 1e9)


def section_farewell(b, runs):
    """STOP click to exit, and about screen to exit, idle and with one core kept busy."""
    result = {}
    with Desktop(b.klok) as d:
        watch = MapWatch(b.mapwatch, d.env)
        pointer = Pointer(d.display)
        try:
            for load in ("idle", "one core busy"):
                rows = []
                for run in range(runs):
                    hog = subprocess.Popen(["sh", "-c", "while :; do :; done"]) if load != "idle" else None
                    try:
                        proc, _ = launch(d, b.klok)
                        try:
                            d.window(size=S.ENTRY_SIZE)
                            time.sleep(0.5)
                            d.key("Return")
                            menu = d.window(S.MENU)
                            time.sleep(0.5)
                            clicked = pointer.click(*menu.at(*S.MENU_STOP))
                            about = watch.wait(proc.pid, after=clicked, size=S.ABOUT_SIZE, timeout=10)
                            sleep_until(about["t"] + 5e9)
                            during = memory(proc.pid)
                            status, ended = wait_for_exit(proc, 30)
                        finally:
                            end(proc)
                        inside = in_process_farewell(b)
                    finally:
                        if hog:
                            hog.kill()
                            hog.wait()
                    row = dict(click_to_exit_s=(ended - clicked) / 1e9, mapped_to_exit_s=(ended - about["t"]) / 1e9,
                               created_to_exit_s=(ended - about["created"]) / 1e9,
                               click_to_mapped_ms=(about["t"] - clicked) / 1e6, exit_status=status,
                               VmHWM_kB=during["VmHWM"], VmRSS_kB=during["VmRSS"], **inside)
                    rows.append(row)
                    print(f"  farewell {load} run {run + 1}: click→exit {row['click_to_exit_s']:.4f} s, "
                          f"mapped→exit {row['mapped_to_exit_s']:.4f} s, created→exit "
                          f"{row['created_to_exit_s']:.4f} s, status {status}; in-process timer start→end "
                          f"{row['timer_to_end_s']:.4f} s, 150th tick at {row['tick150_s']:.4f} s", flush=True)
                    time.sleep(0.5)
                result[load] = dict(runs=rows, **{key: spread([r[key] for r in rows]) for key in
                                                  ("click_to_exit_s", "mapped_to_exit_s", "created_to_exit_s",
                                                   "click_to_mapped_ms", "timer_to_end_s", "tick150_s")})
        finally:
            pointer.close()
            watch.stop()
    return result


def section_drag(b):
    """zet de klok's hour hand dragged twice round the dial by XTEST motions, inside the program
    (drive drag, on the rig's X server): each motion to the end of the repaint it causes, at 100 %
    and 200 %; beside it the first part's hour hand placed and repainted."""
    result = {}
    for scale, size in DRAG_SCALES:
        with Desktop(b.klok, size=size) as d:
            env = dict(d.env, QT_SCALE_FACTOR=str(scale))
            res = subprocess.run([b.drive, "drag"], env=env, capture_output=True, text=True, timeout=300)
            if res.returncode != 0:
                raise Failure(f"drive drag at {scale * 100} %: status {res.returncode}\n{res.stderr[-2000:]}")
            data = json.loads(res.stdout.strip().splitlines()[-1])
        row = {}
        for key in ("drag", "clock"):
            ms = [v / 1e6 for v in data[key + "_ns"]]
            row[key] = dict(n=len(ms), median=statistics.median(ms), worst=max(ms),
                            p95=sorted(ms)[int(len(ms) * 0.95) - 1])
        result.setdefault("scales", {})[f"{scale * 100} %"] = row
        print(f"  drag at {scale * 100} %: median {row['drag']['median']:.2f} ms, worst {row['drag']['worst']:.2f} ms "
              f"of {row['drag']['n']}; the first part's clock: median {row['clock']['median']:.2f} ms, worst "
              f"{row['clock']['worst']:.2f} ms", flush=True)
    return result


# ---- the table

def machine():
    cpu = "?"
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                cpu = line.split(":", 1)[1].strip()
                break
    with open("/proc/meminfo") as f:
        mem_kb = int(f.readline().split()[1])
    qt = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "libqt6core6"], capture_output=True, text=True).stdout
    return dict(nproc=os.cpu_count(), cpu=cpu, memory_GiB=round(mem_kb / 1024 / 1024, 1), kernel=platform.release(),
                qt=qt or "?")


def mib(kb):
    return f"{kb / 1024:.1f} MiB"


def met(ok):
    return "yes" if ok else "**no**"


def table(results, build):
    """Markdown rows: what, klokkijken, floor, ratio, goal, met, command."""
    rel = os.path.relpath(build, ROOT)
    rows = []
    s = results.get("sections", {})

    if "startup" in s:
        st = s["startup"]
        k, f = st["klokkijken"], st["floor"]
        n = len(k["ms"]["runs"])
        ratio = k["ms"]["median"] / f["ms"]["median"]
        rows.append((f"Start-up: exec to first visible window, median (min–max) of {n}, interleaved",
                     f"{k['ms']['median']:.0f} ms ({k['ms']['min']:.0f}–{k['ms']['max']:.0f})",
                     f"{f['ms']['median']:.0f} ms ({f['ms']['min']:.0f}–{f['ms']['max']:.0f})",
                     f"{ratio:.2f}", f"≤ {RATIO_GOAL}× floor", met(ratio <= RATIO_GOAL), "bench/run.sh startup"))
        for key, what in (("painted_ms", "Start-up: exec to the first window drawn (its first damage on the X "
                                          "server), same runs"),
                          ("both_painted_ms", "Start-up: exec to both windows drawn (front screen and backdrop), "
                                              "same runs")):
            if key in k:
                ratio = k[key]["median"] / f[key]["median"]
                rows.append((what, f"{k[key]['median']:.0f} ms ({k[key]['min']:.0f}–{k[key]['max']:.0f})",
                             f"{f[key]['median']:.0f} ms ({f[key]['min']:.0f}–{f[key]['max']:.0f})",
                             f"{ratio:.2f}", "—", "—", "bench/run.sh startup"))
        for key, what, goal in (("VmHWM_kB", "Peak memory (VmHWM) 3 s after the first window, median", True),
                                ("VmRSS_kB", "Resident memory (VmRSS) 3 s after the first window, median", False)):
            ratio = k[key]["median"] / f[key]["median"]
            rows.append((what, mib(k[key]["median"]), mib(f[key]["median"]), f"{ratio:.2f}",
                         f"≤ {RATIO_GOAL}× floor" if goal else "—", met(ratio <= RATIO_GOAL) if goal else "—",
                         "bench/run.sh startup"))
        v = st.get("klokkijken --verder")
        if v:
            # Here the second column is the default start, from the same interleaved runs.
            ratio = v["ms"]["median"] / k["ms"]["median"]
            rows.append((f"--verder (the floor column: the default start): exec to first visible window, median "
                         f"(min–max) of {n}, interleaved",
                         f"{v['ms']['median']:.0f} ms ({v['ms']['min']:.0f}–{v['ms']['max']:.0f})",
                         f"{k['ms']['median']:.0f} ms ({k['ms']['min']:.0f}–{k['ms']['max']:.0f})",
                         f"{ratio:.2f}", f"≤ {VERDER_GOAL}× default", met(ratio <= VERDER_GOAL),
                         "bench/run.sh startup"))
            vb, kb = v["both_painted_ms"], k["both_painted_ms"]
            rows.append(("--verder (the floor column: the default start): exec to both windows drawn, same runs",
                         f"{vb['median']:.0f} ms ({vb['min']:.0f}–{vb['max']:.0f})",
                         f"{kb['median']:.0f} ms ({kb['min']:.0f}–{kb['max']:.0f})",
                         f"{vb['median'] / kb['median']:.2f}", "—", "—", "bench/run.sh startup"))
            for key, what, goal in (("VmHWM_kB", "peak memory (VmHWM) 3 s after the first window", True),
                                    ("VmRSS_kB", "resident memory (VmRSS) 3 s after the first window", False)):
                to_floor = v[key]["median"] / f[key]["median"]
                rows.append((f"--verder (the floor column: the default start): {what}, median",
                             mib(v[key]["median"]), mib(k[key]["median"]),
                             f"{v[key]['median'] / k[key]['median']:.2f}",
                             f"≤ {RATIO_GOAL}× floor (here {to_floor:.2f}×)" if goal else "—",
                             met(to_floor <= RATIO_GOAL) if goal else "—", "bench/run.sh startup"))
    floor_mem = s["startup"]["floor"] if "startup" in s else None

    if "bord" in s:
        bd = s["bord"]
        d, k, scaled = bd["klokkijken"], bd["klokkijken --bord"], bd["klokkijken at the board's scale"]
        n = len(k["ms"]["runs"])
        ratio = k["ms"]["median"] / d["ms"]["median"]
        rows.append((f"--bord on {BORD_SCREEN[0]}x{BORD_SCREEN[1]} (the floor column: the default start): exec to "
                     f"first visible window, median (min–max) of {n}, interleaved",
                     f"{k['ms']['median']:.0f} ms ({k['ms']['min']:.0f}–{k['ms']['max']:.0f})",
                     f"{d['ms']['median']:.0f} ms ({d['ms']['min']:.0f}–{d['ms']['max']:.0f})",
                     f"{ratio:.2f}", f"≤ {BORD_GOAL}× default", met(ratio <= BORD_GOAL), "bench/run.sh bord"))
        for key, what, goal in (("VmHWM_kB", "peak memory (VmHWM) 3 s after the first window", True),
                                ("VmRSS_kB", "resident memory (VmRSS) 3 s after the first window", False)):
            ratio = k[key]["median"] / scaled[key]["median"]
            rows.append((f"--bord (the floor column: the default start at its scale, QT_SCALE_FACTOR="
                         f"{bd['scale']:.4f}; at 1: {mib(d[key]['median'])}): {what}, median",
                         mib(k[key]["median"]), mib(scaled[key]["median"]), f"{ratio:.2f}",
                         f"≤ {BORD_GOAL}× default at its scale" if goal else "—",
                         met(ratio <= BORD_GOAL) if goal else "—", "bench/run.sh bord"))

    if "memory" in s:
        m = s["memory"]
        k, base, f = (m[name]["VmHWM_kB"] for name in ("klokkijken", BASE, "floor"))
        n = len(k["runs"])
        ratio = k["median"] / f["median"]
        ok = k["median"] <= base["median"] + MEMORY_OVER_BASE and ratio <= MEMORY_RATIO_GOAL
        rows.append((f"Peak memory (VmHWM) 3 s after the first window, median (min–max) of {n}, interleaved with "
                     f"{BASE} and the floor", f"{mib(k['median'])} ({k['min'] / 1024:.1f}–{k['max'] / 1024:.1f})",
                     f"{mib(f['median'])} ({f['min'] / 1024:.1f}–{f['max'] / 1024:.1f})", f"{ratio:.2f}",
                     f"≤ {BASE} + {MEMORY_OVER_BASE / 1024:.1f} MiB ({mib(base['median'] + MEMORY_OVER_BASE)}) "
                     f"and ≤ {MEMORY_RATIO_GOAL}× floor", met(ok), "bench/run.sh memory"))
        rows.append((f"The same, {BASE} (built from it by bench/run.sh)",
                     f"{mib(base['median'])} ({base['min'] / 1024:.1f}–{base['max'] / 1024:.1f})",
                     mib(f["median"]), f"{base['median'] / f['median']:.2f}", "—", "—", "bench/run.sh memory"))
        for name in ("klokkijken", BASE):
            r, fr = m[name]["resident_kB"], m["floor"]["resident_kB"]

            def kinds(x):
                return ", ".join(f"{kind} {x[kind]:,.0f}" for kind in x)

            rows.append((f"Resident KiB at 3 s by mapping (/proc/PID/smaps), median: {name}", kinds(r), kinds(fr),
                         "—", "—", "—", "bench/run.sh memory"))

    if "walk" in s:
        w = s["walk"]
        for key, what, goal in (("VmHWM_kB", "Peak memory (VmHWM) after a walk through every screen", True),
                                ("VmRSS_kB", "Resident memory (VmRSS) after the walk", False)):
            value = w["after_walk"][key]
            ratio = value / floor_mem[key]["median"] if floor_mem else None
            rows.append((what, mib(value), mib(floor_mem[key]["median"]) + " (at 3 s)" if floor_mem else "—",
                         f"{ratio:.2f}" if ratio else "—", f"≤ {RATIO_GOAL}× floor" if goal else "—",
                         met(ratio <= RATIO_GOAL) if goal and ratio else "—", "bench/run.sh walk"))
        if "VmRSS_kB" in w["idle"][0]:
            steps = ", ".join(f"{row['screen']} {row['VmRSS_kB'] / 1024:.1f}" for row in w["idle"])
            rows.append((f"Resident memory (VmRSS, MiB) along the walk, each screen as it was left idle", steps,
                         "—", "—", "—", "—", "bench/run.sh walk"))
        tick_ms = 1000 / w["clock_ticks_per_s"]
        for row in w["idle"]:
            rows.append((f"Idle CPU (utime+stime) in {w['idle_span_s']:.0f} s: {row['screen']}",
                         f"{row['ticks']} ticks ({row['ticks'] * tick_ms:.0f} ms)", "—", "—",
                         "0 ticks (1 = jitter)", met(row["ticks"] <= 1), "bench/run.sh walk"))

    if "callgrind" in s:
        c = s["callgrind"]
        ratio = c["startup_klokkijken"] / c["startup_floor"]
        rows.append(("Instructions, start-up to the first paint of both windows (offscreen, callgrind)",
                     f"{c['startup_klokkijken'] / 1e6:.1f} M", f"{c['startup_floor'] / 1e6:.1f} M", f"{ratio:.2f}",
                     "—", "—",
                     f"`QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind {rel}/bench/drive startup` and "
                     f"`… {rel}/bench/floor/floor --exit-when-shown`"))
        for screen in ("frmuur", "frmuurhalf", "frmuurenhalf", "frmleeruur"):
            a = c["answers"].get(screen)
            if not a:
                continue
            act = "one step" if screen == "frmleeruur" else "Start + right answer"
            parts = []
            for key, label in (("answer1", "first"), ("answer2", "second")):
                if key in a:
                    parts.append(f"{label}: {a[key]['handlers'] / 1e6:.2f} M handlers + "
                                 f"{a[key]['repaint'] / 1e6:.2f} M repaint")
            rows.append((f"Instructions for {act}, {screen}", "; ".join(parts), "—", "—", "—", "—",
                         f"`QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --instr-atstart=no "
                         f"{rel}/bench/drive answers`"))

    if "farewell" in s:
        fw = s["farewell"]
        for load in ("idle", "one core busy"):
            if load not in fw:
                continue
            r = fw[load]
            n = len(r["runs"])

            def fmt(x):
                return f"{x['median']:.4f} s ({x['min']:.4f}–{x['max']:.4f})"

            ok = all(FAREWELL <= v <= FAREWELL + FAREWELL_CLICK_ALLOWANCE for v in r["click_to_exit_s"]["runs"])
            rows.append((f"Farewell, {load}: STOP click to exit, median (min–max) of {n}", fmt(r["click_to_exit_s"]),
                         "—", "—", f"{FAREWELL:.3f} s … +{FAREWELL_CLICK_ALLOWANCE * 1000:.0f} ms", met(ok),
                         "bench/run.sh farewell"))
            ok = all(abs(v - FAREWELL) <= FAREWELL_TIMER_TOLERANCE for v in r["mapped_to_exit_s"]["runs"])
            rows.append((f"Farewell, {load}: timer start to exit, measured from the about window's map "
                         f"(its timer starts in its load, just before; the map comes later, so this reads short)",
                         fmt(r["mapped_to_exit_s"]), "—", "—",
                         f"{FAREWELL:.3f} s ± {FAREWELL_TIMER_TOLERANCE * 1000:.0f} ms", met(ok),
                         "bench/run.sh farewell"))
            rows.append((f"Farewell, {load}: from the about window's creation on the X server (right after "
                         f"its timer starts) to exit", fmt(r["created_to_exit_s"]), "—", "—", "—", "—",
                         "bench/run.sh farewell"))
            if "timer_to_end_s" in r:
                ok = all(abs(v - FAREWELL) <= FAREWELL_TIMER_TOLERANCE for v in r["timer_to_end_s"]["runs"])
                rows.append((f"Farewell, {load}: timer start to the call that ends the program, seen from inside "
                             f"(offscreen; 150th tick at {r['tick150_s']['median']:.4f} s, ideal "
                             f"{150 * 0.075:.3f} s)", fmt(r["timer_to_end_s"]), "—", "—",
                             f"{FAREWELL:.3f} s ± {FAREWELL_TIMER_TOLERANCE * 1000:.0f} ms", met(ok),
                             f"`QT_QPA_PLATFORM=offscreen {rel}/bench/drive farewell`"))
        peaks = [run["VmHWM_kB"] for load in ("idle", "one core busy") if load in fw for run in fw[load]["runs"]]
        if peaks:
            value = statistics.median(peaks)
            ratio = value / floor_mem["VmHWM_kB"]["median"] if floor_mem else None
            rows.append(("Peak memory (VmHWM) 5 s into the farewell, median of all runs", mib(value),
                         mib(floor_mem["VmHWM_kB"]["median"]) + " (at 3 s)" if floor_mem else "—",
                         f"{ratio:.2f}" if ratio else "—", f"≤ {RATIO_GOAL}× floor",
                         met(ratio <= RATIO_GOAL) if ratio else "—", "bench/run.sh farewell"))

    if "voice" in s:
        v = s["voice"]
        on, off = v["voorlezen"], v["without"]
        n = len(on["ms"]["runs"])
        # Here the second column is the game without the option, on the same desktop, interleaved.
        ratio = on["ms"]["median"] / off["ms"]["median"]
        rows.append((f"Voice (--voorlezen; the floor column: without it): exec to first visible window, median "
                     f"(min–max) of {n}, interleaved",
                     f"{on['ms']['median']:.0f} ms ({on['ms']['min']:.0f}–{on['ms']['max']:.0f})",
                     f"{off['ms']['median']:.0f} ms ({off['ms']['min']:.0f}–{off['ms']['max']:.0f})",
                     f"{ratio:.2f}", "≈ 1 (the voice loads beside the first window)", met(ratio <= 1.3),
                     "bench/run.sh voice"))
        for key, what in (("VmHWM_kB", "peak memory (VmHWM) 3 s after the first window"),
                          ("VmRSS_kB", "resident memory (VmRSS) 3 s after the first window"),
                          ("up_VmHWM_kB", f"peak memory (VmHWM) {VOICE_UP:.0f} s after the first window, voice up"),
                          ("up_VmRSS_kB", f"resident memory (VmRSS) {VOICE_UP:.0f} s after the first window, "
                                          f"voice up")):
            rows.append((f"Voice: {what}, median", mib(on[key]["median"]), mib(off[key]["median"]),
                         f"{on[key]['median'] / off[key]['median']:.2f}", "—", "—", "bench/run.sh voice"))
        rows.append(("Voice: speech libraries mapped in the process (/proc/PID/maps)",
                     ", ".join(on["mapped"]) or "none", ", ".join(off["mapped"]) or "none", "—",
                     "none without the option", met(not off["mapped"]), "bench/run.sh voice"))
        for state, fw in v.get("first_words", {}).items():
            p, w = fw["painted_ms"], fw["words_ms"]
            rows.append((f"Voice: exec to the entry screen's first paint (its first damage on the X server), "
                         f"speech service {state} before the launch, median (min–max) of {len(p['runs'])}",
                         f"{p['median']:.0f} ms ({p['min']:.0f}–{p['max']:.0f})", "—", "—", "—", "—",
                         "bench/run.sh voice"))
            rows.append((f"Voice: first words (the first 50 ms of the entry button's words on the sound server) "
                         f"after that first paint, same runs, speech service {state} before the launch",
                         f"{w['median']:.0f} ms ({w['min']:.0f}–{w['max']:.0f})", "—", "—",
                         f"≤ {FIRST_WORDS_GOAL_MS} ms", met(w["median"] <= FIRST_WORDS_GOAL_MS),
                         "bench/run.sh voice"))
        for key, what, goal in (
                ("question", "the question's first sound after the click on Start (juist uur)",
                 (0, FIRST_WORDS_GOAL_MS)),
                ("caption", "an answer button's first sound after the pointer came onto it (read after "
                            "a rest of 500 ms)", (500, 500 + FIRST_WORDS_GOAL_MS)),
                ("verdict", "the verdict's first sound after the click on the right answer",
                 (0, FIRST_WORDS_GOAL_MS))):
            a = v.get("answers_ms", {}).get(key)
            if a:
                low, high = goal
                rows.append((f"Voice: {what}, median (min–max) of {len(a['runs'])}",
                             f"{a['median']:.0f} ms ({a['min']:.0f}–{a['max']:.0f})", "—", "—",
                             f"{low}–{high} ms" if low else f"≤ {high} ms", met(low <= a["median"] <= high),
                             "bench/run.sh voice"))
        if "farewell_click_to_exit_s" in v:
            r = v["farewell_click_to_exit_s"]
            off_fw = s.get("farewell", {}).get("idle", {}).get("click_to_exit_s")
            rows.append((f"Voice: farewell, STOP click to exit, speech service idle, median (min–max) of "
                         f"{len(r['runs'])}", f"{r['median']:.4f} s ({r['min']:.4f}–{r['max']:.4f})",
                         f"{off_fw['median']:.4f} s (the farewell section)" if off_fw else "—", "—",
                         f"{FAREWELL:.3f} s … +{FAREWELL_CLICK_ALLOWANCE * 1000:.0f} ms",
                         met(FAREWELL <= r["median"] <= FAREWELL + FAREWELL_CLICK_ALLOWANCE), "bench/run.sh voice"))
        tick_ms = 1000 / v["clock_ticks_per_s"]
        for row in v["idle"]:
            rows.append((f"Voice: idle CPU (utime+stime) in {v['idle_span_s']:.0f} s: {row['screen']}",
                         f"{row['ticks']} ticks ({row['ticks'] * tick_ms:.0f} ms)", "—", "—",
                         "0 ticks (1 = jitter)", met(row["ticks"] <= 1), "bench/run.sh voice"))

    if "drag" in s:
        for scale, row in s["drag"]["scales"].items():
            dr, cl = row["drag"], row["clock"]
            # Here the second column is the first part's clock, repainted after its hour hand moved.
            rows.append((f"Drag in zet de klok at {scale} (the floor column: the first part's clock): pointer motion "
                         f"to repainted hand, median (worst; 95th percentile) of {dr['n']}",
                         f"{dr['median']:.2f} ms ({dr['worst']:.2f}; {dr['p95']:.2f})",
                         f"{cl['median']:.2f} ms ({cl['worst']:.2f}; {cl['p95']:.2f})",
                         f"{dr['median'] / cl['median']:.2f}", f"median < {DRAG_GOAL_MS:.0f} ms",
                         met(dr["median"] < DRAG_GOAL_MS), "bench/run.sh drag"))

    if "orca" in s:
        o = s["orca"]
        for who, action in (("keys", "the key (Enter)"), ("mouse", "the click")):
            r = o[who]["ms"]
            worst = who == "keys"
            goal = f"median ≤ {VERDICT_GOAL_MS} ms" + (f", none over {VERDICT_WORST_MS} ms" if worst else "")
            ok = r["median"] <= VERDICT_GOAL_MS and (not worst or r["max"] <= VERDICT_WORST_MS)
            rows.append((f"Orca: the verdict's first word after {action} that answered (from the xdotool call to "
                         f"the voice's start in speech-dispatcher's log), both parts, median (min–max) of "
                         f"{len(r['runs'])}" + (f"; the walk noted {len(o['faults'])} faults, see results.json"
                                               if o["faults"] else ""),
                         f"{r['median']:.0f} ms ({r['min']:.0f}–{r['max']:.0f})", "—", "—", goal, met(ok),
                         "bench/run.sh orca"))

    head = ("Measure", "klokkijken", "floor", "ratio", "goal", "met", "reproduce")
    lines = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    for *cells, command in rows:
        lines.append("| " + " | ".join([*cells, command if command.startswith("`") else f"`{command}`"]) + " |")
    return "\n".join(lines)


def describe(results):
    m = results["machine"]
    lines = [f"Machine: {m['nproc']} CPUs (`nproc`), {m['cpu']}, {m['memory_GiB']} GiB memory, "
             f"Linux {m['kernel']}, Qt {m['qt']}."]
    for name in SECTIONS:
        sec = results.get("sections", {}).get(name)
        if sec:
            lines.append(f"- {name}: {sec['measured_at']}, commit {sec['commit']}, load average before "
                         f"{sec['load_before']}, after {sec['load_after']}")
    return "\n".join(lines)


# ---- main

class Binaries:
    def __init__(self, build, base):
        self.klok = os.path.join(build, "klokkijken")
        self.floor = os.path.join(build, "bench", "floor", "floor")
        self.drive = os.path.join(build, "bench", "drive")
        self.mapwatch = os.path.join(build, "bench", "mapwatch")
        self.base = base
        for path in (self.klok, self.floor, self.drive, self.mapwatch):
            if not os.access(path, os.X_OK):
                raise SystemExit(f"{path} is missing: bench/run.sh builds it")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", required=True)
    parser.add_argument("--base", help=f"the game built from {BASE}, for the memory section")
    parser.add_argument("--runs", type=int, default=int(os.environ.get("BENCH_RUNS", 11)))
    parser.add_argument("--farewell-runs", type=int, default=int(os.environ.get("BENCH_FAREWELL_RUNS", 5)))
    parser.add_argument("--memory-runs", type=int, default=int(os.environ.get("BENCH_MEMORY_RUNS", 5)))
    parser.add_argument("--voice-runs", type=int, default=int(os.environ.get("BENCH_VOICE_RUNS", 5)))
    parser.add_argument("--table", action="store_true", help="only print the table of the last results")
    parser.add_argument("sections", nargs="*", metavar="section", help=" ".join(SECTIONS) + " (default: all)")
    args = parser.parse_args()
    for name in args.sections:
        if name not in SECTIONS:
            parser.error(f"no section {name!r}; there are: {' '.join(SECTIONS)}")
    build = os.path.abspath(args.build)
    b = Binaries(build, args.base)
    wanted = [] if args.table else args.sections or list(SECTIONS)
    if "memory" in wanted and not (b.base and os.access(b.base, os.X_OK)):
        parser.error(f"the memory section needs --base: the game built from {BASE} (bench/run.sh builds it)")

    os.makedirs(OUT, exist_ok=True)
    results = {}
    if os.path.exists(RESULTS):
        with open(RESULTS) as f:
            results = json.load(f)
    results["machine"] = machine()
    results.setdefault("sections", {})
    commit = subprocess.run(["git", "-C", ROOT, "rev-parse", "--short", "HEAD"], capture_output=True,
                            text=True).stdout.strip()
    dirty = subprocess.run(["git", "-C", ROOT, "status", "--porcelain", "--untracked-files=no"], capture_output=True,
                           text=True).stdout.strip()

    for name in wanted:
        print(f"== {name}", flush=True)
        load_before = " ".join(open("/proc/loadavg").read().split()[:3])
        started = time.time()
        if name == "startup":
            data = section_startup(b, args.runs)
        elif name == "memory":
            data = section_memory(b, args.memory_runs)
        elif name == "walk":
            data = section_walk(b)
        elif name == "callgrind":
            data = section_callgrind(b)
        elif name == "voice":
            data = section_voice(b, args.voice_runs)
        elif name == "drag":
            data = section_drag(b)
        elif name == "bord":
            data = section_bord(b, args.runs)
        elif name == "orca":
            data = section_orca(b)
        else:
            data = section_farewell(b, args.farewell_runs)
        data.update(measured_at=datetime.datetime.now().isoformat(timespec="seconds"),
                    commit=commit + ("+changes" if dirty else ""), took_s=round(time.time() - started),
                    load_before=load_before, load_after=" ".join(open("/proc/loadavg").read().split()[:3]))
        results["sections"][name] = data
        with open(RESULTS, "w") as f:
            json.dump(results, f, indent=1)

    text = describe(results) + "\n\n" + table(results, build) + "\n"
    with open(os.path.join(OUT, "results.md"), "w") as f:
        f.write(text)
    print()
    print(text)
    print(f"Written: {os.path.relpath(RESULTS, ROOT)} and bench/out/results.md")


if __name__ == "__main__":
    main()
