#!/usr/bin/python3
"""The game played as a screen reader plays it, over AT-SPI.

Runs the game on a display of its own, on an accessibility bus of its own, and talks to it only
through AT-SPI, as a screen reader does: it finds the controls by role and name, reads the
question, presses the keypad's keys through their press action alone, hears the verdict (the
notification a screen reader speaks), reads it back from the instruction line and sees the focus
move; then, in a run of its own, starts the time attack from the menu and hears the countdown;
and in a third opens 問題一覧, walks its tiles with the arrow keys hearing each one's name, and
plays the one it stands on with Enter.

Usage: atspi_test.py GAME_EXECUTABLE [keys|countdown|map]
With keys or countdown, only that part runs, on a game of its own; without, both in turn.
Exits 77 (skipped) where AT-SPI, D-Bus, Xvfb, openbox or xdotool are missing.
"""

import atexit
import os
import shutil
import subprocess
import sys
import tempfile
import time

# The answers come from the one solver the tests that play the game from outside share.
from game_facts import fact, menu_keys
from make_ten import solve
from x_desktop import start_xvfb, stop_xvfb

SKIP = 77
NOTIFICATION_TIMEOUT = 10
# The game's start on a loaded machine of two cores, beside the other tests.
START_TIMEOUT = 30
# Keys pressed twice in a row, and the time between two presses, in seconds.
DOUBLED = "()7"
FAST_PRESSES = 0.08
# The time attack's lead-in and its timed part, in seconds.
LEAD_IN = int(fact("attack.lead_in"))
ATTACK_SECONDS = int(fact("attack.seconds"))


def skip(reason):
    print(f"SKIP: {reason}")
    sys.exit(SKIP)


def fail(reason):
    print(f"FAIL: {reason}")
    sys.exit(1)


PARTS = ("keys", "countdown", "map")
if len(sys.argv) not in (2, 3) or sys.argv[2:] and sys.argv[2] not in PARTS:
    print(__doc__)
    sys.exit(2)
game = os.path.abspath(sys.argv[1])
parts = sys.argv[2:] or PARTS

for tool in ("dbus-run-session", "Xvfb", "openbox", "xdotool"):
    if not shutil.which(tool):
        skip(f"{tool} is not installed")
if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
    skip("at-spi2-core is not installed")
try:
    import pyatspi
    from gi.repository import GLib
except ImportError as error:
    skip(f"python3-pyatspi is not installed ({error})")

# A session bus of its own, so the game and this script meet on an accessibility bus that no
# desktop shares. The accessibility bus's socket is made in the runtime folder the session bus
# hands on (~/.cache without one, the same for every run): each run has a folder of its own, or
# a game started beside another run's would join that run's bus and never show on its own.
if os.environ.get("ZUNORIA_ATSPI_SESSION") != "1":
    os.environ["ZUNORIA_ATSPI_SESSION"] = "1"
    os.environ["XDG_RUNTIME_DIR"] = tempfile.mkdtemp(prefix="zunoria-atspi-run-")
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv)
atexit.register(shutil.rmtree, os.environ["XDG_RUNTIME_DIR"], ignore_errors=True)


events = []


def on_event(event):
    try:
        name = event.source.name
        role = event.source.getRole()
    except Exception:  # the object may be gone by now
        name, role = None, None
    events.append((event.type, event.detail1, role, name, event.source))


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def wait_for(what, predicate, timeout=NOTIFICATION_TIMEOUT):
    context = GLib.MainContext.default()
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        result = predicate()
        if result:
            return result
        if not context.iteration(False):
            time.sleep(0.01)
    fail(f"timed out waiting for {what}")


def window_manager_running():
    try:
        from Xlib import X, display
    except ImportError:
        time.sleep(1)
        return True
    try:
        connection = display.Display()
    except Exception:  # the server may still be on its way to answering, on a loaded machine
        return False
    root = connection.screen().root
    check = root.get_full_property(connection.intern_atom("_NET_SUPPORTING_WM_CHECK"),
                                   X.AnyPropertyType)
    connection.close()
    return check is not None


