#!/usr/bin/python3
"""Qt Charts is mapped only once 成績 has opened: a game that has shown its first frame holds no
Qt Charts library in /proc/PID/maps, and the same game after 成績 was opened from its menu does.
Nor does the first frame, its window icon set, map Qt's SVG renderer or SQLite, nor open the
records' file, which 成績 opens, with SQLite read in then.

The game runs from a copy laid out as the build tree and an installation are, the charts module
in its folder relative to the executable, on an X display of its own with openbox; 成績 is opened
with F10 and the arrow keys, as a player does it.

Usage: charts_on_demand_test.py GAME_EXECUTABLE CHARTS_MODULE
Exits 77 (skipped) where Xvfb, openbox, xdotool or python3-xlib are missing.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "system"))

from game_facts import menu_keys  # noqa: E402
from x_desktop import Desktop, check, failures, skip, wait_for  # noqa: E402

if len(sys.argv) != 3:
    print(__doc__)
    sys.exit(2)
GAME, MODULE = sys.argv[1:]
for tool in ("Xvfb", "openbox", "xdotool"):
    if not shutil.which(tool):
        skip(f"{tool} is not installed")
sys.argv = sys.argv[:2]


def mapped(pid, name):
    with open(f"/proc/{pid}/maps", encoding="utf-8") as maps:
        return any(name in line for line in maps)


def popup_shown(x11):
    """A popup on screen, as Qt's menus are: a mapped window the window manager leaves alone."""
    from Xlib import X, error

    for child in x11.root.query_tree().children:
        try:
            attributes = child.get_attributes()
        except error.XError:  # gone meanwhile
            continue
        if attributes.override_redirect and attributes.map_state == X.IsViewable:
            return child
    return None


def main():
    with tempfile.TemporaryDirectory() as work:
        desktop = Desktop(work, with_wm=True)
        game = None
        try:
            # The module where the build tree has it, relative to the executable.
            relative = os.path.relpath(os.path.dirname(MODULE), os.path.dirname(GAME))
            app = os.path.join(work, "tree", "app")
            os.makedirs(app)
            copy = os.path.join(app, "zunoria")
            shutil.copy(GAME, copy)
            modules = os.path.normpath(os.path.join(app, relative))
            os.makedirs(modules, exist_ok=True)
            shutil.copy(MODULE, modules)
            env = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=work)
            env.pop("QT_PLUGIN_PATH", None)
            game = subprocess.Popen([copy], env=env, stdout=subprocess.DEVNULL)
            window = wait_for(lambda: desktop.x11.find(game.pid), 30)
            if window is None:
                check(False, "the game showed its window")
                return
            time.sleep(1.0)  # the first frame is painted and start-up's own work done
            check(not mapped(game.pid, "libQt6Charts"), "no Qt Charts at the first frame")
            check(not mapped(game.pid, "libQt6Svg"), "no SVG renderer at the first frame")
            check(not mapped(game.pid, "libsqlite3"), "no SQLite at the first frame")
            # A copy outside an installation keeps its records beside itself.
            records = os.path.join(app, "records.sqlite3")
            check(not os.path.exists(records), "no records file at the first frame")
            # As a player does, the arrows only once the menu is there to take them: on a loaded
            # machine keys sent at once reach the main window before the menu shows.
            subprocess.run(["xdotool", "key", "F10"], check=True)
            check(wait_for(lambda: popup_shown(desktop.x11), 20) is not None, "the menu opened")
            keys = menu_keys("mStats", "keyboard") + ["Return"]
            subprocess.run(["xdotool", "key", "--delay", "100"] + keys, check=True)
            check(
                wait_for(lambda: mapped(game.pid, "libQt6Charts"), 20) is not None,
                "Qt Charts mapped once 成績 opened",
            )
            check(os.path.exists(records), "the records file made once 成績 opened")
            check(mapped(game.pid, "libsqlite3"), "SQLite mapped once 成績 opened")
            check(game.poll() is None, "the game goes on")
        finally:
            if game is not None and game.poll() is None:
                game.kill()
                game.wait()
            desktop.stop()
    sys.exit(1 if failures else 0)


main()
