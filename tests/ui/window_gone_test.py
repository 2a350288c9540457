#!/usr/bin/python3
"""The game's main window destroyed or withdrawn by another X client ends the game; minimized or
left on another desktop, it does not.

Runs the game on an X display of its own, with and without a window manager (openbox), and acts
on its window from this script's own X connection, as xdotool, xkill-like tools and window
manager scripts do. Each time the game must end by itself within 1 s, with status 0 and its
settings written; where the window only went out of sight, it must still be running 1.5 s
later, and a close then ends it as usual.

Usage: window_gone_test.py GAME_EXECUTABLE
Exits 77 (skipped) where Xvfb, openbox or python3-xlib are missing.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "system"))

SKIP = 77
GRACE = 1.0


def skip(reason):
    print(f"SKIP: {reason}")
    sys.exit(SKIP)


if len(sys.argv) != 2:
    print(__doc__)
    sys.exit(2)
for tool in ("Xvfb", "openbox"):
    if not shutil.which(tool):
        skip(f"{tool} is not installed")
try:
    from x_desktop import Desktop, check, failures, wait_for  # noqa: E402
    from close_probe import settings_written  # noqa: E402
except ImportError as error:
    skip(f"python3-xlib is not installed ({error})")


class Game:
    def __init__(self, work, name):
        self.folder = os.path.join(work, name)
        os.makedirs(self.folder)
        executable = os.path.join(self.folder, "zunoria")
        shutil.copy(sys.argv[1], executable)
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=work)
        self.process = subprocess.Popen([executable], env=env, stdout=subprocess.DEVNULL)

    def window(self, desktop):
        return wait_for(lambda: desktop.x11.find(self.process.pid), 30)

    def ended(self):
        try:
            return self.process.wait(GRACE)
        except subprocess.TimeoutExpired:
            return None

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def ends(desktop, work, case, act):
    game = Game(work, case)
    try:
        window = game.window(desktop)
        if window is None:
            check(False, f"{case}: no window appeared")
            return
        time.sleep(0.3)
        act(window)
        status = game.ended()
        check(status == 0, f"{case}: the game ended with status 0 within {GRACE:.0f} s ({status})")
        check(settings_written(game.folder), f"{case}: the closing step wrote the settings")
    finally:
        game.kill()


def goes_on(desktop, work, case, act, undo):
    game = Game(work, case)
    try:
        window = game.window(desktop)
        if window is None:
            check(False, f"{case}: no window appeared")
            return
        time.sleep(0.3)
        act(window)
        check(
            wait_for(lambda: desktop.x11.find(game.process.pid) is None, 5),
            f"{case}: the window went out of sight",
        )
        time.sleep(1.5)
        check(game.process.poll() is None, f"{case}: the game goes on")
        undo(window)
        window = game.window(desktop)
        check(window is not None, f"{case}: the window comes back")
        if window is not None:
            desktop.x11.close(window)
            check(game.ended() == 0, f"{case}: a close then ends the game")
    finally:
        game.kill()


def main():
    with tempfile.TemporaryDirectory() as work:
        for with_wm in (False, True):
            desktop = Desktop(work, with_wm)
            where = "openbox" if with_wm else "no window manager"
            try:
                ends(desktop, work, f"destroyed, {where}", desktop.x11.destroy)
                ends(desktop, work, f"unmapped, {where}", desktop.x11.unmap)
                if with_wm:
                    iconic = 3
                    goes_on(
                        desktop,
                        work,
                        "minimized, openbox",
                        lambda w: desktop.client_message(w, "WM_CHANGE_STATE", [iconic]),
                        # As a task bar brings it back.
                        lambda w: desktop.client_message(w, "_NET_ACTIVE_WINDOW", [2]),
                    )
                    goes_on(
                        desktop,
                        work,
                        "on another desktop, openbox",
                        lambda w: desktop.switch_to(1),
                        lambda w: desktop.switch_to(0),
                    )
            finally:
                desktop.stop()
    if failures:
        print(f"{len(failures)} failed")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
