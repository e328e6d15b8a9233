# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Orca screen reader says, for the checks: Orca runs headless on the
caller's display and accessibility bus, and every phrase it decides to speak
is written, with the time it was decided, to a file the checks read.

As a module (from another check, with /usr/bin/python3, where Orca is):

    from screenreader import ScreenReader
    with ScreenReader() as orca:              # Orca started and listening
        ...drive the program...
        orca.wait_for("Pausa", timeout=5)     # the line, once Orca says it
        orca.lines(since=t)                   # [(epoch seconds, text), ...]

As a program:

    screenreader.py orca SPOKEN [DEBUG_LOG]   Orca itself, writing SPOKEN
    screenreader.py check PROGRAM             the program read by Orca

Orca is the Debian package's own code, started in this process rather than
by /usr/bin/orca, which refuses to start while any other Orca of the same
user runs (checks run side by side) and writes its log in blocks, lost when
it is killed. Nothing is voiced: Orca is given no speech server, and its
speech layer logs each phrase before it would hand it to one. Its settings
live in a scratch folder, with the default settings of a first start and
no setup window. A line is one of

    1797580051.421 said Empieza la partida.
    1797580053.860 refused [label | 59:58]

"refused" is something Orca asked to speak that its speech layer turned
away, not being text (Orca 43 speaks a focused object's changed name or
description as it arrives from the application, and Qt 6.4 sends the object
in its place).

Without the focus moving, Orca 43 speaks the name of an object of role
"notification" each time it becomes showing (hidden, then shown again),
whether or not its window is active; no window manager is needed for that.
What follows the focus (the window, the focused object) needs one: without
it no window is active and Orca follows none.
"""
import logging
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

READY = "Screen reader on."


def run_orca(spoken_path, debug_path=None):
    """Runs Orca in this process until it is told to stop (SIGTERM)."""
    from orca import debug, speech, speech_generator
    from orca.acss import ACSS

    spoken = open(spoken_path, "w", buffering=1, encoding="utf-8")

    def note(kind, text, when=None):
        text = text.replace("\n", " ")
        spoken.write(f"{when or time.time():.3f} {kind} {text}\n")

    if debug_path:
        debug.debugLevel = debug.LEVEL_ALL
        debug.eventDebugLevel = debug.LEVEL_OFF
        debug.debugFile = open(debug_path, "w", buffering=1, encoding="utf-8")

    # Every phrase reaches the speech layer's log as "SPEECH OUTPUT: '…'",
    # at times followed by the voice: " voice=NAME" or " {…}".
    class Said(logging.Handler):
        def emit(self, record):
            match = re.match(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?(?: ?\{.*\})?$",
                             record.getMessage(), re.S)
            if match:
                note("said", match.group(1), record.created)

    logging.getLogger("speech").addHandler(Said())

    speakable = (str, list, speech_generator.Pause, speech_generator.LineBreak, ACSS)
    speak = speech.speak

    def speak_noting_refusals(content, acss=None, interrupt=True):
        if not isinstance(content, speakable):
            note("refused", str(content))
        return speak(content, acss, interrupt)

    speech.speak = speak_noting_refusals

    from orca import orca
    manager = orca.getSettingsManager()
    manager.activate(None, {"speechServerFactory": "", "enableBraille": False})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


class ScreenReader:
    """Orca started on the current DISPLAY and session bus (whose
    accessibility bus must be running), stopped on leaving the block."""

    def __init__(self, debug_log=None, startup_timeout=30.0):
        self.debug_log = debug_log
        self.startup_timeout = startup_timeout
        self.process = None
        self.scratch = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        self.scratch = tempfile.mkdtemp(prefix="orca-")
        self.spoken = os.path.join(self.scratch, "spoken")
        env = dict(os.environ)
        for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
            env[name] = os.path.join(self.scratch, name.lower())
            os.makedirs(env[name])
        # Orca turns the desktop's accessibility setting on: kept in memory.
        env["GSETTINGS_BACKEND"] = "memory"
        command = ["/usr/bin/python3", os.path.abspath(__file__), "orca", self.spoken]
        if self.debug_log:
            command.append(self.debug_log)
        with open(os.path.join(self.scratch, "stderr"), "w") as stderr:
            self.process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                            stderr=stderr)
        started = time.monotonic()
        while not any(text == READY for _, text in self.lines()):
            if self.process.poll() is not None:
                said = self.stderr()
                self.stop()
                raise RuntimeError(f"Orca left at start-up: {said}")
            if time.monotonic() - started > self.startup_timeout:
                self.stop()
                raise RuntimeError("Orca did not start")
            time.sleep(0.05)
        self.startup_seconds = time.monotonic() - started

    def stop(self):
        """Orca leaves on SIGTERM, though it can hang on its way out (it
        says goodbye and restores the keyboard map): then it is killed. What
        it said is kept on disk line by line, so nothing is lost."""
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=3)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.kept = self.lines(kind=None)
        if self.scratch:
            shutil.rmtree(self.scratch, ignore_errors=True)
            self.scratch = None

    def stderr(self):
        with open(os.path.join(self.scratch, "stderr"), encoding="utf-8") as f:
            return f.read()

    def lines(self, since=0.0, kind="said"):
        """[(epoch seconds, text)] Orca said (or, kind="refused", turned
        away; kind=None: both, as (seconds, kind, text)) at or after since."""
        if self.scratch is None:
            found = self.kept
        else:
            found = []
            if os.path.exists(self.spoken):
                with open(self.spoken, encoding="utf-8", errors="replace") as f:
                    for line in f:
                        if line.endswith("\n"):  # a whole line
                            when, what, text = line[:-1].split(" ", 2)
                            found.append((float(when), what, text))
        return [(w, k, t) if kind is None else (w, t)
                for w, k, t in found if w >= since and kind in (None, k)]

    def wait_for(self, phrase, since=0.0, timeout=10.0):
        """The first line said at or after since that contains phrase, or
        None when Orca has not said it within timeout seconds."""
        deadline = time.monotonic() + timeout
        while True:
            for line in self.lines(since):
                if phrase in line[1]:
                    return line
            if time.monotonic() > deadline:
                return None
            time.sleep(0.05)


def press_button(name, timeout=15.0):
    """Presses the program's button of that name through AT-SPI."""
    import pyatspi

    def walk(acc):
        yield acc
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None:
                yield from walk(child)

    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)):
            if app is None or app.name != "tavorin":
                continue
            for acc in walk(app):
                if acc.getRoleName() == "push button" and acc.name == name:
                    acc.queryAction().doAction(0)
                    return
        time.sleep(0.1)
    raise RuntimeError(f"no button {name!r} on the accessibility bus")


