#!/usr/bin/python3
"""MAP on a real school share: Debian's Samba on a loopback port with a
configuration of the test's own and a share in a temporary folder, mounted
with rclone's SMB backend through FUSE, and a child at work on it
(results_probe) while the server is stopped and, a few seconds later,
started again. Every line that the child made must reach the server whole,
and none twice.

rclone is run in two ways, which treat a file differently: with
--vfs-cache-mode writes a file is written to a local cache and sent to the
server after it is closed (and again after a failure); with
--vfs-cache-mode off it is streamed to the server and only closing it says
whether the server has it (fsync does nothing, and a file cannot be opened
again to append). The writer's pattern (open, write whole lines, fsync,
close; a new file after any failure) must keep every line in both.

usage: samba_share.py RESULTS_PROBE
"""
import csv
import io
import os
import pathlib
import pwd
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

KOLOMMEN = 38
PASSWORD = "rekenbrug-test"


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def need_tools():
    # A missing FUSE device would make every share test meaningless: this
    # test fails rather than skip, so that CI never passes without it.
    if not os.path.exists("/dev/fuse"):
        fail("/dev/fuse is missing: the share cannot be mounted (a chroot needs /dev bound)")
    for tool in ("smbd", "pdbedit", "rclone", "fusermount3"):
        if shutil.which(tool) is None and not os.path.exists("/usr/sbin/" + tool):
            fail(tool + " is missing (Debian packages samba, rclone, fuse3)")
    if os.geteuid() != 0:
        fail("needs root: Samba serves the share as the user nobody")


SKIPPED = 77  # ctest's SKIP_RETURN_CODE for this test


