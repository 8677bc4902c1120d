# SPDX-License-Identifier: GPL-3.0-or-later
"""Orca, Debian's screen reader, on a walk's desktop and session bus, with its record of what it
said (its debug log, lines "SPEECH OUTPUT: '...'") read as it grows; and, for a walk that
times what a pupil hears, the speech service Orca speaks through, with its own log of when
each text began to sound.

Run as a script, this file is the launcher of that Orca (see Orca.start)."""

import os
import re
import signal
import subprocess
import sys
import time

from desktop import start_null_sink

# Orca and pyatspi are Debian's packages: only Debian's own interpreter has them.
DEBIAN_PYTHON = "/usr/bin/python3"


# Orca's log: "12:00:00.000000 - SPEECH OUTPUT: 'text' {voice}", or "'text' voice=name{voice}"; Orca 48
# writes the voice as a dictionary with one inside ({'family': {...}}). A text with line breaks goes
# on over lines indented by 18 blanks.
SPEECH_LINE = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '")
SPEECH_END = re.compile(r"'(?: voice=\w+)?\s?\{(?:[^{}]|\{[^{}]*\})*\}$")
CONTINUED = " " * 18


def spoken(lines):
    """The utterances in these lines of Orca's log, line breaks as said, and the lines of an
    utterance not yet written to its end (to be read again with what follows)."""
    found, i = [], 0
    while i < len(lines):
        start = SPEECH_LINE.match(lines[i])
        if start:
            first, record = i, lines[i][start.end():]
            while not SPEECH_END.search(record) and i + 1 < len(lines) and lines[i + 1].startswith(CONTINUED):
                i += 1
                record += "\n" + lines[i][len(CONTINUED):]
            end = SPEECH_END.search(record)
            if not end and i + 1 == len(lines):
                return found, lines[first:]
            found.append(record[:end.start()] if end else record)
        i += 1
    return found, []


class SpeechService:
    """speech-dispatcher with Debian's espeak-ng voice, as a desktop has it, speaking into a
    PulseAudio null sink; both live in the walk's runtime folder (env's XDG_RUNTIME_DIR), where
    Orca finds them. Its log, at the level that records every text sent to the voice and every
    event the voice reports, says to the microsecond when each text began to sound."""

    # "[Sun Dec 13 21:32:41 2026 : 892384] speechd:     Command sent to output module: |<speak>..."
    STAMP = re.compile(r"^\[(\w{3} \w{3} +\d+ [\d:]{8} \d{4}) : (\d+)\] speechd:")

    def __init__(self, env, folder):
        self.folder = os.path.join(folder, "speech")
        os.makedirs(self.folder, exist_ok=True)
        self.env = dict(env)
        self.env.pop("PULSE_SERVER", None)
        self.log = os.path.join(self.folder, "speech-dispatcher.log")
        self.read_to = 0
        self.events = []  # (time, text sent to the voice) or (time, None): the voice began to sound
        self.last_sent = self.last_end = 0.0  # the last text sent, the last sound played to its end

    def start(self):
        start_null_sink(self.env)
        subprocess.run(["speech-dispatcher", "--run-daemon", "--log-level", "5", "--log-dir", self.folder,
                        "--timeout", "0"], env=self.env, check=True, capture_output=True)
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        deadline = time.time() + 20
        while not os.path.exists(socket):
            if time.time() > deadline:
                raise AssertionError("speech-dispatcher did not start")
            time.sleep(0.1)
        return self

    def _read(self):
        """The texts sent to the voice and its reports that it began, from what the log gained.
        A text goes to the voice as one line of SSML; the commands around it do not."""
        with open(self.log, "rb") as f:
            f.seek(self.read_to)
            data = f.read()
        whole = data.rfind(b"\n") + 1
        self.read_to += whole
        for line in data[:whole].decode(errors="replace").split("\n"):
            ended = "playback thread reporting end" in line or "playback thread detected stop" in line
            if "Command sent to output module: |<speak>" not in line and "|701 BEGIN" not in line and not ended:
                continue
            m = self.STAMP.match(line)
            if not m:
                continue
            stamp = time.mktime(time.strptime(" ".join(m.group(1).split()), "%a %b %d %H:%M:%S %Y"))
            stamp += int(m.group(2)) / 1e6
            if ended:
                self.last_end = stamp
                continue
            text = line.split("Command sent to output module:", 1)[1] if "<speak>" in line else None
            if text is not None:
                self.last_sent = stamp
            self.events.append((stamp, text))

    def wait_quiet(self, timeout=10.0, hold=0.5):
        """Waits until the last text sent to the voice has been played to its end and nothing new
        has come for `hold` seconds (the next text of a queue takes a moment to go to the voice),
        as a pupil who listens does before the next key."""
        deadline, quiet_since = time.time() + timeout, None
        while time.time() < deadline:
            self._read()
            if self.last_end < self.last_sent:
                quiet_since = None
            elif quiet_since is None:
                quiet_since = time.time()
            elif time.time() - quiet_since >= hold:
                return
            time.sleep(0.1)

    def began(self, since, first_words):
        """When a text that begins with these words (case and punctuation aside), sent to the voice
        after `since`, was sent and when it began to sound (the voice's report that it began), or
        None. It may wait behind a text still sounding, so the two moments can lie apart."""
        def plain(text):
            return " ".join(re.sub(r"[^\w]+", " ", re.sub(r"<[^>]*>", " ", text).lower()).split())
        self._read()
        wanted, sent = plain(first_words), None
        for stamp, text in self.events:
            if stamp < since:
                continue
            if text is not None:
                sent = stamp if plain(text).startswith(wanted) else None
            elif sent is not None:
                return sent, stamp
        return None

    def sent_between(self, since, until):
        """The texts sent to the voice in this stretch of time, tags left out."""
        self._read()
        return [" ".join(re.sub(r"<[^>]*>", " ", text.split("|")[1]).split())
                for stamp, text in self.events if text is not None and since <= stamp < until]

    def stop(self):
        pidfile = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid", "speech-dispatcher.pid")
        try:
            os.kill(int(open(pidfile).read().strip()), signal.SIGTERM)
        except (OSError, ValueError):
            pass
        subprocess.run(["pulseaudio", "-k"], env=self.env, capture_output=True)


