"""The desktop that the screen-reader tests work the program on.

A virtual X server on a free display, the openbox window manager and the
accessibility bus, on the D-Bus session that the test runs in (the shell
script of each test starts one with dbus-run-session), with scratch folders
for whatever the programs keep, so that nothing of the user's own desktop is
touched. Everything started is ended in reverse order.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

WAIT = 20.0  # seconds that any one expected change may take
START = 60.0  # seconds that a program of the desktop may take to start

started = time.monotonic()


def log(message):
    print(f"[{time.monotonic() - started:6.2f}s] {message}", flush=True)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(main, usage, passed):
    """Runs main(program) with the program named on the command line and
    ends with PASS or FAIL and the test's exit status."""
    if len(sys.argv) != 2:
        sys.exit(usage)
    try:
        main(sys.argv[1])
    except Failure as failure:
        print(f"FAIL: {failure}", flush=True)
        sys.exit(1)
    print(f"PASS: {passed}", flush=True)


def poll(condition, what, timeout=WAIT, interval=0.05, pump=None):
    """Waits until condition() gives a true value and returns it."""
    deadline = time.monotonic() + timeout
    while True:
        if pump:
            pump()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


class Desktop:
    """Xvfb, openbox and the accessibility bus; then the programs started."""

    def __init__(self, prefix):
        self.work = tempfile.mkdtemp(prefix=prefix)
        self.processes = []
        self.shown_logs = []  # logs printed when the test fails

    def path(self, name):
        return os.path.join(self.work, name)

    def start(self, name, args, **kwargs):
        logfile = open(self.path(name + ".log"), "wb")
        process = subprocess.Popen(args, stdout=logfile, stderr=subprocess.STDOUT, **kwargs)
        self.processes.append((name, process))
        return process

    def __enter__(self):
        try:
            return self._start_desktop()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise

    def _start_desktop(self):
        for variable, folder in (("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                                 ("XDG_CACHE_HOME", "cache"), ("XDG_RUNTIME_DIR", "runtime")):
            os.makedirs(self.path(folder), mode=0o700)
            os.environ[variable] = self.path(folder)
        # Settings that a program writes stay in this process tree.
        os.environ["GSETTINGS_BACKEND"] = "memory"

        # A window manager gives the window its activation, which makes the
        # first exercise, and the keyboard. Now and then, with other X
        # servers starting at the same moment, it cannot open the display
        # that the X server reported ("server already running" in the X
        # server's log): then both start again, on another display.
        for _ in range(3):
            xvfb = self._start_x_server()
            openbox = self.start("openbox", ["openbox", "--sm-disable"])
            if poll(lambda: openbox.poll() is not None or b"window id" in subprocess.run(
                    ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True).stdout,
                    "the window manager", timeout=START) and openbox.poll() is None:
                break
            log(f"the window manager could not open {os.environ['DISPLAY']}; again")
            for process in (openbox, xvfb):
                process.terminate()
                process.wait()
        else:
            raise Failure("the window manager did not start")
        self.shown_logs.append("openbox")

        # The accessibility bus, started before anything uses it so that it
        # is found at once instead of being started on demand.
        self.start("at-spi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        poll(lambda: b"boolean true" in subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
            capture_output=True).stdout, "the accessibility bus", timeout=START)
        log("accessibility bus up")
        self.shown_logs.append("at-spi-bus")
        return self

    def start_program(self, program, *options):
        """Starts the program, with the options given, with its accessibility
        on, whatever the desktop says; the listeners of the test must be
        registered by now, since the program asks which events are listened
        for when its accessibility starts, and a listener registered while it
        starts can be missed."""
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   LC_ALL="C.UTF-8")
        process = self.start("rekenbrug", [program, *options], env=env)
        if "rekenbrug" not in self.shown_logs:
            self.shown_logs.insert(0, "rekenbrug")
        log(f"program started, pid {process.pid}")
        return process

    def _start_x_server(self):
        """Starts an X server on a free display, which it picks and reports,
        and points DISPLAY at it. Its keys do not repeat: on a busy machine
        the release of a key that a test pressed can come late enough for
        the key to repeat, and a repeated key is a command or a character
        that the test never gave."""
        read_end, write_end = os.pipe()
        xvfb = self.start("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                                   "-nolisten", "tcp", "-r"], pass_fds=(write_end,))
        os.close(write_end)
        display = b""
        deadline = time.monotonic() + START
        while not display.endswith(b"\n"):
            check(time.monotonic() < deadline, "the X server did not report its display")
            chunk = os.read(read_end, 16)
            check(chunk, "the X server ended before it reported its display")
            display += chunk
        os.close(read_end)
        os.environ["DISPLAY"] = ":" + display.decode().strip()
        log(f"X server on {os.environ['DISPLAY']}")
        return xvfb

    def __exit__(self, *exc):
        for name, process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        if exc[0] is not None:
            for name in self.shown_logs:
                path = self.path(name + ".log")
                if os.path.exists(path):
                    with open(path, errors="replace") as f:
                        text = f.read().strip()
                    if text:
                        print(f"--- {name} log\n{text}")
            print(f"--- the scratch folder is kept: {self.work}")
        else:
            shutil.rmtree(self.work, ignore_errors=True)
        return False


def answers_for(t1, op, t2):
    """The right answers of an exercise, worked as the program teaches:
    the split of term 2 ("Term2Invul1", "Term2Invul2"), the loop value
    ("Invul3"), the rest once more ("Invul4") and the result ("Som")."""
    if op in ("+", "plus"):
        first = t2 // 10 * 10 if t2 >= 10 else t1 // 10 * 10 + 10 - t1
        loop, result = t1 + first, t1 + t2
    else:
        first = t2 // 10 * 10 if t2 >= 10 else t1 % 10
        loop, result = t1 - first, t1 - t2
    rest = t2 - first
    return {"Term2Invul1": str(first), "Term2Invul2": str(rest), "Invul3": str(loop),
            "Invul4": str(rest), "Som": str(result)}
