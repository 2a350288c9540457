#!/usr/bin/python3
"""The game's main window destroyed or withdrawn by another X client ends the game; minimized or
left on another desktop, it does not.

Runs the game on an X display of its own, with and without a window manager (openbox), and acts
on its window from this script's own X connection, as xdotool, xkill-like tools and window
manager scripts do. Each time the game must end by itself, with status 0 and its settings
written; where the window only went out of sight, it must still be running 1.5 s later, and a
close then ends it as usual.

Usage: window_gone_test.py GAME_EXECUTABLE [bare|openbox|minimized|elsewhere]...
bare and openbox run the cases of the window gone without and with the window manager;
minimized and elsewhere (on another desktop) those of the window out of sight, under openbox.
Without any, all of them run.
Exits 77 (skipped) where Xvfb, openbox or python3-xlib are missing.
"""

import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "system"))

from close_probe import settings_written  # noqa: E402
from x_desktop import Desktop, Game, begin, check, failures, wait_for  # noqa: E402

GAME = begin(__doc__, ("Xvfb", "openbox"))


def ends(desktop, work, case, act):
    game = Game(GAME, work, case)
    try:
        window = game.shown(desktop, case)
        if window is None:
            return
        act(window)
        status = game.ended()
        check(status == 0, f"{case}: the game ended by itself with status 0 ({status})")
        check(settings_written(game.folder), f"{case}: the closing step wrote the settings")
    finally:
        game.kill()


def goes_on(desktop, work, case, act, undo):
    game = Game(GAME, work, case)
    try:
        window = game.shown(desktop, case)
        if window is None:
            return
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
        chosen = sys.argv[2:] or ["bare", "openbox", "minimized", "elsewhere"]
        for where in chosen:
            desktop = Desktop(work, where != "bare")
            try:
                if where == "minimized":
                    iconic = 3
                    goes_on(
                        desktop,
                        work,
                        "minimized, openbox",
                        lambda w: desktop.client_message(w, "WM_CHANGE_STATE", [iconic]),
                        # As a task bar brings it back.
                        lambda w: desktop.client_message(w, "_NET_ACTIVE_WINDOW", [2]),
                    )
                elif where == "elsewhere":
                    goes_on(
                        desktop,
                        work,
                        "on another desktop, openbox",
                        lambda w: desktop.switch_to(1),
                        lambda w: desktop.switch_to(0),
                    )
                else:
                    manager = "openbox" if where == "openbox" else "no window manager"
                    ends(desktop, work, f"destroyed, {manager}", desktop.x11.destroy)
                    ends(desktop, work, f"unmapped, {manager}", desktop.x11.unmap)
            finally:
                desktop.stop()
    if failures:
        print(f"{len(failures)} failed")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
