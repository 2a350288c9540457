"""What the tests that run the game on an X display of their own share: the display itself,
with openbox on it when asked for, and the way they check and wait.

Needs python3-xlib; a test imports this inside its check for it and skips without it.
"""

import os
import subprocess
import time

from Xlib import X, protocol

from close_probe import X11

failures = []


def check(ok, what):
    print(("ok: " if ok else "FAIL: ") + what)
    if not ok:
        failures.append(what)


def wait_for(predicate, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = predicate()
        if result:
            return result
        time.sleep(0.02)
    return None


def connect():
    """A connection to the display, or None while the server is not yet answering on it (a
    loaded machine may leave it a moment behind its word)."""
    try:
        return X11()
    except Exception:  # python-xlib raises its own errors and OSError alike
        return None


class Desktop:
    """An X display, with openbox on it when asked for."""

    def __init__(self, work, with_wm):
        self.processes = []
        read, write = os.pipe()
        self.processes.append(
            subprocess.Popen(
                ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24"]
                + ["-nolisten", "tcp"],
                pass_fds=(write,),
                stderr=subprocess.DEVNULL,
            )
        )
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number:
            raise SystemExit("FAIL: Xvfb did not start")
        os.environ["DISPLAY"] = f":{number}"
        self.x11 = wait_for(connect, 10)
        if self.x11 is None:
            raise SystemExit(f"FAIL: no connection to Xvfb :{number}")
        if with_wm:
            self.processes.append(
                subprocess.Popen(
                    ["openbox"], stderr=subprocess.DEVNULL, env=dict(os.environ, HOME=work)
                )
            )
            check_atom = self.x11.display.intern_atom("_NET_SUPPORTING_WM_CHECK")
            root = self.x11.root
            if not wait_for(lambda: root.get_full_property(check_atom, X.AnyPropertyType), 20):
                raise SystemExit("FAIL: openbox did not start")

    def client_message(self, window, type_name, data):
        event = protocol.event.ClientMessage(
            window=window,
            client_type=self.x11.display.intern_atom(type_name),
            data=(32, data + [0] * (5 - len(data))),
        )
        self.x11.root.send_event(
            event, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask
        )
        self.x11.display.sync()

    def switch_to(self, number):
        self.client_message(self.x11.root, "_NET_CURRENT_DESKTOP", [number])

    def stop(self):
        for process in reversed(self.processes):
            process.terminate()
            process.wait()
