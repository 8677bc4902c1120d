# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed klokkijken: cmake --install into a staging directory, the layout a
distribution expects, the menu entry and metainfo through their validators, the icon at every
size, and the installed program itself: its command line without a display, started offscreen,
and its windows on an X server carrying the class the menu entry names."""

import argparse
import configparser
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from desktop import Desktop, Failure, check  # noqa: E402

APP_ID = "org.example.brimvola.klokkijken"
VERDER_ID = APP_ID + ".verder"  # the second part's menu entry
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


class Staging:
    def __init__(self, args):
        self.args = args
        self.root = tempfile.mkdtemp(prefix="klok-install-")
        env = dict(os.environ, DESTDIR=self.root)
        res = subprocess.run(["cmake", "--install", args.build], env=env, capture_output=True, text=True)
        check(res.returncode == 0, f"cmake --install failed:\n{res.stdout}{res.stderr}")
        prefix = self.root + args.prefix
        self.binary = os.path.join(prefix, args.gamesdir, "klokkijken")
        self.data = os.path.join(prefix, args.datadir)
        self.desktop = os.path.join(self.data, "applications", APP_ID + ".desktop")
        self.verder = os.path.join(self.data, "applications", VERDER_ID + ".desktop")
        self.metainfo = os.path.join(self.data, "metainfo", APP_ID + ".metainfo.xml")
        self.man = os.path.join(prefix, args.mandir, "man6", "klokkijken.6")
        # The voice engine, loaded only with --voorlezen, in the program's own library folder.
        self.voice = os.path.join(prefix, args.libdir, "klokkijken", "klokkijken-voice.so")
        self.icons = {size: os.path.join(self.data, "icons", "hicolor", f"{size}x{size}", "apps", APP_ID + ".png")
                      for size in ICON_SIZES}
        self.svg = os.path.join(self.data, "icons", "hicolor", "scalable", "apps", APP_ID + ".svg")

    def installed(self):
        found = set()
        for top, _, files in os.walk(self.root):
            found.update(os.path.join(top, f) for f in files)
        return found

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)


def run_installed(binary, *args, env=None):
    # Without any display: the command line must answer before anything needs one.
    clean = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    clean.update(env or {})
    return subprocess.run([binary, *args], env=clean, capture_output=True, text=True, timeout=60)


def desktop_entry(path):
    parser = configparser.RawConfigParser(interpolation=None, strict=True, delimiters=("=",))
    parser.optionxform = str  # keys are case-sensitive
    parser.read(path, encoding="utf-8")
    return parser


# ---- the checks, each on the one staging tree

def layout(s):
    """Exactly the expected files, the program executable."""
    expected = {s.binary, s.voice, s.desktop, s.verder, s.metainfo, s.man, s.svg, *s.icons.values()}
    found = s.installed()
    check(not expected - found, f"not installed: {sorted(expected - found)}")
    check(not found - expected, f"installed but not expected: {sorted(found - expected)}")
    check(os.access(s.binary, os.X_OK), f"{s.binary} is not executable")


def validators(s):
    """desktop-file-validate and appstreamcli: no error and no warning (hints are only shown)."""
    for entry in (s.desktop, s.verder):
        res = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        out = res.stdout + res.stderr
        check(res.returncode == 0 and not re.search(r"\b(error|warning):", out), f"desktop-file-validate:\n{out}")
        if out.strip():
            print(out.strip())
    res = subprocess.run(["appstreamcli", "validate", "--no-net", "--explain", s.metainfo], capture_output=True,
                         text=True)
    out = res.stdout + res.stderr
    check(res.returncode == 0 and not re.search(r"^\s*[EW]: ", out, re.M), f"appstreamcli validate:\n{out}")
    print(out.strip().splitlines()[-1] if out.strip() else "appstreamcli: no output")


def entry_and_metainfo_agree(s):
    """The menu entry, the metainfo, the icon, the manual page and the package name one program,
    one id and one version."""
    d = desktop_entry(s.desktop)["Desktop Entry"]
    check(d["Exec"].split()[0] == os.path.basename(s.binary), f"Exec={d['Exec']} is not the installed program")
    check(d["Icon"] == APP_ID, f"Icon={d['Icon']}")
    check(d["Categories"] == "Education;Game;KidsGame;", f"Categories={d['Categories']}")
    for key in ("Comment", "Comment[nl]", "Keywords", "StartupWMClass"):
        check(d.get(key), f"the menu entry has no {key}")
    voice = desktop_entry(s.desktop)["Desktop Action voorlezen"]
    check(voice["Exec"] == "klokkijken --voorlezen", f"the reading-aloud action runs {voice['Exec']}")
    board = desktop_entry(s.desktop)["Desktop Action bord"]
    check((board["Name"], board["Name[nl]"], board["Exec"]) == ("On the class board", "Op het digibord", "klokkijken --bord"),
          f"the class board's action: {board}")

    # The second part's entry: the same program, icon, categories and window class, started with
    # --verder, and its own reading-aloud action.
    v = desktop_entry(s.verder)["Desktop Entry"]
    check(v["Name"] == "Klokkijken verder", f"the second entry is named {v['Name']}")
    check(v["Exec"] == "klokkijken --verder", f"the second entry runs {v['Exec']}")
    for key in ("Icon", "Categories", "StartupWMClass", "Type", "Terminal"):
        check(v.get(key) == d.get(key), f"the second entry's {key}={v.get(key)} is not the first's {d.get(key)}")
    for key in ("Comment", "Comment[nl]"):
        check(d.get(key) and v.get(key) and v[key] != d[key], f"the second entry's {key} is missing or the first's")
    check(v.get("Actions") == d.get("Actions") == "voorlezen;bord;", f"Actions={v.get('Actions')} against {d.get('Actions')}")
    voice = desktop_entry(s.verder)["Desktop Action voorlezen"]
    check(voice["Exec"] == "klokkijken --verder --voorlezen", f"the second reading-aloud action runs {voice['Exec']}")
    board = desktop_entry(s.verder)["Desktop Action bord"]
    check((board["Name"], board["Name[nl]"], board["Exec"])
          == ("On the class board", "Op het digibord", "klokkijken --verder --bord"),
          f"the second class board's action: {board}")

    m = ET.parse(s.metainfo).getroot()
    check(m.get("type") == "desktop-application", "metainfo is not a desktop-application")
    check(m.findtext("id") == APP_ID, f"metainfo id {m.findtext('id')}")
    launchables = [(e.get("type"), e.text) for e in m.findall("launchable")]
    check(launchables == [("desktop-id", os.path.basename(s.desktop)), ("desktop-id", os.path.basename(s.verder))],
          f"launchables {launchables}")
    check(m.findtext("provides/binary") == os.path.basename(s.binary), "provides/binary")
    releases = [r.get("version") for r in m.findall("releases/release")]
    check(s.args.version in releases, f"no metainfo release for {s.args.version} (releases: {releases})")
    with open(os.path.join(s.args.source, "debian", "changelog"), encoding="utf-8") as f:
        top = re.match(r"klokkijken \(([^)]+)\)", f.readline())
    check(top and top.group(1) == s.args.version, f"debian/changelog's version is not {s.args.version}")
    with open(s.man, encoding="utf-8") as f:
        th = next(line for line in f if line.startswith(".TH"))
    check(re.match(rf'\.TH KLOKKIJKEN 6 \S+ "klokkijken {re.escape(s.args.version)}"', th), f"man page: {th}")


def png_alpha(path):
    """Width, height and the alpha bytes of an 8-bit RGBA PNG (the only kind the icon tool writes)."""
    with open(path, "rb") as f:
        data = f.read()
    check(data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    check(depth == 8 and colour == 6 and interlace == 0, f"{path}: not 8-bit RGBA (depth {depth}, colour {colour})")
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b, c = prev[i], prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line[3::4])
        prev = line
    return width, height, b"".join(rows)


def icons(s):
    """Every size present, that size, with alpha, and a drawing on it: neither empty nor a full
    square (the clock is round)."""
    for size, path in s.icons.items():
        width, height, alpha = png_alpha(path)
        check((width, height) == (size, size), f"{size} px icon is {width}x{height}")
        cover = sum(alpha) / (255 * len(alpha))
        check(0.4 < cover < 0.9, f"{size} px icon covers {cover:.2f} of its square")
    svg = ET.parse(s.svg).getroot()
    check(svg.get("viewBox") == "0 0 256 256", f"scalable icon viewBox {svg.get('viewBox')}")


def command_line(s):
    """--help, --version, an unknown option and a stray argument, with no display at all."""
    res = run_installed(s.binary, "--help")
    check(res.returncode == 0 and res.stdout.startswith("Usage: klokkijken [options]\n") and "--version" in res.stdout
          and not res.stderr,
          f"--help: status {res.returncode}, stderr {res.stderr!r}")
    res = run_installed(s.binary, "--verder", "--help")
    check(res.returncode == 0 and res.stdout.startswith("Usage: klokkijken [options]\n")
          and all(o in res.stdout for o in ("--verder", "--vlaams", "--nederlands")) and not res.stderr,
          f"--verder --help: status {res.returncode}, stderr {res.stderr!r}")
    res = run_installed(s.binary, "--version")
    check(res.returncode == 0 and res.stdout == f"klokkijken {s.args.version}\n" and not res.stderr,
          f"--version: status {res.returncode}, {res.stdout!r} {res.stderr!r}")
    for args, word in ((["--bogus"], "bogus"), (["later"], "later"), (["--vlaams"], "--verder"),
                       (["--verder", "--vlaams", "--nederlands"], "--nederlands")):
        res = run_installed(s.binary, *args)
        check(res.returncode == 2 and not res.stdout and res.stderr.count("\n") == 1 and word in res.stderr,
              f"{args}: status {res.returncode}, stdout {res.stdout!r}, stderr {res.stderr!r}")
    # With no desktop at all, the hint shows the installed program, not the build tree's.
    res = run_installed(s.binary)
    check(res.returncode == 1 and not res.stdout and f"xvfb-run -a {s.binary}\n" in res.stderr
          and "./build/" not in res.stderr,
          f"no display: status {res.returncode}, stdout {res.stdout!r}, stderr {res.stderr!r}")
    # A display that does not answer: one line and status 1, never Qt's abort. No X server runs at
    # :4242 (the walks' Xvfbs take the lowest free numbers); Qt's own -display names it as well.
    runtime = tempfile.mkdtemp(prefix="klok-runtime-")
    try:
        for args, env, words in (
                ([], {"DISPLAY": ":4242"}, ['the X display ":4242" does not answer']),
                (["-display", ":4242"], {}, ['the X display ":4242" does not answer']),
                ([], {"DISPLAY": ":4242", "WAYLAND_DISPLAY": "klok-gone", "XDG_RUNTIME_DIR": runtime},
                 ['":4242"', '"klok-gone"'])):
            res = run_installed(s.binary, *args, env=env)
            check(res.returncode == 1 and not res.stdout and res.stderr.count("\n") == 1
                  and res.stderr.startswith("klokkijken: ") and all(w in res.stderr for w in words),
                  f"{args} {env}: status {res.returncode}, stdout {res.stdout!r}, stderr {res.stderr!r}")
    finally:
        shutil.rmtree(runtime, ignore_errors=True)


def starts_offscreen(s):
    """The installed program runs on its own, as either menu entry starts it: it stays up, says
    nothing, and draws its texts from the system's Liberation 2 files (which the package depends
    on), not from a copy."""
    for args in ([], ["--verder"]):
        start_offscreen(s, args)


def start_offscreen(s, args, platform="offscreen"):
    runtime = tempfile.mkdtemp(prefix="klok-runtime-")
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(XDG_RUNTIME_DIR=runtime)
    if platform:
        env.update(QT_QPA_PLATFORM=platform)
    with tempfile.TemporaryFile("w+") as out:
        app = subprocess.Popen([s.binary, *args], env=env, stdout=out, stderr=subprocess.STDOUT, cwd=runtime)
        try:
            time.sleep(4)
            alive = app.poll() is None
            maps = ""
            if alive:
                with open(f"/proc/{app.pid}/maps") as f:
                    maps = f.read()
        finally:
            app.terminate()
            app.wait(10)
        out.seek(0)
        text = out.read()
    shutil.rmtree(runtime, ignore_errors=True)
    check(alive, f"the installed program {args} ended by itself (status {app.returncode}):\n{text}")
    # The offscreen platform says so when asked for what only a window manager can do.
    said = [line for line in text.splitlines() if not line.startswith("This plugin does not support")]
    check(not said, f"the installed program {args} wrote:\n{text}")
    font = os.path.join(s.args.fontdir, "LiberationSans-Regular.ttf")
    check(font in maps, f"the installed program has not mapped {font}")


def takes_qts_own_platform_option(s):
    """Qt's -platform, as every Qt program takes it, with no display in the environment."""
    start_offscreen(s, args=("-platform", "offscreen"), platform=None)