def find(root, role, name):
    return pyatspi.findDescendant(root, lambda o: o.getRole() == role and o.name == name)


def heard(text):
    """The notification a screen reader speaks when it shows, with this text."""
    return lambda: any(
        kind == "object:state-changed:showing" and shown and role == pyatspi.ROLE_NOTIFICATION
        and name == text
        for kind, shown, role, name, _ in events
    )


def focused(obj):
    return lambda: obj.getState().contains(pyatspi.STATE_FOCUSED) and any(
        kind == "object:state-changed:focused" and gained and source == obj
        for kind, gained, _, _, source in events
    )


def press(obj):
    action = obj.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f"key {obj.name} has no press action: {names}")
    action.doAction(names.index("Press"))


def run(part):
    work = tempfile.mkdtemp(prefix="zunoria-atspi-")
    processes = []
    try:
        # The game keeps its settings beside a copy of itself, away from the build's.
        shutil.copy2(game, os.path.join(work, "zunoria"))
        xvfb, number = start_xvfb(["-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        processes.append(xvfb)
        display = ":" + number
        environment = dict(os.environ, DISPLAY=display, HOME=work, XDG_CONFIG_HOME=work,
                           QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        environment.pop("WAYLAND_DISPLAY", None)
        os.environ["DISPLAY"] = display
        # The window manager activates the game's window as it maps, once it runs.
        processes.append(subprocess.Popen(["openbox"], env=environment,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for("the window manager", window_manager_running, START_TIMEOUT)
        listen()
        processes.append(subprocess.Popen([os.path.join(work, "zunoria")], env=environment))

        desktop = pyatspi.Registry.getDesktop(0)
        app = wait_for("the game on the accessibility bus", lambda: next(
            (a for a in desktop if a is not None and a.name == "zunoria" and a.childCount), None),
            START_TIMEOUT)
        frame = wait_for("the game's window", lambda: app[0] if app.childCount else None,
                         START_TIMEOUT)
        if frame.getRole() != pyatspi.ROLE_FRAME or frame.name != "Zunoria":
            fail(f"the game's window is a {frame.getRoleName()} named {frame.name!r}")
        wait_for("the game's window active",
                 lambda: frame.getState().contains(pyatspi.STATE_ACTIVE), START_TIMEOUT)
        question = wait_for("the question box 問題", lambda: find(app, pyatspi.ROLE_TEXT, "問題"),
                            START_TIMEOUT)
        answer = find(app, pyatspi.ROLE_TEXT, "解答")
        if not answer:
            fail("no text box named 解答")
        labels = [target.name for relation in answer.getRelationSet()
                  if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                  for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
        if labels != ["解答"]:
            fail(f"the answer box is labelled by {labels}")
        countdown = find(app, pyatspi.ROLE_LABEL, "タイムアタック")
        if not countdown:
            fail("no label named タイムアタック")

        if part == "keys":
            play_keys(app, question, answer)
        elif part == "map":
            walk_the_map(app, question, environment)
        else:
            hear_countdown(app, question, countdown, environment)
    finally:
        for process in reversed(processes[1:]):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
        if processes:
            stop_xvfb(processes[0])
        shutil.rmtree(work, ignore_errors=True)


def play_keys(app, question, answer):
    next_button = find(app, pyatspi.ROLE_PUSH_BUTTON, "次>")
    digits = question.queryText().getText(0, -1)
    # A question without an answer (3478) is passed by, as a player would.
    while len(digits) == 4 and digits.isdigit() and not solve(digits):
        press(next_button)
        dealt = digits
        wait_for("a new question after 次>",
                 lambda: question.queryText().getText(0, -1) != dealt)
        digits = question.queryText().getText(0, -1)
    if len(digits) != 4 or not digits.isdigit():
        fail(f"the question reads {digits!r}")
    solution = solve(digits)
    print(f"question {digits}, answering {solution}")

    keys = {}
    for character in sorted(set(solution) | set(DOUBLED)) + ["="]:
        key = find(app, pyatspi.ROLE_PUSH_BUTTON, character)
        if not key:
            fail(f"no key named {character}")
        keys[character] = key
    # As a player who has tabbed onto the keypad.
    first = keys[solution[0]]
    first.queryComponent().grabFocus()
    wait_for(f"the focus on key {first.name}", focused(first))

    # Switch access and voice control press as fast as the player asks: the same key twice
    # within the toolkit's tenth of a second of click animation types twice.
    for character in DOUBLED:
        press(keys[character])
        time.sleep(FAST_PRESSES)
        press(keys[character])
        time.sleep(FAST_PRESSES)
    expected = "".join(2 * character for character in DOUBLED)
    end = time.monotonic() + NOTIFICATION_TIMEOUT
    while answer.queryText().getText(0, -1) != expected and time.monotonic() < end:
        pump(0.05)
    pump(0.3)  # and no press comes twice later
    typed = answer.queryText().getText(0, -1)
    if typed != expected:
        fail(f"the answer box reads {typed!r} after pressing {expected}")
    answer.queryEditableText().setTextContents("")
    wait_for("the answer box empty", lambda: answer.queryText().getText(0, -1) == "")
    print(f"pressed {expected} 80 ms apart and got every character")
    first.queryComponent().grabFocus()
    wait_for(f"the focus on key {first.name}", focused(first))
    for position, character in enumerate(solution, start=1):
        press(keys[character])
        wait_for(f"{solution[:position]} in the answer box",
                 lambda: answer.queryText().getText(0, -1) == solution[:position])
    wait_for("the focus in the answer box", focused(answer))

    press(keys["="])
    wait_for("正解 spoken", heard("正解"))
    verdict = find(app, pyatspi.ROLE_LABEL, "正解")
    if not verdict:
        fail("no label reads 正解")
    wait_for("the focus on 次>", focused(next_button))
    # A screen reader cuts short what it says for the next event: the verdict must come after
    # the focus move, or the button's name would cut it off.
    moved = max(i for i, (kind, gained, _, _, source) in enumerate(events)
                if kind == "object:state-changed:focused" and gained and source == next_button)
    spoken = max(i for i, (kind, shown, role, name, _) in enumerate(events)
                 if kind == "object:state-changed:showing" and shown and name == "正解")
    if spoken < moved:
        fail("正解 was announced before the focus moved to 次>")
    print("heard 正解, read it from the instruction line, focus on 次>")


def hear_countdown(app, question, countdown, environment):
    # The time attack from the menu: F10 opens it, announced, on its first item, which a
    # screen reader hears as the focus; Qt keeps popups out of the window tree, so the item
    # is known by that focus alone.
    subprocess.run(["xdotool", "key", "F10"], env=environment, check=True)
    wait_for("メニュー spoken", heard("メニュー"))
    start = wait_for("the focus on the menu item ﾀｲﾑｱﾀｯｸ開始", lambda: next(
        (source for kind, gained, role, name, source in events
         if kind == "object:state-changed:focused" and gained
         and role == pyatspi.ROLE_MENU_ITEM and name == "ﾀｲﾑｱﾀｯｸ開始"), None))
    start.queryAction().doAction(0)
    for step in (str(second) for second in range(LEAD_IN, 0, -1)):
        wait_for(f"countdown {step} spoken", heard(step))
        if not any(kind == "object:property-change:accessible-description" and source == countdown
                   for kind, _, _, _, source in events):
            fail("the countdown's description did not change")
    # The minute starts with its first question; the seconds after it are shown, not spoken.
    digits = wait_for("the minute's question", lambda: (
        lambda text: text if len(text) == 4 else None)(question.queryText().getText(0, -1)))
    after_start = str(ATTACK_SECONDS - 1)
    wait_for(f"{ATTACK_SECONDS} and the question spoken",
             heard(f"{ATTACK_SECONDS}。問題 " + " ".join(digits)))
    wait_for(f"the countdown describing {after_start}",
             lambda: countdown.description == after_start)
    # Whatever the game says it says in turn: a check's verdict, asked for now, comes after any
    # word of that second.
    shown_before = len(events)
    for character in (digits[0], "="):  # one digit alone: a wrong answer
        key = find(app, pyatspi.ROLE_PUSH_BUTTON, character)
        if not key:
            fail(f"no key named {character}")
        press(key)
    verdict = wait_for("the verdict of a check spoken", lambda: next(
        (name for kind, shown, role, name, _ in events[shown_before:]
         if kind == "object:state-changed:showing" and shown
         and role == pyatspi.ROLE_NOTIFICATION and name != after_start), None))
    if heard(after_start)():
        fail(f"{after_start} was spoken")
    print(f"heard the countdown {LEAD_IN} to 1 and {ATTACK_SECONDS} with the question; "
          f"{after_start} shown, not spoken before the check's {verdict}")


def focus_on(role, accept, since=0):
    """The newest object of role that gained the focus after events[since] and whose name accept
    takes."""
    return lambda: next(
        (source for kind, gained, got_role, name, source in reversed(events[since:])
         if kind == "object:state-changed:focused" and gained and got_role == role
         and name and accept(name)), None)


def walk_the_map(app, question, environment):
    # 問題一覧 from the menu, opened with F10 and the arrow keys as a screen reader's user does.
    subprocess.run(["xdotool", "key", "F10"], env=environment, check=True)
    wait_for("メニュー spoken", heard("メニュー"))
    for key in menu_keys("mMap", "keyboard"):
        subprocess.run(["xdotool", "key", key], env=environment, check=True)
    wait_for("the focus on the menu item 問題一覧",
             focus_on(pyatspi.ROLE_MENU_ITEM, lambda name: name == "問題一覧"))
    subprocess.run(["xdotool", "key", "Return"], env=environment, check=True)
    # Each tile a button named by its digits, its level and its state.
    def is_tile(name):
        parts = name.split("、")
        return (len(parts) >= 3 and len(parts[0]) == 7 and parts[0][1::2] == "   "
                and parts[0][::2].isdigit())
    first = wait_for("the focus on the first tile",
                     focus_on(pyatspi.ROLE_PUSH_BUTTON, is_tile), START_TIMEOUT)
    if not first.name.startswith("1 2 3 4、★1、"):
        fail(f"the first tile is named {first.name!r}")
    totals = wait_for("the totals", lambda: pyatspi.findDescendant(
        app, lambda o: o.name == "問題一覧の集計"))
    if not totals.description.startswith("解いた問題 0/125"):
        fail(f"the totals say {totals.description!r}")
    # The window's activation settles before the keys: it may give the first tile the focus again.
    pump(1)
    names = [first.name]
    for key in ("Right", "Right", "Down", "Left"):
        since = len(events)
        subprocess.run(["xdotool", "key", key], env=environment, check=True)
        wait_for(f"the focus moved by {key}", focus_on(pyatspi.ROLE_PUSH_BUTTON, is_tile, since))
        pump(0.3)
        names.append(focus_on(pyatspi.ROLE_PUSH_BUTTON, is_tile, since)().name)
    if len(set(names)) != len(names):
        fail(f"the keys went back to a tile already heard: {names}")
    chosen = names[-1].split("、")[0].replace(" ", "")
    subprocess.run(["xdotool", "key", "Return"], env=environment, check=True)
    wait_for(f"the question {chosen} dealt",
             lambda: question.queryText().getText(0, -1) == chosen)
    print(f"heard the tiles {' / '.join(names)}; Enter dealt {chosen}")


listening = False


def listen():
    global listening
    if not listening:
        for kind in ("object:state-changed:showing", "object:state-changed:focused",
                     "object:property-change:accessible-description"):
            pyatspi.Registry.registerEventListener(on_event, kind)
        listening = True
    events.clear()


for chosen in parts:
    run(chosen)
print("PASS")
