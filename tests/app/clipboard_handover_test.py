#!/usr/bin/python3
"""Text copied from the game outlives it where the desktop runs a clipboard manager, and a
manager that never answers does not hold up the game's end.

Runs the game on an X display of its own under openbox, types an answer, copies it with Ctrl+A
and Ctrl+C, and closes the window. A clipboard manager of this script's own, on its own X
connection, owns CLIPBOARD_MANAGER: one that saves (it asks the clipboard for its targets and
its UTF-8 text, then answers the game's SAVE_TARGETS request), and one that never answers. Each
time the game must end with status 0 within GRACE of the close, ten times the half second the
game gives a silent manager, so that only a wait without end fails on a loaded machine; the
first manager must hold the copied text.

Usage: clipboard_handover_test.py GAME_EXECUTABLE
Exits 77 (skipped) where Xvfb, openbox, xdotool or python3-xlib are missing.
"""

import os
import select
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "system"))

from x_desktop import GRACE, Desktop, Game, begin, check, failures, wait_for  # noqa: E402

GAME = begin(__doc__, ("Xvfb", "openbox", "xdotool"))

from Xlib import X, display, protocol  # noqa: E402

TYPED = "(8+2)*1"


class Manager(threading.Thread):
    """A clipboard manager after freedesktop.org's clipboard-manager protocol, the part a
    program on its way out uses: it owns CLIPBOARD_MANAGER and answers SAVE_TARGETS."""

    def __init__(self, answers):
        super().__init__(daemon=True)
        self.answers = answers
        self.saved = None
        self.asked = threading.Event()
        self.stopping = False
        self.d = display.Display()
        atom = self.d.intern_atom
        self.manager, self.save_targets = atom("CLIPBOARD_MANAGER"), atom("SAVE_TARGETS")
        self.clipboard, self.targets = atom("CLIPBOARD"), atom("TARGETS")
        self.utf8, self.here = atom("UTF8_STRING"), atom("TEST_MANAGER_DATA")
        self.window = self.d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        self.window.set_selection_owner(self.manager, X.CurrentTime)
        self.d.sync()

    def next_event(self, timeout):
        deadline = time.monotonic() + timeout
        while not self.stopping:
            if self.d.pending_events():
                return self.d.next_event()
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([self.d.fileno()], [], [], min(left, 0.1))
        return None

    def fetch(self, target):
        """The clipboard's content as target, asked for as a manager does."""
        self.window.convert_selection(self.clipboard, target, self.here, X.CurrentTime)
        self.d.flush()
        while True:
            event = self.next_event(2)
            if event is None:
                return None
            if event.type == X.SelectionNotify and event.selection == self.clipboard:
                if event.property == X.NONE:
                    return None
                prop = self.window.get_full_property(self.here, X.AnyPropertyType)
                return prop.value if prop else None

    def run(self):
        while not self.stopping:
            event = self.next_event(0.2)
            if event is None or event.type != X.SelectionRequest:
                continue
            if event.selection != self.manager or event.target != self.save_targets:
                continue
            self.asked.set()
            if not self.answers:
                continue
            targets = self.fetch(self.targets)
            if targets is not None and self.utf8 in list(targets):
                text = self.fetch(self.utf8)
                if text is not None:
                    self.saved = text.decode("utf-8") if isinstance(text, bytes) else text
            notice = protocol.event.SelectionNotify(
                time=event.time,
                requestor=event.requestor,
                selection=event.selection,
                target=event.target,
                property=event.property if self.saved is not None else X.NONE,
            )
            event.requestor.send_event(notice)
            self.d.flush()

    def stop(self):
        self.stopping = True
        self.join(5)
        self.d.close()


def play(desktop, work, case, answers):
    """Copies TYPED in a game, closes it with a manager of the kind asked for running, and
    returns what that manager saved."""
    manager = Manager(answers)
    manager.start()
    game = Game(GAME, work, case.replace(" ", "-"))
    x11 = desktop.x11
    try:
        window = game.shown(desktop, case, settle=0.5)
        if window is None:
            return None
        # The answer box has the focus when the game starts.
        subprocess.run(["xdotool", "windowfocus", "--sync", str(window.id)], check=True)
        subprocess.run(["xdotool", "type", "--delay", "20", TYPED], check=True)
        subprocess.run(["xdotool", "key", "ctrl+a", "ctrl+c"], check=True)
        clipboard = x11.display.intern_atom("CLIPBOARD")
        owned = wait_for(lambda: x11.display.get_selection_owner(clipboard) != X.NONE, 5)
        check(bool(owned), f"{case}: the game owns the clipboard after Ctrl+C")
        closed = time.monotonic()
        x11.close(window)
        status = game.ended(GRACE)
        took = time.monotonic() - closed
        check(
            status == 0,
            f"{case}: the game ended with status 0 within {GRACE:.0f} s ({status}, {took:.2f} s)",
        )
        check(manager.asked.is_set(), f"{case}: the game asked the manager to save the clipboard")
        return manager.saved
    finally:
        game.kill()
        manager.stop()


def main():
    with tempfile.TemporaryDirectory() as work:
        desktop = Desktop(work, with_wm=True)
        try:
            saved = play(desktop, work, "a manager that saves", answers=True)
            check(saved == TYPED, f"a manager that saves: it holds {TYPED!r} ({saved!r})")
            play(desktop, work, "a manager that never answers", answers=False)
        finally:
            desktop.stop()
    if failures:
        print(f"FAILED: {len(failures)} check(s)")
        sys.exit(1)
    print("PASSED")


if __name__ == "__main__":
    main()
