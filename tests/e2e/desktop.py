# SPDX-License-Identifier: GPL-3.0-or-later
"""A real desktop for end-to-end walks: Xvfb with openbox, the program started in it,
real clicks and keys through xdotool, and screenshots read pixel by pixel.

Every walk creates a Desktop, starts the program, and looks at what a pupil would see:
which windows are on screen, where, and the colours inside them."""

import ctypes
import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TWIPS = 15  # twips per pixel


class Failure(AssertionError):
    pass


class Shot:
    """A screenshot of the whole screen (PPM decoded in memory)."""

    def __init__(self, ppm):
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", ppm)
        if not m:
            raise Failure("not a PPM screenshot")
        self.width, self.height = int(m.group(1)), int(m.group(2))
        self.data = ppm[m.end():]

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return (-1, -1, -1)
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def near(self, x, y, colour, tolerance=60):
        p = self.pixel(x, y)
        return sum(abs(a - b) for a, b in zip(p, colour)) <= tolerance

    def count(self, x0, y0, x1, y1, colour, tolerance=60):
        n = 0
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                if self.near(x, y, colour, tolerance):
                    n += 1
        return n


class Window:
    scale = 1  # device pixels per logical pixel (QT_SCALE_FACTOR)

    def __init__(self, wid, x, y, width, height, title):
        self.wid, self.x, self.y, self.width, self.height, self.title = wid, x, y, width, height, title

    def at(self, tx, ty):
        """Screen pixel of a point given in the window's client twips."""
        return self.x + int(tx * self.scale / TWIPS), self.y + int(ty * self.scale / TWIPS)

    def __repr__(self):
        return f"Window({self.title!r} {self.width}x{self.height}+{self.x}+{self.y})"


def start_null_sink(env):
    """A PulseAudio server with one null sink, "klok", the default, in env's runtime directory
    (XDG_RUNTIME_DIR and HOME of its own): where the walks hear the voice without a sound card."""
    subprocess.run(["pulseaudio", "--daemonize=yes", "--exit-idle-time=-1", "-n", "--log-target=stderr",
                    "--load=module-null-sink sink_name=klok",
                    "--load=module-native-protocol-unix auth-anonymous=1"],
                   env=env, check=True, capture_output=True)
    deadline = time.time() + 10
    while subprocess.run(["pactl", "info"], env=env, capture_output=True).returncode != 0:
        if time.time() > deadline:
            raise Failure("pulseaudio did not start")
        time.sleep(0.1)
    subprocess.run(["pactl", "set-default-sink", "klok"], env=env, check=True, capture_output=True)


def start_xvfb(size, procs, home):
    """A private Xvfb of this size; it picks a free display number itself, so walks may run side by
    side. The process joins procs (to be stopped by the caller); returns the display name. home is
    the walk's folder, for whatever the server keeps (own_home)."""
    r, w = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", f"{size[0]}x{size[1]}x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=(w,), stderr=subprocess.DEVNULL,
                            env=own_home(dict(os.environ), home))
    os.close(w)
    procs.append(xvfb)
    number = b""
    deadline = time.time() + 20
    while not number.endswith(b"\n") and time.time() < deadline:
        chunk = os.read(r, 16)
        if not chunk:
            break
        number += chunk
    os.close(r)
    if not number.strip():
        raise Failure("Xvfb did not start")
    return ":" + number.decode().strip()


def own_home(env, folder):
    """env with its home and cache in the walk's folder. Mesa finds its shader cache by the
    password file's home, not by HOME, so the cache is named too: software GL (the compositing
    window managers, XWayland) leaves nothing in the user's home, and a later run starts as cold
    as the first."""
    env["HOME"] = folder
    env["XDG_CACHE_HOME"] = os.path.join(folder, ".cache")
    return env


def read_or(path, default):
    try:
        with open(path) as f:
            return f.read().strip()
    except OSError:
        return default


