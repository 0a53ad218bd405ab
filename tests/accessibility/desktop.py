"""The desktop that the screen-reader tests work the program on.

The accessibility bus, on the D-Bus session that the test runs in, and on
the X server with its window manager that the test is given in DISPLAY
(reader_session.sh starts both, and the session with dbus-run-session),
with scratch folders for whatever the programs keep, so that nothing of the
user's own desktop is touched. Everything started is ended in reverse
order.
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

        check(os.environ.get("DISPLAY"), "no X server in DISPLAY (reader_session.sh starts one)")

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
