# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads and drives the real program through AT-SPI only, as a screen reader
does; run by accessibility.sh inside a private D-Bus session on a virtual
display, with the accessibility bus running.

    accessibility.py PROGRAM

Checks the main window's labels (a clock of an hour named "una hora",
" JUGADOR 1 ") and
the move buttons by their names, applies a name and a time through the
configuration window, finds both clocks focusable, starts a clock and reads
its time in words changing, and that nothing else (the hundredths among
them) tells the listener of a change while it runs. Hears the game's status (a notification in
the status bar, as a screen reader hears it) at the start, at a pause and at
its end, and never while the clock runs between them. Then measures what a
running clock costs with the accessibility bus active (an event listener
registered, as a screen reader would) against the same program with
accessibility inactive, and prints the figures.
"""
import atexit
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import Atspi, GLib

PROGRAM = sys.argv[1]


def fail(message):
    print(f"accessibility: {message}", file=sys.stderr)
    sys.exit(1)


def walk(acc, out=None):
    out = [] if out is None else out
    if acc is None:
        return out
    out.append(acc)
    for i in range(acc.childCount):
        walk(acc.getChildAtIndex(i), out)
    return out


def find_app(name="tavorin", timeout=30.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    fail(f"no application {name!r} on the accessibility bus")


def wait_for(what, find, timeout=15.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            found = find()
        except GLib.GError:
            # An object went away while the tree was walked (a window being
            # built or torn down): look again.
            found = None
        if found is not None:
            return found
        time.sleep(0.05)
    fail(f"not found: {what}")


def one(app, role, name=None, description=None, within=None):
    for acc in walk(within or app):
        if acc.getRoleName() != role:
            continue
        if name is not None and acc.name != name:
            continue
        if description is not None and acc.description != description:
            continue
        return acc
    return None


def label(app, role_text):
    """The label whose description is role_text, or starts with it and a
    colon (a clock's, followed by its time in words); its name is what it
    shows."""
    def find():
        for acc in walk(app):
            if acc.getRoleName() == "label" and (acc.description == role_text
                                                 or acc.description.startswith(role_text + ":")):
                return acc
        return None
    return wait_for(f"label {role_text!r}", find)


def press(acc, opens_modal=False):
    """Does the item's press action. An action that opens a modal box
    replies only once the box is closed: then the call is left waiting."""
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    index = next((names.index(n) for n in ("Press", "press", "click", "Toggle", "toggle") if n in names), 0)
    if not opens_modal:
        action.doAction(index)
        return
    Atspi.set_timeout(300, 15000)
    try:
        action.doAction(index)
    except GLib.GError:
        pass  # no reply while the box is open
    finally:
        Atspi.set_timeout(25000, 15000)


def expect(what, actual, wanted):
    if actual != wanted:
        fail(f"{what}: read {actual!r}, expected {wanted!r}")
    print(f"  {what}: {actual!r}")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def pids_named(name):
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/cmdline", "rb") as f:
                    cmd = f.read().split(b"\0")
            except OSError:
                continue
            if any(name.encode() in part for part in cmd[:3]):
                found.append(int(entry))
    return found


def cost(pids, seconds, spin=None):
    """CPU share (% of one core) of the processes over seconds of wall time."""
    before = {p: cpu_seconds(p) for p in pids}
    start = time.monotonic()
    if spin:
        spin(seconds)
    else:
        time.sleep(seconds)
    elapsed = time.monotonic() - start
    return sum(cpu_seconds(p) - before[p] for p in pids) / elapsed * 100


def start_program(accessible):
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    # Each start on folders of its own: a game the last start left in
    # progress would be offered before the window.
    scratch = tempfile.mkdtemp(prefix="tavorin-accessibility-")
    atexit.register(shutil.rmtree, scratch, True)
    env["XDG_CONFIG_HOME"] = os.path.join(scratch, "config")
    env["XDG_DATA_HOME"] = os.path.join(scratch, "data")
    if accessible:
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    else:
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    return subprocess.Popen([PROGRAM], env=env)


def leave(process):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        fail("the program did not leave")


MEASURE_SECONDS = 5.0

# --- The real program, read and driven over AT-SPI --------------------------
program = start_program(accessible=True)
try:
    app = find_app()
    # What the status bar's notification says each time it is shown afresh,
    # which is when a screen reader says it.
    notes = []

    def note_shown(event):
        try:
            if event.detail1 and event.source.getRoleName() == "notification":
                notes.append(event.source.name)
        except GLib.GError:
            pass

    pyatspi.Registry.registerEventListener(note_shown, "object:state-changed:showing")

    def pump(seconds):
        loop = GLib.MainLoop()
        GLib.timeout_add(int(seconds * 1000), loop.quit)
        loop.run()

    def hear(wanted, timeout=5.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline and wanted not in notes:
            pump(0.05)
        expect("the status said", notes[-1] if notes else None, wanted)
        notes.clear()

    print("start-up:")
    for n in (1, 2):
        expect(f"clock {n} named", label(app, f"Reloj del jugador {n}").name, "una hora")
        expect(f"clock {n} described", label(app, f"Reloj del jugador {n}").description,
               f"Reloj del jugador {n}: una hora")
        wait_for(f"hundredths {n}", lambda n=n: one(app, "label", f"Centésimas del jugador {n}"))
        expect(f"name {n}", label(app, f"Nombre del jugador {n}").name, f" JUGADOR {n} ")
    buttons = {n: wait_for(f"button Jugador {n}", lambda n=n: one(app, "push button", f"Jugador {n}")) for n in (1, 2)}
    print("  move buttons: found by their names 'Jugador 1' and 'Jugador 2'")

    print("configuration:")
    press(wait_for("menu item Configuración", lambda: one(app, "menu item", "Configuración")), opens_modal=True)
    # "La partida será pausada", in a real message box: OK.
    notice = wait_for("the pause message", lambda: one(app, "label", "La partida será pausada"))
    box = notice.parent
    press(wait_for("the message's OK", lambda: one(app, "push button", "OK", within=box)))
    conf = wait_for("the configuration window",
                    lambda: one(app, "text", "Minutos del jugador 1") and one(app, "text", "Minutos del jugador 1").parent)
    for field, text in (("Nombre del jugador 1", "Ana"), ("Minutos del jugador 1", "05"), ("Segundos del jugador 1", "30")):
        acc = wait_for(field, lambda field=field: one(app, "text", field))
        acc.queryEditableText().setTextContents(text)
        expect(f"field {field!r}", acc.queryText().getText(0, -1), text)
    window = conf
    while window.getRoleName() not in ("frame", "dialog"):
        window = window.parent
    press(wait_for("the configuration's OK", lambda: one(app, "push button", "OK", within=window)))
    wait_for("the applied name", lambda: label(app, "Nombre del jugador 1").name == "Ana" or None)
    expect("name 1 after the apply", label(app, "Nombre del jugador 1").name, "Ana")
    expect("clock 1 named after the apply", label(app, "Reloj del jugador 1").name, "cinco minutos treinta segundos")
    expect("clock 1 described after the apply", label(app, "Reloj del jugador 1").description,
           "Reloj del jugador 1: cinco minutos treinta segundos")

    # Focusable: Tab reaches each clock (tst_face follows the Tab chain).
    for n in (1, 2):
        if not label(app, f"Reloj del jugador {n}").getState().contains(pyatspi.STATE_FOCUSABLE):
            fail(f"player {n}'s clock cannot take the focus")
    print("  both clocks can take the focus")

    print("a running clock:")
    notes.clear()
    press(buttons[2])  # player 2's button starts player 1's clock
    hear("Empieza la partida")
    seen = set()
    deadline = time.monotonic() + 4
    while time.monotonic() < deadline and len(seen) < 3:
        clock = label(app, "Reloj del jugador 1")
        seen.add((clock.name, clock.description))
        time.sleep(0.05)
    if len(seen) < 3:
        fail(f"player 1's clock does not change when read: {sorted(seen)}")
    # Each time read has its own words ("cinco minutos veintinueve segundos"),
    # as its name and in its description.
    if (len({name for name, _ in seen}) != len(seen) or not all("cinco minutos" in n for n, _ in seen)
            or any(d != f"Reloj del jugador 1: {n}" for n, d in seen)):
        fail(f"player 1's clock in words does not follow its time: {sorted(seen)}")
    for name, _ in sorted(seen, reverse=True):
        print(f"  clock 1 read as {name!r}")
    extents = buttons[2].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    button_centre = (extents.x + extents.width // 2, extents.y + extents.height // 2)

    # Cost with the bus active, a listener registered for what a screen
    # reader hears (text and name changes), as a screen reader does.
    events = []
    # Only the running clock's label may tell of a change, once a second: a
    # change from anything else (the hundredths, or a label that draws them)
    # is one a screen reader would be told of for nothing.
    others = []

    def listener(event):
        events.append(event.type)
        try:
            source = event.source
            if source is None or not source.description.startswith("Reloj del jugador 1:"):
                others.append((event.type, source.name if source else None))
        except GLib.GError:
            pass

    watched = ("object:text-changed", "object:property-change:accessible-name",
               "object:property-change:accessible-description", "object:visible-data-changed")
    pyatspi.Registry.registerEventListener(listener, *watched)

    daemons = pids_named("at-spi2-registryd") + [p for p in pids_named("dbus-daemon") if any(
        b"accessibility.conf" in part or b"at-spi" in part for part in open(f"/proc/{p}/cmdline", "rb").read().split(b"\0"))]
    before = {p: cpu_seconds(p) for p in daemons}
    start = time.monotonic()
    active = cost([program.pid], MEASURE_SECONDS, pump)
    daemons_cost = sum(cpu_seconds(p) - before[p] for p in daemons) / (time.monotonic() - start) * 100
    pyatspi.Registry.deregisterEventListener(listener, *watched)
    rate = len(events) / MEASURE_SECONDS
    if others:
        fail(f"{len(others)} changes in {MEASURE_SECONDS:.0f} s from elsewhere than the running clock: {others[:6]}")
    if notes:
        fail(f"the status changed while the clock ran: {notes}")
    print(f"  the status said nothing in {MEASURE_SECONDS:.0f} s of a running clock")

    print("the status:")
    press(wait_for("menu item Pausa", lambda: one(app, "menu item", "Pausa")))
    hear("Pausa")
    press(wait_for("menu item reanudar", lambda: one(app, "menu item", "reanudar")))
    hear("Sigue la partida")
finally:
    leave(program)

# --- The same clock with accessibility inactive ------------------------------
program = start_program(accessible=False)
try:
    time.sleep(1.5)
    idle = cost([program.pid], 2.0)
    subprocess.run(["xdotool", "mousemove", str(button_centre[0]), str(button_centre[1]), "click", "1"], check=True)
    time.sleep(0.3)
    inactive = cost([program.pid], MEASURE_SECONDS)
finally:
    leave(program)

print("cost of a running clock (CPU, % of one core, over "
      f"{MEASURE_SECONDS:.0f} s):")
print(f"  accessibility inactive: program {inactive:.1f} % (idle, no clock running: {idle:.1f} %)")
print(f"  accessibility active, a listener registered: program {active:.1f} %, "
      f"accessibility bus and registry {daemons_cost:.1f} %, {rate:.0f} events/s to the listener")
if inactive <= idle:
    fail("the clock did not seem to run in the inactive program (clicked at "
         f"{button_centre}); the figures above are not comparable")