def where_it_waits(pid, name):
    """A running process's CPU time so far and where each of its threads waits: tells one that
    is busy from one that waits for another."""
    threads = []
    for task in sorted(glob.glob(f"/proc/{pid}/task/*")):
        stat = read_or(os.path.join(task, "stat"), "")
        if ")" not in stat:
            continue
        waits = read_or(os.path.join(task, "wchan"), "0")
        threads.append(f"{read_or(os.path.join(task, 'comm'), '?')}: {stat.rsplit(')', 1)[1].split()[0]} "
                       f"{waits if waits != '0' else ''}".rstrip())
    try:
        ticks = sum(int(t) for t in read_or(f"/proc/{pid}/stat", "").rsplit(")", 1)[1].split()[11:13])
        cpu = f"{ticks / os.sysconf('SC_CLK_TCK'):.1f} s of CPU"
    except (IndexError, ValueError):
        cpu = "CPU time unknown"
    return f"{name}'s threads ({cpu}): {'; '.join(threads)}"


def descendants(pid):
    """Every process below pid, parents before their children."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                # The name may hold blanks and parentheses: the fields follow its last ')'.
                ppid = int(f.read().rsplit(")", 1)[1].split()[1])
        except (OSError, IndexError, ValueError):
            continue
        children.setdefault(ppid, []).append(int(entry))
    found, queue = [], [pid]
    while queue:
        for child in children.get(queue.pop(0), []):
            found.append(child)
            queue.append(child)
    return found


def adopt_orphans():
    """Makes this walk the parent of what its helpers leave running on their own: a bus starts
    the services asked of it detached, and they must end with the walk all the same."""
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def end_orphans():
    """Kills, by pid, what is still running below this walk once its own processes have stopped."""
    for pid in reversed(descendants(os.getpid())):
        try:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
        except (ProcessLookupError, ChildProcessError):
            pass


def start_session_bus(env, procs):
    """A D-Bus session bus of the walk's own, started with env (the display in it, for the services
    it starts). The process joins procs; returns its address."""
    r, w = os.pipe()
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", f"--print-address={w}"], pass_fds=(w,), env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    procs.append(bus)
    with os.fdopen(r) as f:
        address = f.readline().strip()
    if not address:
        raise Failure("dbus-daemon did not start")
    return address


# Window managers a walk can run under: the command, and what it needs in its environment.
OPENBOX = (("openbox", "--sm-disable"), {})


class Session:
    """What every test desktop has: the program (app, its log), the helpers it started (procs,
    stopped last-started first) and a scratch folder (tmp)."""

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def expect_alive(self):
        if self.app.poll() is not None:
            raise Failure(f"the program ended with status {self.app.returncode}\n" + self.app_output()[-3000:])

    def sanitizer_report(self):
        out = self.app_output()
        for marker in ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer"):
            if marker in out:
                return out[max(0, out.index(marker) - 200):][:4000]
        return None

    def app_output(self):
        if not self.app_log:
            return ""
        self.app_log.flush()
        with open(self.app_log.name) as f:
            return f.read()

    def stop_app(self):
        """Ends the program as a session's end does (SIGTERM), and waits for it."""
        if self.app and self.app.poll() is None:
            self.app.terminate()
            try:
                self.app.wait(10)
            except subprocess.TimeoutExpired:
                self.app.kill()

    def stop(self):
        self.stop_app()
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
        if getattr(self, "session_bus", False):
            end_orphans()
        shutil.rmtree(self.tmp, ignore_errors=True)