class Orca:
    """Orca on the given display and bus, with settings, home and log of its own; every utterance
    is in the log. Speech goes nowhere (Orca starts no speech service of its own) unless a
    SpeechService runs in the walk's runtime folder."""

    def __init__(self, env, folder):
        self.folder = folder
        self.log = os.path.join(folder, "orca-debug.out")
        home = os.path.join(folder, "orca-home")
        os.makedirs(home, exist_ok=True)
        self.env = dict(env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        GSETTINGS_BACKEND="memory", SPEECHD_CMD="/bin/false", PYTHONUNBUFFERED="1")
        for key in ("PYTHONPATH", "PYTHONHOME", "VIRTUAL_ENV"):
            self.env.pop(key, None)
        self.proc = None
        self.said = []
        self.read_to = 0  # bytes of the log read so far
        self.unfinished = []

    def start(self, timeout=60):
        self.proc = subprocess.Popen([DEBIAN_PYTHON, "-u", os.path.abspath(__file__), self.log,
                                      "--user-prefs", os.path.join(self.folder, "orca-prefs")],
                                     env=self.env, stdout=subprocess.DEVNULL,
                                     stderr=open(os.path.join(self.folder, "orca-stderr.out"), "w"))
        deadline = time.time() + timeout
        # Orca's first words ("Screen reader on.") come once it listens to the bus.
        while not self.speech():
            if self.proc.poll() is not None or time.time() > deadline:
                raise AssertionError(f"Orca did not start (status {self.proc.poll()}):\n" + self.text()[-2000:]
                                     + open(os.path.join(self.folder, "orca-stderr.out")).read()[-2000:])
            time.sleep(0.2)
        return self

    def text(self):
        try:
            with open(self.log, errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def speech(self):
        """Everything Orca said so far, one utterance each, line breaks as said. The log grows by
        megabytes: only what is new is read."""
        try:
            with open(self.log, "rb") as f:
                f.seek(self.read_to)
                data = f.read()
        except FileNotFoundError:
            return []
        whole = data.rfind(b"\n") + 1
        self.read_to += whole
        lines = self.unfinished + data[:whole].decode(errors="replace").split("\n")[:-1]
        found, self.unfinished = spoken(lines)
        self.said += found
        return list(self.said)

    def settle(self, quiet=0.6, timeout=5.0):
        """Waits until Orca has handled what came (its log stops growing for a while), or the timeout."""
        size, since, deadline = -1, time.time(), time.time() + timeout
        while time.time() < deadline:
            now = os.path.getsize(self.log)
            if now != size:
                size, since = now, time.time()
            elif time.time() - since >= quiet:
                return
            time.sleep(0.1)

    def errors(self):
        """The lines of Orca's log that tell of something it could not present."""
        return [line for line in self.text().splitlines() if "bad content sent to speak()" in line]

    def stop(self):
        # Orca does not end on SIGTERM while its registry loop runs.
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait(10)


def launch(log, args):
    """Orca's own launcher with three changes for a test: its log is written line by line, the
    log records everything, and it neither takes the name "orca" nor looks for other Orcas of
    this user (those are other sessions' on other buses, and must not refuse this one or be
    refused by it)."""
    from importlib.machinery import SourceFileLoader
    from importlib.util import module_from_spec, spec_from_loader
    loader = SourceFileLoader("orca_launcher", "/usr/bin/orca")
    launcher = module_from_spec(spec_from_loader("orca_launcher", loader))
    loader.exec_module(launcher)
    launcher.otherOrcas = lambda: []
    launcher.setProcessName = lambda name: False
    from orca import debug
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log, "w", buffering=1)
    sys.argv = ["orca", *args]
    sys.exit(launcher.main())


if __name__ == "__main__":
    launch(sys.argv[1], sys.argv[2:])
