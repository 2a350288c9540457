#!/usr/bin/python3
"""Closes the game over and over, as a player's desktop does, and counts how each close ended.

  close_probe.py x11 GAME WORK COUNT PARALLEL
      on the X display in $DISPLAY: a WM_DELETE_WINDOW client message, as a close box sends
  close_probe.py wayland GAME WORK COUNT PARALLEL
      under the sway whose socket is $SWAYSOCK: swaymsg kill, as sway's close binding does
  close_probe.py destroy GAME WORK COUNT PARALLEL
      on the X display in $DISPLAY: XDestroyWindow on the game's window from this client
  close_probe.py unmap GAME WORK COUNT PARALLEL
      on the X display in $DISPLAY: XUnmapWindow on the game's window from this client

Each round starts a copy of the game in a folder of its own (WORK/slot-N, where it keeps its
settings beside it), waits for its window to appear, closes it at a random moment in the first
2 s after that, and gives the process 1 s to end. Up to PARALLEL rounds run at once. It prints
one result line with the counts, and each failure on a line above it; it exits 1 on any failure.
"""

import os
import random
import shutil
import subprocess
import sys
import threading
import time

from game_facts import fact

CLOSE_WINDOW = 2.0  # a close comes at a random moment this long after the window appears
GRACE = 1.0  # the process must be gone this long after the close
START_TIMEOUT = 30.0  # for the window to appear on a loaded machine
SETTINGS = "zunoria.ini"


class X11:
    """The game's top-level window found by its _NET_WM_PID among the X server's windows."""

    def __init__(self):
        from Xlib import X, display, protocol

        self.X, self.protocol = X, protocol
        self.display = display.Display()
        self.root = self.display.screen().root
        self.pid_atom = self.display.intern_atom("_NET_WM_PID")
        self.protocols = self.display.intern_atom("WM_PROTOCOLS")
        self.delete = self.display.intern_atom("WM_DELETE_WINDOW")

    def _windows(self, window):
        # The window manager's frames hold the clients one level down; Qt's own helper windows
        # carry the pid too but are never mapped.
        try:
            children = window.query_tree().children
        except Exception:
            return
        for child in children:
            yield child
            yield from self._windows(child)

    def find(self, pid):
        from Xlib import error

        for window in self._windows(self.root):
            try:
                prop = window.get_full_property(self.pid_atom, self.X.AnyPropertyType)
                if not prop or prop.value[0] != pid:
                    continue
                if window.get_attributes().map_state != self.X.IsViewable:
                    continue
                if window.get_wm_name() != fact("name"):
                    continue
                return window
            except error.XError:
                continue
        return None

    def close(self, window):
        event = self.protocol.event.ClientMessage(
            window=window,
            client_type=self.protocols,
            data=(32, [self.delete, self.X.CurrentTime, 0, 0, 0]),
        )
        window.send_event(event, event_mask=self.X.NoEventMask)
        self.display.flush()

    def destroy(self, window):
        window.destroy()
        self.display.sync()

    def unmap(self, window):
        window.unmap()
        self.display.sync()


class Sway:
    """The game's view found by its pid in sway's tree."""

    def find(self, pid):
        import json

        try:
            tree = json.loads(
                subprocess.run(
                    ["swaymsg", "-r", "-t", "get_tree"],
                    capture_output=True,
                    check=True,
                    timeout=10,
                ).stdout
            )
        except (subprocess.SubprocessError, ValueError):
            return None
        stack = [tree]
        while stack:
            node = stack.pop()
            if node.get("pid") == pid and node.get("name") == fact("name"):
                return pid
            stack += node.get("nodes", []) + node.get("floating_nodes", [])
        return None

    def close(self, pid):
        subprocess.run(
            ["swaymsg", f"[pid={pid}] kill"], capture_output=True, check=True, timeout=10
        )


def settings_written(folder):
    path = os.path.join(folder, SETTINGS)
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return any(line.startswith("MAX=") for line in f)
    except OSError:
        return False