def windows_carry_the_entrys_class(s):
    """On X11 every window's WM_CLASS is the menu entry's StartupWMClass, so docks group them."""
    wm_class = desktop_entry(s.desktop)["Desktop Entry"]["StartupWMClass"]
    with Desktop(s.binary) as d:
        d.start_app()
        d.wait(lambda: len(d.windows()) >= 2, 20, "the backdrop and the entry screen")
        for w in d.windows():
            out = subprocess.run(["xprop", "-id", w.wid, "WM_CLASS"], env=d.env, capture_output=True,
                                 text=True).stdout
            classes = re.findall(r'"([^"]*)"', out)
            check(len(classes) == 2 and classes[1] == wm_class, f"{w}: {out.strip()} against StartupWMClass={wm_class}")
        d.expect_alive()
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")


def main():
    parser = argparse.ArgumentParser()
    for option in ("build", "source", "version", "prefix", "gamesdir", "datadir", "mandir", "libdir", "fontdir"):
        parser.add_argument("--" + option, required=True)
    args = parser.parse_args()
    try:
        staging = Staging(args)
    except Failure as e:
        print(f"FAIL install: {e}\n0 passed, 1 failed")
        sys.exit(1)
    passed = failed = 0
    try:
        for step in (layout, validators, entry_and_metainfo_agree, icons, command_line, starts_offscreen,
                     takes_qts_own_platform_option, windows_carry_the_entrys_class):
            try:
                step(staging)
                passed += 1
                print(f"PASS {step.__name__}", flush=True)
            except (Failure, OSError, subprocess.SubprocessError, KeyError, ValueError) as e:
                failed += 1
                print(f"FAIL {step.__name__}: {e}", flush=True)
    finally:
        staging.remove()
    print(f"{passed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