def nobody_reaches(folder):
    return subprocess.run(["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "test", "-x", str(folder)],
                          capture_output=True).returncode == 0


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Samba:
    def __init__(self, root):
        self.root = root
        self.share = root / "share"
        self.private = root / "private"
        self.port = free_port()
        for d in (self.share, self.private, self.private / "run", self.private / "lock", self.private / "state",
                  self.private / "cache"):
            d.mkdir(parents=True, exist_ok=True)
        nobody = pwd.getpwnam("nobody")
        os.chown(self.share, nobody.pw_uid, nobody.pw_gid)
        os.chmod(self.share, 0o777)
        p = self.private
        self.conf = root / "smb.conf"
        self.conf.write_text(f"""[global]
  server role = standalone server
  smb ports = {self.port}
  interfaces = lo
  bind interfaces only = yes
  pid directory = {p}/run
  lock directory = {p}/lock
  state directory = {p}/state
  cache directory = {p}/cache
  private dir = {p}
  ncalrpc dir = {p}/ncalrpc
  log file = {p}/log.%m
  passdb backend = tdbsam:{p}/passdb.tdb
  disable spoolss = yes
  load printers = no
  printcap name = /dev/null
  server min protocol = SMB2
[klas]
  path = {self.share}
  valid users = nobody
  read only = no
  force user = nobody
""")
        subprocess.run(["pdbedit", "-s", str(self.conf), "-a", "-u", "nobody", "-t"],
                       input=f"{PASSWORD}\n{PASSWORD}\n", text=True, check=True, capture_output=True)
        self.process = None

    def start(self):
        self.process = subprocess.Popen(["smbd", "--foreground", "--no-process-group", "-s", str(self.conf),
                                         "--debug-stdout"], stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT,
                                        start_new_session=True)
        deadline = time.time() + 30
        while time.time() < deadline:
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
                return
            except OSError:
                time.sleep(0.1)
        fail("smbd does not listen")

    def stop(self):
        # The server and every process it started for a connection.
        if self.process:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()
            self.process = None


class Mount:
    def __init__(self, samba, root, mode):
        self.point = root / ("mnt-" + mode)
        self.point.mkdir()
        env = dict(os.environ)
        obscured = subprocess.run(["rclone", "obscure", PASSWORD], capture_output=True, text=True,
                                  check=True).stdout.strip()
        env.update({"RCLONE_CONFIG": "/dev/null", "RCLONE_CONFIG_KLAS_TYPE": "smb",
                    "RCLONE_CONFIG_KLAS_HOST": "127.0.0.1", "RCLONE_CONFIG_KLAS_PORT": str(samba.port),
                    "RCLONE_CONFIG_KLAS_USER": "nobody", "RCLONE_CONFIG_KLAS_PASS": obscured})
        self.log = root / ("rclone-" + mode + ".log")
        self.process = subprocess.Popen(
            ["rclone", "mount", "klas:klas", str(self.point), "--vfs-cache-mode", mode, "--vfs-write-back", "1s",
             "--cache-dir", str(root / ("cache-" + mode)), "--dir-cache-time", "1s", "--log-file", str(self.log),
             "-v"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
        deadline = time.time() + 30
        while not os.path.ismount(self.point):
            if time.time() > deadline or self.process.poll() is not None:
                fail("rclone did not mount the share: " + self.log.read_text(errors="replace")[-2000:])
            time.sleep(0.1)

    def close(self):
        subprocess.run(["fusermount3", "-u", "-z", str(self.point)], capture_output=True)
        self.process.terminate()
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()


class Child:
    """results_probe at work, its lines read as they come."""

    def __init__(self, probe, map_, data, seed, count, pause):
        self.made = set()
        self.said = []
        self.process = subprocess.Popen([probe, "kind", str(map_), "Anna", str(data), str(seed), str(count),
                                         str(pause)], stdout=subprocess.PIPE, text=True,
                                        env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        for line in self.process.stdout:
            self.said.append(line.rstrip("\n"))
            words = line.split()
            if words and words[0] == "gemaakt":
                self.made.add(words[1])

    def wait(self, seconds):
        try:
            self.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            self.process.kill()
            fail("the child did not finish:\n" + "\n".join(self.said[-20:]))
        self.reader.join(10)


def lines_on_server(folder):
    """Every id on the server with the files it stands in; and what is not whole."""
    ids, broken = {}, []
    for path in sorted(pathlib.Path(folder).rglob("*.csv")):
        data = path.read_bytes()
        if not data.startswith(b"\xef\xbb\xbf"):
            broken.append(f"{path.name}: no byte-order mark")
            continue
        text = data[3:].decode("utf-8")
        if text and not text.endswith("\r\n"):
            broken.append(f"{path.name}: a line without its end")
        rows = list(csv.reader(io.StringIO(text), delimiter=";"))
        if not rows or rows[0][0] != "datum":
            broken.append(f"{path.name}: no header")
            continue
        for row in rows[1:]:
            if len(row) != KOLOMMEN:
                broken.append(f"{path.name}: {row}")
                continue
            ids.setdefault(row[-1], []).append(path.name)
    return ids, broken


def run(samba, root, probe, mode):
    mount = Mount(samba, root, mode)
    try:
        map_ = mount.point / ("klas-" + mode)
        map_.mkdir()
        data = root / ("data-" + mode)
        data.mkdir()
        child = Child(probe, map_, data, 20 + len(mode), 150, 25)
        time.sleep(1.5)
        samba.stop()
        print(f"[{mode}] server stopped after {len(child.made)} exercises", flush=True)
        time.sleep(3)
        samba.start()
        print(f"[{mode}] server started again after {len(child.made)} exercises", flush=True)
        child.wait(180)
        if "einde" not in child.said:
            fail(f"[{mode}] the child did not end as STOP ends:\n" + "\n".join(child.said[-10:]))
        server = samba.share / ("klas-" + mode)
        deadline = time.time() + 90
        while True:
            ids, broken = lines_on_server(server)
            if set(ids) >= child.made or time.time() > deadline:
                break
            time.sleep(1)
        notes = [s for s in child.said if s.startswith("melding")]
        lost = child.made - set(ids)
        if broken:
            fail(f"[{mode}] lines that are not whole: {broken[:5]}")
        if lost:
            fail(f"[{mode}] {len(lost)} of {len(child.made)} lines never reached the server; the child said {notes}")
        if set(ids) - child.made:
            fail(f"[{mode}] lines on the server that were never made: {sorted(set(ids) - child.made)[:5]}")
        twice = {i: f for i, f in ids.items() if len(f) > 1}
        in_one_file_twice = {i: f for i, f in twice.items() if len(set(f)) < len(f)}
        if in_one_file_twice:
            fail(f"[{mode}] a line twice in one file: {list(in_one_file_twice.items())[:3]}")
        if twice and mode == "writes":
            fail(f"[{mode}] lines written twice: {list(twice.items())[:3]}")
        files = sorted({f for fs in ids.values() for f in fs})
        print(f"[{mode}] {len(child.made)} lines made, all on the server in {len(files)} file(s); "
              f"{len(twice)} reached two files after a failed write (the overview counts each once); "
              f"the child said {notes or 'nothing on standard error'}", flush=True)
    finally:
        mount.close()


def main():
    if len(sys.argv) != 2:
        fail("usage: samba_share.py RESULTS_PROBE")
    need_tools()
    root = pathlib.Path(tempfile.mkdtemp(prefix="rekenbrug-share-"))
    os.chmod(root, 0o755)
    if not nobody_reaches(root):
        # Not a missing tool but a machine whose folders are closed to other
        # users (a chroot unpacked into a private folder closes even /).
        shutil.rmtree(root, ignore_errors=True)
        print(f"SKIP: Samba serves the share as the user nobody, who cannot reach {root}: "
              "a folder on its way is closed to others", flush=True)
        sys.exit(SKIPPED)
    samba = Samba(root)
    samba.start()
    try:
        for mode in ("writes", "off"):
            run(samba, root, sys.argv[1], mode)
    finally:
        samba.stop()
        shutil.rmtree(root, ignore_errors=True)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
