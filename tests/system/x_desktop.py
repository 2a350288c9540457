"""What the tests that run the game on an X display of their own share: their start, the
display itself (with openbox on it when asked for), the game on it, and the way they check and
wait.

A test calls begin() first, which skips it where its tools or python3-xlib are missing; the
rest needs python3-xlib.
"""

import contextlib
import fcntl
import importlib.util
import os
import shutil
import subprocess
import sys
import time

SKIP = 77
# How long a game has to end once it is closed: a quiet machine takes a tenth of a second at
# most, and a loaded one of two cores running the suite beside may take many times that; the
# close's own speed is close-test's to measure, over hundreds of closes.
GRACE = 5.0

failures = []


def skip(reason):
    print(f"SKIP: {reason}")
    sys.exit(SKIP)


def begin(usage, tools):
    """The command line's first argument, the game's executable, or the usage and exit status 2;
    a skip where one of the tools or python3-xlib is missing."""
    if len(sys.argv) < 2:
        print(usage)
        sys.exit(2)
    for tool in tools:
        if not shutil.which(tool):
            skip(f"{tool} is not installed")
    if importlib.util.find_spec("Xlib") is None:
        skip("python3-xlib is not installed")
    return sys.argv[1]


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
    from close_probe import X11

    try:
        return X11()
    except Exception:  # python-xlib raises its own errors and OSError alike
        return None


# Two X servers that start or stop at the same moment can take one display number, one of them
# then finding its socket gone; every test that starts one, in this build or another on the
# machine, takes this lock only while its server starts and while it stops, and otherwise runs
# side by side with the others.
X_SERVER_LOCK = "/tmp/zunoria-x-server-start.lock"


@contextlib.contextmanager
def x_server_turn():
    # Read-only, so a lock file another user made serves as well.
    lock = os.open(X_SERVER_LOCK, os.O_RDONLY | os.O_CREAT | os.O_CLOEXEC, 0o644)
    try:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield
    finally:
        os.close(lock)


def start_xvfb(arguments, **popen):
    """Xvfb on a display number of its own; returns the process and the number, once the server
    answers on it."""
    read, write = os.pipe()
    with x_server_turn():
        process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write)] + arguments,
            pass_fds=(write,),
            **popen,
        )
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
    return process, number


def stop_xvfb(process):
    with x_server_turn():
        process.terminate()
        process.wait()


class Desktop:
    """An X display, with openbox on it when asked for."""

    def __init__(self, work, with_wm):
        from Xlib import X

        self.processes = []
        xvfb, number = start_xvfb(
            ["-screen", "0", "1280x1024x24", "-nolisten", "tcp"], stderr=subprocess.DEVNULL
        )
        self.processes.append(xvfb)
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
        from Xlib import X, protocol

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
        for process in reversed(self.processes[1:]):
            process.terminate()
            process.wait()
        stop_xvfb(self.processes[0])


class Game:
    """A copy of the game in a folder of its own in work, running on the display."""

    def __init__(self, executable, work, name):
        self.folder = os.path.join(work, name)
        os.makedirs(self.folder)
        copy = os.path.join(self.folder, "zunoria")
        shutil.copy(executable, copy)
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=work)
        self.process = subprocess.Popen([copy], env=env, stdout=subprocess.DEVNULL)

    def window(self, desktop):
        return wait_for(lambda: desktop.x11.find(self.process.pid), 30)

    def shown(self, desktop, case, settle=0.3):
        """Its window once it is up and has had settle seconds to take input; None, checked as
        a failure of case, when no window appears."""
        window = self.window(desktop)
        if window is None:
            check(False, f"{case}: no window appeared")
            return None
        time.sleep(settle)
        return window

    def ended(self, seconds=GRACE):
        """Its exit status once it has ended, within seconds; None while it still runs."""
        try:
            return self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            return None

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