def check(program):
    """The program read by Orca: the window and the focused clock announced
    at start-up, each clock read in words as Tab reaches it, the game's
    start said,
    then nothing in 3 s of the focused clock running, and a pause and its
    end said once each."""
    def fail(message, orca):
        print(f"screenreader: {message}; Orca said:", file=sys.stderr)
        for when, kind, text in orca.lines(kind=None):
            print(f"  {when:.3f} {kind} {text}", file=sys.stderr)
        sys.exit(1)

    with ScreenReader() as orca:
        print(f"  Orca started in {orca.startup_seconds:.2f} s")
        scratch = tempfile.mkdtemp()
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(scratch, "config"),
                   XDG_DATA_HOME=os.path.join(scratch, "data"),
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("QT_QPA_PLATFORM", None)
        launched = time.time()
        clock = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        try:
            for phrase in ("Tavorin", "Reloj del jugador 1", "una hora"):
                line = orca.wait_for(phrase, since=launched, timeout=30)
                if line is None:
                    fail(f"not said at start-up: {phrase!r}", orca)
                print(f"  at start-up, {line[0] - launched:.2f} s after launch: {line[1]!r}")
            # Tab to the second clock and back: the first keeps the focus
            # while it runs.
            for phrase in ("Reloj del jugador 2", "Reloj del jugador 1"):
                time.sleep(0.5)
                tabbed = time.time()
                subprocess.run(["xdotool", "key", "Tab"], check=True)
                line = orca.wait_for(phrase, since=tabbed)
                if line is None:
                    fail(f"Tab: {phrase!r} not read", orca)
                # The clock in words, never as figures.
                time.sleep(0.5)
                heard = " ".join(text for _, text in orca.lines(since=tabbed))
                if "una hora" not in heard or "60:00" in heard:
                    fail(f"Tab: the clock not read in words: {heard!r}", orca)
                print(f"  Tab, {line[0] - tabbed:.2f} s later: {heard!r}")

            # The game's start, said by the status, and nothing more while
            # the focused clock runs.
            pressed = time.time()
            press_button("Jugador 2")
            line = orca.wait_for("Empieza la partida", since=pressed)
            if line is None:
                fail("the game's start was not said", orca)
            print(f"  the start, {line[0] - pressed:.2f} s after the press: {line[1]!r}")
            time.sleep(3)
            said = [l for l in orca.lines(since=pressed) if l != line]
            refused = orca.lines(since=pressed, kind="refused")
            if said:
                fail(f"said while the clock ran: {said}", orca)
            print(f"  3 s of a running clock: nothing more said ({len(refused)} descriptions "
                  "asked for and turned away as not text)")
            # A pause and its end, by their keys, said once each.
            for key, phrase in (("ctrl+p", "Pausa"), ("ctrl+r", "Sigue la partida")):
                keyed = time.time()
                subprocess.run(["xdotool", "key", key], check=True)
                line = orca.wait_for(phrase, since=keyed)
                if line is None:
                    fail(f"{key}: {phrase!r} not said", orca)
                time.sleep(1)
                again = [l for l in orca.lines(since=keyed) if phrase in l[1]]
                if len(again) != 1:
                    fail(f"{key}: {phrase!r} said {len(again)} times", orca)
                print(f"  {key}, {line[0] - keyed:.2f} s later: {line[1]!r}")
        finally:
            clock.terminate()
            clock.wait(timeout=10)
            shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) >= 3 and sys.argv[1] == "orca":
        sys.exit(run_orca(*sys.argv[2:4]))
    if len(sys.argv) == 3 and sys.argv[1] == "check":
        check(sys.argv[2])
        sys.exit(0)
    print(__doc__, file=sys.stderr)
    sys.exit(2)
