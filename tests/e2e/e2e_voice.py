# SPDX-License-Identifier: GPL-3.0-or-later
"""klokkijken --voorlezen with the real engine: speech-dispatcher and espeak-ng speaking into a
PulseAudio null sink in a private runtime directory; the walk records the sink's monitor and
checks that sound follows Start, a pointer resting on an answer button and the answer, each
about as long as its sentence. Without the option nothing of the speech engine is loaded and
nothing is heard; without a speech service, or with one that has no voice to offer, the game
plays through silent, with one line on stderr."""

import array
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time

from desktop import Desktop, Failure, check, run, start_null_sink
from screens import *

RATE = 16000
CHUNK = RATE // 20          # 50 ms of 16-bit mono samples
LOUD = 300                  # RMS of a chunk that carries speech (silence is 0 on a null sink)
GAP = 0.7                   # a quiet this long ends an utterance; commas and full stops pause less
# Sound this long after its cause has hung. How soon it comes (well under a second) follows the
# machine's load: bench/run.sh voice compares it with its goal.
HANG = 5.0


class Sound:
    """A PulseAudio server with one null sink, in a runtime directory of its own, and a
    recorder of that sink that stamps every 50 ms of sound with the moment it arrived."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="klok-voice-")
        os.chmod(self.dir, 0o700)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.dir, HOME=self.dir)
        self.env.pop("PULSE_SERVER", None)
        self.recorder = None
        self.levels = []  # (arrival time, RMS)

    def __enter__(self):
        start_null_sink(self.env)
        self.recorder = subprocess.Popen(["parecord", "-d", "klok.monitor", "--raw", "--format=s16le",
                                          f"--rate={RATE}", "--channels=1", "--latency-msec=20"],
                                         env=self.env, stdout=subprocess.PIPE)
        threading.Thread(target=self._listen, daemon=True).start()
        return self

    def _listen(self):
        while True:
            data = self.recorder.stdout.read(CHUNK * 2)
            if not data:
                return
            samples = array.array("h", data)
            rms = (sum(s * s for s in samples) / max(1, len(samples))) ** 0.5
            self.levels.append((time.time(), rms))

    def __exit__(self, *exc):
        if self.recorder:
            self.recorder.terminate()
            self.recorder.wait(5)
        # The speech service the game started in this runtime directory, by its own pid file.
        pidfile = os.path.join(self.dir, "speech-dispatcher", "pid", "speech-dispatcher.pid")
        if os.path.exists(pidfile):
            try:
                pid = int(open(pidfile).read().strip())
                os.kill(pid, 15)
                for _ in range(50):
                    os.kill(pid, 0)
                    time.sleep(0.1)
            except (ValueError, ProcessLookupError):
                pass
        subprocess.run(["pulseaudio", "-k"], env=self.env, capture_output=True)
        shutil.rmtree(self.dir, ignore_errors=True)
        return False

    # ---- what was heard

    def utterances(self, since):
        """(onset, length) of each stretch of sound after `since`, in seconds of the wall clock."""
        found, start, last = [], None, None
        for t, rms in list(self.levels):
            if t < since:
                continue
            if rms >= LOUD:
                if start is None:
                    start = t
                elif t - last > GAP:
                    found.append((start, last - start + 0.05))
                    start = t
                last = t
        if start is not None:
            found.append((start, last - start + 0.05))
        return found

    def quiet_for(self, seconds, timeout=20):
        """Waits until nothing has been heard for `seconds`."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            recent = [rms for t, rms in list(self.levels) if t > time.time() - seconds]
            if recent and max(recent) < LOUD and len(recent) >= seconds * 20 * 0.8:
                return
            time.sleep(0.1)
        raise Failure(f"the sink did not fall quiet for {seconds} s")

    def heard_after(self, since, within, settle=GAP + 0.5, timeout=20):
        """The first utterance that begins after `since` (and within `within` s), once it has ended."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            found = self.utterances(since)
            if found and time.time() - (found[0][0] + found[0][1]) > settle:
                onset, length = found[0]
                check(onset - since <= within, f"sound came {onset - since:.2f} s after the action, more than {within} s")
                return onset - since, length
            time.sleep(0.1)
        raise Failure(f"no sound within {timeout} s of the action")

    def silent_after(self, since, seconds):
        time.sleep(max(0.0, since + seconds - time.time()))
        found = self.utterances(since)
        check(not found, f"sound where there should be none: {found}")


def words(text):
    return len(text.split())


def plausible(length, text, what):
    # espeak-ng at its default rate says a Dutch word in about 0.3 to 0.45 s, pauses included.
    low, high = 0.15 * words(text), 0.9 * words(text) + 0.5
    check(low <= length <= high, f"{what}: {length:.2f} s of sound for {words(text)} words ({text!r}); "
                                 f"expected {low:.1f} to {high:.1f} s")
    print(f"  {what}: {length:.2f} s for {words(text)} words", flush=True)


def maps(pid):
    with open(f"/proc/{pid}/maps") as f:
        return f.read()


SPEECH_LIBRARIES = ("klokkijken-voice.so", "libQt6TextToSpeech", "libspeechd", "libqtexttospeech_speechd")


# libspeechd reads a reply with strstr over the rest of it; AddressSanitizer's check of each
# call measures that rest again, which makes a long reply (espeak-ng's thousands of voices)
# take minutes instead of seconds in the test build.
SANITIZED_SPEECH = {"ASAN_OPTIONS": ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "intercept_strstr=0"]))}


def voice_env(sound):
    return dict(SANITIZED_SPEECH, XDG_RUNTIME_DIR=sound.dir)


def open_uur(d):
    d.window(size=ENTRY_SIZE)
    time.sleep(0.5)
    d.key("Return")
    menu = d.window(MENU)
    d.click(*menu.at(*COMMAND2))
    return d.window(UUR)


def voice_follows_start_and_answer(binary):
    with Sound() as sound, Desktop(binary, env=voice_env(sound)) as d:
        launched = time.time()
        d.start_app(["--voorlezen"])
        d.window(size=ENTRY_SIZE)
        # The entry button holds the focus and is read: the first sound of the program, once
        # the speech service has started (it lists espeak-ng's thousands of voices as it starts:
        # seconds on a loaded machine, and more under the sanitizers).
        onset, length = sound.heard_after(launched, within=90, timeout=100)
        print(f"  first sound {onset:.1f} s after the launch", flush=True)
        plausible(length, "Klik hier en start !", "entry button")
        loaded = maps(d.app.pid)
        for library in ("klokkijken-voice.so", "libspeechd"):
            check(library in loaded, f"{library} not loaded with --voorlezen")
        w = open_uur(d)
        sound.quiet_for(1.0)

        start = time.time()
        d.click(*w.at(*START))
        onset, length = sound.heard_after(start, within=HANG)
        plausible(length, "de blauwe uurwijzer, staat juist op ...", "question after Start")
        sound.quiet_for(0.5)

        hour = read_hour(d.shot("voice-question"), w, "fullHour_frmuur")[1]
        button = w.at(*answer_button(UUR, hour))
        moved = time.time()
        d.xdotool("mousemove", str(button[0]), str(button[1]))
        onset, length = sound.heard_after(moved, within=HANG)
        check(onset >= 0.35, f"the answer button was read {onset:.2f} s after the pointer came, before it rested")
        plausible(length, f"{hour} uur", "answer button after a rest")
        sound.quiet_for(0.5)

        answered = time.time()
        d.xdotool("click", "1")
        onset, length = sound.heard_after(answered, within=HANG)
        verdict = f"het is juist {hour} uur. de rode minuutwijzer, staat juist op 12. {hour} uur"
        plausible(length, verdict, "verdict after a right answer")
        d.shot("voice-verdict")
        d.expect_alive()
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")
        check("klokkijken:" not in d.app_output(), f"the voice complained: {d.app_output()[-500:]}")


def click_and_step_aside(d, w, twips):
    """A click, and the pointer away at once, so no button that comes up under it is read on rest."""
    x, y = w.at(*twips)
    qx, qy = w.at(3000, 7500)  # below the dial, between STOP and Start: no control there
    d.xdotool("mousemove", str(x), str(y), "click", "1", "mousemove", str(qx), str(qy))


def verder_question_and_verdict(binary):
    """--verder --voorlezen: the quarter-hour quiz's question, the hour question after the right
    minute words, and the verdict with the minute sentence, each heard about as long as its words."""
    from e2e_verder import QUIZZES, named_hour, read_time
    kwartier = QUIZZES[0]
    with Sound() as sound, Desktop(binary, env=voice_env(sound)) as d:
        launched = time.time()
        d.start_app(["--verder", "--voorlezen"])
        d.window(size=ENTRY_SIZE)
        sound.heard_after(launched, within=90, timeout=100)
        d.key("Return")
        menu = d.window(VERDER_MENU)
        sound.quiet_for(0.5)
        click_and_step_aside(d, menu, centre_of(4440, 840, 5295, 495))
        w = d.window(KWARTIER)
        sound.quiet_for(1.0)

        start = time.time()
        click_and_step_aside(d, w, centre_of(6240, 6960, 1335, 855))
        onset, length = sound.heard_after(start, within=HANG)
        plausible(length, "de rode minuutwijzer: het is ...", "question after Start")
        sound.quiet_for(0.5)
        time_shown = read_time(d.shot("voice-verder-question"), w)
        check(time_shown is not None, "the hands of the quarter-hour quiz cannot be read")
        hour, minute = time_shown

        chosen = time.time()
        click_and_step_aside(d, w, centre_of(*kwartier.minute_button(minute)))
        onset, length = sound.heard_after(chosen, within=HANG)
        words = {0: "... uur", 15: "kwart over ...", 30: "half ...", 45: "kwart voor ..."}[minute]
        plausible(length, f"de blauwe uurwijzer: het is {words}", "the hour question after the minute words")
        sound.quiet_for(0.5)

        answered = time.time()
        click_and_step_aside(d, w, centre_of(*kwartier.hour_button(named_hour(hour, minute))))
        onset, length = sound.heard_after(answered, within=HANG)
        said = words.replace("...", str(named_hour(hour, minute)))
        plausible(length, f"het is {said}. de minuutwijzer staat op de {minute // 5 or 12}: het is {said}. {said}",
                  "verdict after a right answer")
        d.shot("voice-verder-verdict")
        d.expect_alive()
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")
        check("klokkijken:" not in d.app_output(), f"the voice complained: {d.app_output()[-500:]}")


def nothing_without_the_option(binary):
    with Sound() as sound, Desktop(binary, env={"XDG_RUNTIME_DIR": sound.dir}) as d:
        d.start_app()
        w = open_uur(d)
        start = time.time()
        d.click(*w.at(*START))
        d.click(*w.at(*answer_button(UUR, 3)))
        sound.silent_after(start, 3.0)
        loaded = maps(d.app.pid)
        for library in SPEECH_LIBRARIES:
            check(library not in loaded, f"{library} is loaded without --voorlezen")
        check(not os.path.exists(os.path.join(sound.dir, "speech-dispatcher")), "a speech service was started")


def silent_without_a_speech_service(binary):
    # A speech service address where nothing listens: libspeechd starts no service for it.
    with Desktop(binary, env=dict(SANITIZED_SPEECH, SPEECHD_ADDRESS="unix_socket:/nonexistent/klok/speechd.sock")) as d:
        d.start_app(["--voorlezen"])
        w = open_uur(d)
        for _ in range(3):
            d.click(*w.at(*START))
            # The game does not wait for a voice it lacks: the buttons come up, not held up.
            d.wait(lambda: d.shot().near(*w.at(8880 + 45, 1320 + 45), (220, 237, 97), 40), HANG, "the answer buttons")
            d.click(*w.at(*answer_button(UUR, 3)))
            time.sleep(0.3)
        d.click(*w.at(*END))
        menu = d.window(MENU)
        d.click(*menu.at(*MENU_STOP))
        d.app.wait(30)
        check(d.app.returncode == 0, f"exit status {d.app.returncode}")
        lines = [l for l in d.app_output().splitlines() if l.startswith("klokkijken:")]
        check(len(lines) == 1, f"expected one line about the voice on stderr, got {lines!r}")
        check("without a voice" in lines[0] and "speech" in lines[0], f"unclear message: {lines[0]!r}")
        print(f"  stderr: {lines[0]}", flush=True)
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")


def silent_with_a_service_that_cannot_speak(binary):
    with Sound() as sound, Desktop(binary, env=voice_env(sound)) as d:
        # The service the game starts reads this configuration: a single output module, the
        # one that speaks no language at all. (Qt does not count it: "Found no modules".)
        config = os.path.join(d.tmp, ".config", "speech-dispatcher")
        os.makedirs(config)
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write('AddModule "dummy" "sd_dummy" "dummy.conf"\nDefaultModule dummy\n')
        d.start_app(["--voorlezen"])
        w = open_uur(d)
        d.wait(lambda: "klokkijken:" in d.app_output(), 90, "the voice to give up")
        d.click(*w.at(*START))
        d.click(*w.at(*answer_button(UUR, 3)))
        d.window(UUR)
        d.expect_alive()
        lines = [l for l in d.app_output().splitlines() if l.startswith("klokkijken:")]
        check(len(lines) == 1 and "speech" in lines[0] and "without a voice" in lines[0],
              f"expected one line about the voice on stderr: {lines!r}")
        print(f"  stderr: {lines[0]}", flush=True)
        check(d.sanitizer_report() is None, d.sanitizer_report() or "")


if __name__ == "__main__":
    run([voice_follows_start_and_answer, verder_question_and_verdict, nothing_without_the_option, silent_without_a_speech_service,
         silent_with_a_service_that_cannot_speak])
