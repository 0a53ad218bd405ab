#!/usr/bin/env python3
"""Measures the start-up of window programs from outside, side by side, and
compares the first with each of the others.

For each program and repetition (the programs take turns): the time from
exec to the window being mapped, the time until its first content is on the
screen, the processor time that the process took until then (all its
threads, from the scheduler's account in /proc, which a busy machine does
not inflate as it does the wall-clock times), and the peak resident memory
(max RSS) of the process. It runs its own Xvfb (with openbox) and reads the
screen from Xvfb's frame buffer file, so nothing in the programs is changed
to be measured.

usage: measure.py REPETITIONS NAME=PROGRAM:PROBE [NAME=PROGRAM:PROBE ...]

PROGRAM is the program's path, with its arguments after it, separated by
blanks.

PROBE says what "content on the screen" is, in client coordinates:
  dark:X,Y,W,H     some dark pixel (text) inside the box
  colour:X,Y,R,G,B the pixel has that colour
"""
import glob
import mmap
import os
import shlex
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time

SCREEN = (1280, 1024)


def start_x_server(fbdir):
    """Xvfb on a free display; another program may take the same number at
    the same moment, so a failed start is tried again."""
    for _ in range(20):
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "%dx%dx24" % SCREEN,
             "-nolisten", "tcp", "-fbdir", fbdir],
            pass_fds=[write_fd], stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = os.read(read_fd, 16).decode().strip()
        os.close(read_fd)
        screen_file = os.path.join(fbdir, "Xvfb_screen0")
        for _ in range(100):
            if xvfb.poll() is not None or os.path.exists(screen_file):
                break
            time.sleep(0.02)
        time.sleep(0.2)
        if number and xvfb.poll() is None and os.path.exists(screen_file):
            os.environ["DISPLAY"] = ":" + number
            return xvfb, FrameBuffer(screen_file)
        xvfb.kill()
        xvfb.wait()
        time.sleep(0.1)
    sys.exit("Xvfb did not start")


def start_display(fbdir):
    xvfb, fb = start_x_server(fbdir)
    wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(200):
        if b"window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                          capture_output=True).stdout:
            break
        time.sleep(0.05)
    return xvfb, wm, fb


class FrameBuffer:
    """The screen of Xvfb as an XWD file that it keeps up to date."""

    def __init__(self, path):
        self.file = open(path, "rb")
        self.map = mmap.mmap(self.file.fileno(), 0, access=mmap.ACCESS_READ)
        header = struct.unpack(">25I", self.map[:100])
        header_size, ncolors, self.bytes_per_line = header[0], header[19], header[12]
        self.offset = header_size + ncolors * 12

    def pixel(self, x, y):
        at = self.offset + y * self.bytes_per_line + x * 4
        b, g, r = self.map[at], self.map[at + 1], self.map[at + 2]
        return r, g, b


def window_of(pid):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "."],
                         capture_output=True, text=True).stdout.split()
    return out[0] if out else None


def client_origin(window):
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
    values = {}
    for line in info.splitlines():
        if "Absolute upper-left" in line:
            values[line.split(":")[0].strip()[-1]] = int(line.split(":")[1])
    return values.get("X", 0), values.get("Y", 0)


def probe_holds(fb, origin, probe):
    kind, args = probe.split(":")
    n = [int(v) for v in args.split(",")]
    ox, oy = origin
    if kind == "colour":
        return fb.pixel(ox + n[0], oy + n[1]) == tuple(n[2:5])
    x, y, w, h = n
    for py in range(oy + y, oy + y + h):
        for px in range(ox + x, ox + x + w):
            if sum(fb.pixel(px, py)) < 150:
                return True
    return False


def cpu_seconds(pid):
    """The processor time of all threads of a process so far, in seconds:
    the first field of each thread's schedstat, in nanoseconds."""
    total = 0
    for path in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(path) as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass  # a thread that has just ended
    return total / 1e9


def run_once(command, probe, fb):
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shown = content = cpu = None
    window = None
    deadline = start + 30
    while time.monotonic() < deadline and content is None:
        if window is None:
            window = window_of(process.pid)
            if window is not None:
                shown = time.monotonic() - start
        if window is not None and probe_holds(fb, client_origin(window), probe):
            content = time.monotonic() - start
            cpu = cpu_seconds(process.pid)
        else:
            time.sleep(0.002)
    process.send_signal(signal.SIGTERM)
    _, _, usage = os.wait4(process.pid, 0)
    return shown, content, usage.ru_maxrss / 1024.0, cpu


def main():
    repetitions = int(sys.argv[1])
    programs = []
    for argument in sys.argv[2:]:
        name, rest = argument.split("=", 1)
        program, probe = rest.split(":", 1)
        programs.append((name, shlex.split(program), probe))
    with tempfile.TemporaryDirectory() as fbdir:
        xvfb, wm, fb = start_display(fbdir)
        try:
            results = {name: [] for name, _, _ in programs}
            for name, program, probe in programs:  # one warm-up run each
                run_once(program, probe, fb)
            for _ in range(repetitions):
                for name, program, probe in programs:
                    results[name].append(run_once(program, probe, fb))
        finally:
            wm.terminate()
            xvfb.terminate()
            wm.wait()
            xvfb.wait()
    width = max(12, *(len(name) for name in results))
    print("%-*s %14s %18s %14s %14s" % (width, "program", "shown (ms)", "content (ms)", "CPU (ms)", "max RSS (MB)"))
    medians = {}
    for name, runs in results.items():
        shown = statistics.median(r[0] for r in runs) * 1000
        content = statistics.median(r[1] for r in runs) * 1000
        rss = statistics.median(r[2] for r in runs)
        cpu = statistics.median(r[3] for r in runs) * 1000
        medians[name] = (shown, content, rss, cpu)
        print("%-*s %14.1f %18.1f %14.1f %14.1f" % (width, name, shown, content, cpu, rss))
    # The first program against each of the others.
    (a, ma), *others = medians.items()
    for b, mb in others:
        print("%s / %s: shown %.2fx, content %.2fx, CPU %.2fx, memory %+.1f MB"
              % (a, b, ma[0] / mb[0], ma[1] / mb[1], ma[3] / mb[3], ma[2] - mb[2]))
    print("medians of %d runs each (after one warm-up run), programs taking turns" % repetitions)


if __name__ == "__main__":
    main()
