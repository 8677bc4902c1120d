# SPDX-License-Identifier: GPL-3.0-or-later
"""A Wayland desktop for end-to-end walks: weston with its desktop shell, the program on it
natively or through XWayland, and screenshots from the compositor itself (weston-screenshooter).

Two ways to run weston:
- headless: no input at all; enough to look at what the program shows.
- nested: weston's X11 backend inside its own Xvfb, so xdotool on that Xvfb is real pointer and
  keyboard input that weston hands to its clients, exactly as from a mouse: the compositor alone
  decides which window a click lands on and which one it raises.

Wayland tells no client where its windows are, so the walks find a screen in the screenshot:
by its client size inside the frame Qt draws around it on Wayland."""

import glob
import math
import os
import re
import shutil
import subprocess
import tempfile
import time

from desktop import Failure, Session, Shot, Window, own_home, start_xvfb, where_it_waits

# Qt's own window frame on Wayland (the default decoration): the title bar and the border, in
# logical pixels, and the colour of both.
TITLE_BAR = 30
BORDER = 3
FRAME = (239, 239, 239)


class Weston(Session):
    def __init__(self, binary, nested=False, size=(1280, 800), xwayland=False, env=None, shots=None):
        self.binary = binary
        self.nested = nested
        self.size = size
        self.xwayland = xwayland
        self.extra_env = env or {}
        self.shots = shots or os.environ.get("KLOK_SHOT_DIR")
        self.scale = float(self.extra_env.get("QT_SCALE_FACTOR", 1))
        self.procs = []
        self.app = None
        self.app_log = None
        self.tmp = tempfile.mkdtemp(prefix="klok-wl-")
        self.runtime = os.path.join(self.tmp, "run")
        os.mkdir(self.runtime, 0o700)
        self.host_display = None  # the Xvfb weston runs in, when nested
        self.xdisplay = None      # XWayland's display
        self.socket = "klok-wayland"
        # What the screenshots did: a window "not seen" may be a screenshot never taken.
        self.shots_taken = self.shots_failed = 0
        self.slowest_shot = 0.0
        self.shot_error = ""

    # ---- lifecycle

    def start(self):
        base = own_home(dict(os.environ, XDG_RUNTIME_DIR=self.runtime), self.tmp)
        for key in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"):
            base.pop(key, None)
        args = ["weston", "--use-pixman", f"--width={self.size[0]}", f"--height={self.size[1]}",
                f"--socket={self.socket}", "--debug", "--idle-time=0", f"--log={self.tmp}/weston.log"]
        if self.nested:
            self.host_display = start_xvfb(self.size, self.procs, self.tmp)
            args.append("--backend=x11-backend.so")
            base["DISPLAY"] = self.host_display
        else:
            args.append("--backend=headless-backend.so")
        if self.xwayland:
            args.append("--xwayland")
            # Weston binds XWayland's socket there but does not make the folder; on a fresh
            # machine no X server has made it yet.
            if not os.path.isdir("/tmp/.X11-unix"):
                os.makedirs("/tmp/.X11-unix", exist_ok=True)
                os.chmod("/tmp/.X11-unix", 0o1777)
        weston = subprocess.Popen(args, env=base, cwd=self.tmp, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(weston)
        self.env = dict(base, WAYLAND_DISPLAY=self.socket)
        self.env.pop("DISPLAY", None)
        # The desktop shell draws the panel last; once it is up, the compositor takes clients.
        self.wait(lambda: "weston-desktop-shell" in self.log(), 20, "weston's desktop shell")
        if self.xwayland:
            self.wait(lambda: re.search(r"xserver listening on display (:\d+)", self.log()), 20, "XWayland")
            self.xdisplay = re.search(r"xserver listening on display (:\d+)", self.log()).group(1)
        self.wait(lambda: self.shot_or_none() is not None, 20, "a first screenshot")
        if self.nested:
            self.sync_pointer()

    def sync_pointer(self):
        """weston's X11 backend moves its pointer by the difference between X pointer events, and
        it may lose the first one (then every click lands off by that much: on the panel's
        terminal launcher, say). Pushing the pointer into two opposite corners clamps weston's
        pointer onto the X pointer whatever the offset; it is left in the corner clicks park in."""
        for x, y in ((0, 0), (self.size[0] - 1, self.size[1] - 1)) * 2:
            self.xdotool("mousemove", str(x), str(y))
            time.sleep(0.05)

    def log(self):
        try:
            with open(os.path.join(self.tmp, "weston.log")) as f:
                return f.read()
        except OSError:
            return ""

    def start_app(self, through_xwayland=False, args=()):
        """Natively on Wayland (only WAYLAND_DISPLAY is set), or in a Wayland session with XWayland
        (both are set, as on GNOME and KDE) where the program chooses for itself."""
        env = dict(self.env, **self.extra_env)
        if through_xwayland:
            env["DISPLAY"] = self.xdisplay
        self.app_env = env
        self.app_log = open(os.path.join(self.tmp, "app.log"), "w+")
        self.app = subprocess.Popen([self.binary, *args], env=env, stdout=self.app_log, stderr=subprocess.STDOUT)
        return self.app

    def wait(self, condition, timeout, what):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if condition():
                return
            if self.app and self.app.poll() is not None and "end" not in what:
                raise Failure(f"the program ended (status {self.app.returncode}) while waiting for {what}\n"
                              + self.app_output()[-3000:])
            if self.procs and self.procs[-1].poll() is not None:
                raise Failure(f"weston ended while waiting for {what}\n" + self.log()[-2000:])
            time.sleep(0.1)
        raise Failure(f"timed out waiting for {what}" + self.stuck())

    def stuck(self):
        """Who waits for whom when nothing shows: the program, weston, and the screenshots."""
        parts = [f"screenshots: {self.shots_taken} taken, {self.shots_failed} failed"
                 f" (slowest {self.slowest_shot:.1f} s){'; last error: ' + self.shot_error if self.shot_error else ''}"]
        if self.app and self.app.poll() is None:
            parts.append(where_it_waits(self.app.pid, "the program"))
        if self.procs and self.procs[-1].poll() is None:
            parts.append(where_it_waits(self.procs[-1].pid, "weston"))
        parts.append("weston's log ends: " + self.log()[-1500:])
        parts.append("the program wrote: " + self.app_output()[-1500:])
        return "\n" + "\n".join(parts)

    # ---- looking

    def shot_or_none(self):
        folder = tempfile.mkdtemp(dir=self.tmp)
        began = time.monotonic()
        try:
            res = subprocess.run(["weston-screenshooter"], env=self.env, cwd=folder, capture_output=True, timeout=20)
            pngs = glob.glob(os.path.join(folder, "*.png"))
            if res.returncode != 0 or not pngs:
                self.shots_failed += 1
                self.shot_error = f"status {res.returncode}: {res.stderr.decode(errors='replace').strip()[-300:]}"
                return None
            self.shots_taken += 1
            return subprocess.run(["convert", pngs[0], "-depth", "8", "ppm:-"], capture_output=True).stdout
        except subprocess.TimeoutExpired:
            self.shots_failed += 1
            self.shot_error = "weston-screenshooter took over 20 s"
            return None
        finally:
            self.slowest_shot = max(self.slowest_shot, time.monotonic() - began)
            shutil.rmtree(folder, ignore_errors=True)

    def shot(self, name=None):
        """The compositor's own screenshot of the whole output."""
        ppm = self.shot_or_none()
        if ppm is None:
            raise Failure("weston-screenshooter took no screenshot: " + self.shot_error)
        if self.shots and name:
            os.makedirs(self.shots, exist_ok=True)
            subprocess.run(["convert", "ppm:-", os.path.join(self.shots, name + ".png")], input=ppm)
        return Shot(ppm)

    def find(self, shot, client_size):
        """Screens of this client size (logical pixels) in the screenshot, found by the frame Qt
        draws around a window on Wayland: a title bar and a border of one colour, a client area of
        exactly this size inside. Returns Windows at their client areas (device pixels)."""
        found = []
        # Qt rounds a scaled size either way; its frame is drawn in device pixels, unscaled.
        s = self.scale
        for w in sorted({math.floor(client_size[0] * s), math.ceil(client_size[0] * s)}):
            for h in sorted({math.floor(client_size[1] * s), math.ceil(client_size[1] * s)}):
                found += self._find(shot, client_size, w, h, BORDER, TITLE_BAR)
        return found

    def _find(self, shot, client_size, w, h, border, title):
        s = self.scale
        run = bytes(FRAME) * w
        found = []
        # The frame's corners are rounded and smoothed; its straight parts are sought: the bottom
        # border under the client area, the side borders beside it, the title bar above it.
        for yb in range(title + h, shot.height):
            row = shot.data[yb * shot.width * 3:(yb + 1) * shot.width * 3]
            i = row.find(run)
            while i >= 0 and i % 3:
                i = row.find(run, i + 1)
            if i < 0:
                continue
            mid = yb - h // 2
            for x in range(i // 3 - border - 2, i // 3 + border + 3):
                if not (shot.pixel(x - 1, mid) == FRAME and shot.pixel(x, mid) != FRAME
                        and shot.pixel(x - border, mid) == FRAME):
                    continue
                if not (shot.pixel(x + w, mid) == FRAME and shot.pixel(x + w + border - 1, mid) == FRAME
                        and shot.pixel(x + w - 1, mid) != FRAME):
                    continue
                if row[x * 3:(x + w) * 3] != run or shot.pixel(x + w // 2, yb - 1) == FRAME:
                    continue
                top = yb - h
                if not all(shot.pixel(x + w // 4, top - t) == FRAME for t in (1, title - 2)):
                    continue
                win = Window(None, x, top, w, h, f"client {client_size[0]}x{client_size[1]}")
                win.scale = s
                win.frame = (x - border, top - title, w + 2 * border, h + title + border)
                found.append(win)
        return found

    @staticmethod
    def find_top_row(shot, colour, width, scale=1):
        """The top left of an area whose first row is exactly `width` pixels of one colour (a screen
        whose own frame is not Qt's, as through XWayland, where weston's window manager frames it)."""
        run = bytes(colour) * width
        for y in range(shot.height):
            row = shot.data[y * shot.width * 3:(y + 1) * shot.width * 3]
            i = row.find(run)
            while i >= 0:
                x = i // 3
                if (i % 3 == 0 and shot.pixel(x - 1, y) != colour and shot.pixel(x + width, y) != colour
                        and shot.pixel(x + width // 2, y - 1) != colour):
                    win = Window(None, x, y, width, 0, "")
                    win.scale = scale
                    return win
                i = row.find(run, i + 1)
        return None

    def screen(self, client_size, timeout=10, name=None):
        """Waits until exactly one window of this client size shows, and returns it."""
        state = {}

        def one():
            # A screenshot that fails is taken again, as long as the wait lasts: the report says so.
            ppm = self.shot_or_none()
            if ppm is None:
                return False
            shot = Shot(ppm)
            state["found"] = self.find(shot, client_size)
            state["shot"] = shot
            return len(state["found"]) == 1

        try:
            self.wait(one, timeout, f"one window of {client_size} on screen")
        except Failure as e:
            if self.shots and "shot" in state:
                self.shot(f"wayland-failure-{client_size[0]}x{client_size[1]}")
            raise Failure(f"not one window of {client_size} on screen, but {len(state.get('found', []))}: {e}"
                          + (f"\nthe last screenshot: {self.describe(state['shot'])}" if "shot" in state else ""))
        if name and self.shots:
            self.shot(name)
        return state["found"][0]

    @staticmethod
    def describe(shot):
        """A screenshot in words, for a report without pictures: its commonest colours by share,
        and the rows that hold a run of Qt's frame colour."""
        counts = {}
        step = 7  # every 7th pixel is plenty to tell a backdrop over everything from an empty desktop
        data = shot.data
        for i in range(0, shot.width * shot.height, step):
            px = tuple(data[i * 3:i * 3 + 3])
            counts[px] = counts.get(px, 0) + 1
        total = sum(counts.values())
        common = sorted(counts.items(), key=lambda kv: -kv[1])[:5]
        framed = [y for y in range(shot.height) if bytes(FRAME) * 40 in data[y * shot.width * 3:(y + 1) * shot.width * 3]]
        rows = f"rows {framed[0]}-{framed[-1]} ({len(framed)})" if framed else "none"
        return (", ".join(f"{c} {100 * n / total:.0f}%" for c, n in common)
                + f"; Qt's frame colour in {rows}")

    # ---- acting (nested weston only: real input through the compositor)

    def xdotool(self, *args):
        if not self.nested:
            raise Failure("input needs the nested weston")
        res = subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=self.host_display), capture_output=True,
                             text=True)
        if res.returncode != 0:
            raise Failure(f"xdotool {' '.join(args)} failed: {res.stderr.strip()}")
        return res.stdout

    def click(self, x, y, button=1):
        self.xdotool("mousemove", str(x), str(y))
        time.sleep(0.08)
        self.xdotool("click", str(button))
        # The pointer is parked in the corner, so it never hides a frame from the screenshots.
        self.xdotool("mousemove", str(self.size[0] - 1), str(self.size[1] - 1))
        time.sleep(0.2)

    def key(self, *keys):
        self.xdotool("key", "--clearmodifiers", *keys)
        time.sleep(0.2)

    # ---- XWayland: the X11 tools on XWayland's display

    def x_property(self, wid, name):
        """xprop's line for one property of an X11 window on XWayland."""
        return subprocess.run(["xprop", "-id", wid, name], env=dict(os.environ, DISPLAY=self.xdisplay),
                              capture_output=True, text=True).stdout

    def x_windows(self):
        """The program's visible X11 windows on XWayland."""
        env = dict(os.environ, DISPLAY=self.xdisplay)
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.app.pid)], env=env,
                             capture_output=True, text=True).stdout
        result = []
        for wid in out.split():
            info = subprocess.run(["xwininfo", "-id", wid], env=env, capture_output=True, text=True).stdout
            fields = dict(re.findall(r"^\s*(Absolute upper-left X|Absolute upper-left Y|Width|Height|Map State):\s*(\S+)",
                                     info, re.M))
            if len(fields) < 5 or fields["Map State"] != "IsViewable":
                continue
            w, h = int(fields["Width"]), int(fields["Height"])
            if w > 1 and h > 1:
                result.append(Window(wid, int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]), w,
                                     h, ""))
        return result