class Desktop(Session):
    def __init__(self, binary, size=(1024, 768), shots=None, env=None, wm=OPENBOX, session_bus=False):
        """wm: a command and its environment, as OPENBOX. session_bus: a D-Bus session of the walk's
        own (for the accessibility bus, or a window manager that needs one)."""
        self.binary = binary
        self.wm = wm
        self.session_bus = session_bus
        self.size = size
        self.shots = shots or os.environ.get("KLOK_SHOT_DIR")
        self.extra_env = env or {}
        self.procs = []
        self.app = None
        self.app_log = None
        self.tmp = tempfile.mkdtemp(prefix="klok-e2e-")
        self.scale = float(self.extra_env.get("QT_SCALE_FACTOR", 1))

    # ---- lifecycle

    def start(self):
        self.start_display()

    def start_display(self):
        self.display = start_xvfb(self.size, self.procs, self.tmp)
        self.env = dict(os.environ, DISPLAY=self.display, **self.extra_env)
        for key in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY"):
            self.env.pop(key, None)
        own_home(self.env, self.tmp)
        if self.session_bus:
            adopt_orphans()
            for key in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
                self.env.pop(key, None)
            # The accessibility bus puts its socket here: the folder is the walk's own (mode 700).
            self.env["XDG_RUNTIME_DIR"] = self.tmp
            self.env["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus(self.env, self.procs)
        command, wm_env = self.wm
        self.wm_log = open(os.path.join(self.tmp, "wm.log"), "w")
        wm = subprocess.Popen(command, env=dict(self.env, **wm_env), stdout=self.wm_log, stderr=subprocess.STDOUT)
        self.procs.append(wm)
        self.wm_proc = wm
        self.wait(lambda: self.xdotool("getactivewindow", check=False) is not None or self._wm_running(), 30,
                  f"{command[0]} to start")
        time.sleep(0.5)

    def _wm_running(self):
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env, capture_output=True,
                             text=True).stdout
        return "window id" in out

    def start_app(self, args=()):
        self.app_log = open(os.path.join(self.tmp, "app.log"), "w+")
        self.app = subprocess.Popen([self.binary, *args], env=self.env, stdout=self.app_log, stderr=subprocess.STDOUT)
        return self.app

    # ---- looking

    def xdotool(self, *args, check=True):
        res = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)
        if res.returncode != 0:
            if check:
                raise Failure(f"xdotool {' '.join(args)} failed: {res.stderr.strip()}")
            return None
        return res.stdout

    def windows(self):
        """The program's visible top-level windows."""
        if not self.app or self.app.poll() is not None:
            return []
        out = self.xdotool("search", "--onlyvisible", "--pid", str(self.app.pid), check=False) or ""
        result = []
        for wid in out.split():
            # xwininfo's absolute position is the client area's; xdotool's is off by the title bar.
            info = subprocess.run(["xwininfo", "-id", wid], env=self.env, capture_output=True, text=True).stdout
            name = self.xdotool("getwindowname", wid, check=False)
            fields = dict(re.findall(r"^\s*(Absolute upper-left X|Absolute upper-left Y|Width|Height|Map State):\s*(\S+)",
                                     info, re.M))
            if name is None or len(fields) < 5 or fields["Map State"] != "IsViewable":
                continue
            w, h = int(fields["Width"]), int(fields["Height"])
            if w <= 1 or h <= 1:
                continue
            result.append(Window(wid, int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]), w, h,
                                 name.rstrip("\n")))
            result[-1].scale = self.scale
        return result

    def window(self, title=None, size=None, timeout=10):
        """Waits for the program's visible window with this title (or client size)."""
        found = []

        def look():
            found[:] = [w for w in self.windows()
                        if (title is None or w.title == title) and (size is None or (w.width, w.height) == size)]
            return bool(found)

        self.wait(look, timeout, f"window {title!r} {size}")
        return found[0]

    def gone(self, title=None, size=None, timeout=10):
        self.wait(lambda: not [w for w in self.windows()
                               if (title is None or w.title == title) and (size is None or (w.width, w.height) == size)],
                  timeout, f"window {title!r} {size} to go")

    def shot(self, name=None):
        ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env, capture_output=True).stdout
        if self.shots and name:
            os.makedirs(self.shots, exist_ok=True)
            subprocess.run(["convert", "ppm:-", os.path.join(self.shots, name + ".png")], input=ppm)
        return Shot(ppm)

    def wait(self, condition, timeout, what):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if condition():
                return
            if self.app and self.app.poll() is not None and "to go" not in what and "end" not in what:
                raise Failure(f"the program ended (status {self.app.returncode}) while waiting for {what}\n"
                              + self.app_output()[-3000:])
            time.sleep(0.1)
        raise Failure(f"timed out waiting for {what}; windows: {self.windows()}" + self.stuck())

    def stuck(self):
        """Where a program that is still running waits, thread by thread, and what it wrote last:
        a window that never comes may be a main thread held up."""
        if not self.app or self.app.poll() is not None:
            return ""
        return "\n" + where_it_waits(self.app.pid, "the program") + "\n" + self.display_tree() + self.app_output()[-2000:]

    def display_tree(self):
        """The display's windows as the X server has them (mapped or not, framed or not): tells
        a program that never mapped its window from a window manager that never showed it."""
        if not getattr(self, "env", None) or "DISPLAY" not in self.env:
            return ""
        res = subprocess.run(["xwininfo", "-root", "-tree"], env=self.env, capture_output=True, text=True, timeout=10)
        lines = [line.strip() for line in res.stdout.splitlines() if '"' in line or "children" in line]
        wm = getattr(self, "wm_proc", None)
        if wm and wm.poll() is not None:
            state = f"the window manager ended (status {wm.returncode})\n"
        elif wm:
            state = f"the window manager waits in {read_or(f'/proc/{wm.pid}/wchan', '?')}\n"
        else:
            state = ""
        return state + \
            "the display's windows: " + " | ".join(lines[:25]) + "\n"

    def active_window(self):
        out = self.xdotool("getactivewindow", check=False)
        return out.strip() if out else None

    # ---- acting

    def click(self, x, y, button=1):
        # Not --sync: it waits its full timeout when the pointer is already there.
        self.xdotool("mousemove", str(x), str(y))
        time.sleep(0.08)
        self.xdotool("click", str(button))
        time.sleep(0.15)

    def click_twips(self, window, tx, ty):
        x, y = window.at(tx, ty)
        self.click(x, y)

    def key(self, *keys):
        self.xdotool("key", "--clearmodifiers", *keys)
        time.sleep(0.2)

    def close_window(self, window):
        """The window manager's close, as the close box asks for it."""
        subprocess.run(["wmctrl", "-i", "-c", window.wid], env=self.env, capture_output=True)
        time.sleep(0.3)

    # ---- quick acting and looking, for walks that do many things

    def client_ids(self):
        """Ids of the windows the window manager shows, in one cheap call (no tooltips or popups).
        The display is the walk's own, so they are the program's."""
        out = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST"], env=self.env, capture_output=True,
                             text=True).stdout
        return [str(int(h, 16)) for h in re.findall(r"0x[0-9a-fA-F]+", out)]

    def quick_click(self, x, y, button=1):
        """Move and click in one call, without the settling pauses of click()."""
        # xdotool's click waits 100 ms after itself unless told otherwise.
        self.xdotool("mousemove", str(x), str(y), "click", "--delay", "0", str(button))

    def quick_key(self, *keys):
        self.xdotool("key", "--clearmodifiers", *keys)

    def frame_extents(self, window):
        """The window manager's frame around a window: (left, right, top, bottom) pixels."""
        out = subprocess.run(["xprop", "-id", window.wid, "_NET_FRAME_EXTENTS"], env=self.env, capture_output=True,
                             text=True).stdout
        m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
        return tuple(int(v) for v in m.groups()) if m else (0, 0, 0, 0)

    def wait_for_active(self, window, timeout=5):
        self.wait(lambda: self.active_window() == window.wid, timeout, f"{window} to be the active window")


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(walks):
    """Runs walk functions (each gets a binary path), prints a summary line, exits non-zero on failure.
    KLOK_WALK_SHARD=i/n runs only every n-th walk from the i-th (counted from 1), so that a long
    file runs as n tests side by side."""
    binary = sys.argv[1] if len(sys.argv) > 1 else "build/klokkijken"
    shard = os.environ.get("KLOK_WALK_SHARD")
    if shard:
        i, n = (int(v) for v in shard.split("/"))
        walks = walks[i - 1::n]
    passed = failed = 0
    for walk in walks:
        start = time.time()
        try:
            walk(binary)
            passed += 1
            print(f"PASS {walk.__name__} ({time.time() - start:.1f}s)", flush=True)
        except Exception as e:  # a walk's failure is reported, the others still run
            failed += 1
            print(f"FAIL {walk.__name__}: {e}", flush=True)
    print(f"{passed} passed, {failed} failed")
    sys.exit(1 if failed else 0)