class Probe:
    def __init__(self, mode, game, work, count, parallel):
        self.mode, self.game, self.work = mode, game, work
        self.count, self.parallel = count, parallel
        self.lock = threading.Lock()
        self.started = 0
        self.ended = 0  # within GRACE of the close, with status 0
        self.written = 0
        self.latencies = []
        self.failures = []

    def next_round(self):
        with self.lock:
            if self.started >= self.count:
                return None
            self.started += 1
            return self.started

    def fail(self, number, what, stderr_path):
        try:
            with open(stderr_path, encoding="utf-8", errors="replace") as f:
                said = f.read().strip()
        except OSError:
            said = ""
        with self.lock:
            said = f"; the game said: {said}" if said else ""
            self.failures.append(f"close {number}: {what}{said}")

    def slot(self, index):
        folder = os.path.join(self.work, f"slot-{index}")
        os.makedirs(folder, exist_ok=True)
        game = os.path.join(folder, "zunoria")
        shutil.copy(self.game, game)
        window_system = Sway() if self.mode == "wayland" else X11()
        rng = random.Random()
        while (number := self.next_round()) is not None:
            self.round(number, folder, game, window_system, rng)

    def round(self, number, folder, game, window_system, rng):
        settings = os.path.join(folder, SETTINGS)
        if os.path.exists(settings):
            os.remove(settings)
        stderr_path = os.path.join(folder, "stderr")
        env = dict(os.environ)
        env["QT_QPA_PLATFORM"] = "wayland" if self.mode == "wayland" else "xcb"
        with open(stderr_path, "wb") as stderr:
            process = subprocess.Popen(
                [game], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=stderr
            )
        try:
            deadline = time.monotonic() + START_TIMEOUT
            window = None
            while window is None:
                if process.poll() is not None:
                    what = f"the game ended by itself with status {process.returncode}"
                    self.fail(number, what, stderr_path)
                    return
                if time.monotonic() > deadline:
                    self.fail(number, "no window appeared", stderr_path)
                    return
                time.sleep(0.02)
                window = window_system.find(process.pid)
            delay = rng.uniform(0, CLOSE_WINDOW)
            time.sleep(delay)
            if self.mode == "destroy":
                window_system.destroy(window)
            elif self.mode == "unmap":
                window_system.unmap(window)
            else:
                window_system.close(window)
            closed = time.monotonic()
            try:
                status = process.wait(GRACE)
            except subprocess.TimeoutExpired:
                status = None
            latency = time.monotonic() - closed
            written = settings_written(folder)
            with self.lock:
                self.written += written
                if status == 0:
                    self.ended += 1
                    self.latencies.append(latency)
            if status is None:
                try:
                    process.wait(5)
                    late = f"it ended {time.monotonic() - closed:.1f} s after it"
                except subprocess.TimeoutExpired:
                    late = "it was still running 6 s after it"
                settings = "written" if written else "not written"
                what = (
                    f"closed {delay:.2f} s after the window appeared, the game ran on past"
                    f" {GRACE:.0f} s ({late}); settings {settings}"
                )
                self.fail(number, what, stderr_path)
            elif status != 0:
                self.fail(number, f"the game ended with status {status}", stderr_path)
            elif not written:
                self.fail(number, "the game ended without writing its settings", stderr_path)
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()

    def run(self):
        threads = [threading.Thread(target=self.slot, args=(i,)) for i in range(self.parallel)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        for failure in self.failures:
            print(f"close-probe: FAILED: {failure}")
        worst = max(self.latencies, default=0.0)
        what = {
            "x11": "X11 WM_DELETE_WINDOW",
            "wayland": "Wayland swaymsg kill",
            "destroy": "X11 XDestroyWindow",
            "unmap": "X11 XUnmapWindow",
        }
        print(
            f"close-probe: {what[self.mode]}: {self.count} closes, {self.ended} ended within"
            f" {GRACE:.0f} s, {self.count - self.ended} left running or failed,"
            f" {self.written} wrote the settings; slowest end {worst * 1000:.0f} ms"
        )
        return 0 if not self.failures and self.ended == self.count == self.written else 1


def main(argv):
    if len(argv) != 6 or argv[1] not in ("x11", "wayland", "destroy", "unmap"):
        print(__doc__, file=sys.stderr)
        return 2
    return Probe(argv[1], argv[2], argv[3], int(argv[4]), int(argv[5])).run()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
