#!/usr/bin/env bash
# A child with a screen reader works exercises from start to finish: the
# real program under a virtual X server with a window manager, on a D-Bus
# session of its own with the accessibility bus, worked through by a small
# accessibility client (screen_reader.py) as a screen reader sees it.
#
# usage: screen_reader.sh PATH/TO/rekenbrug
set -uo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# Debian's bindings are for Debian's own Python, whatever else is on PATH.
python=/usr/bin/python3

skip() {
    echo "SKIP: $* (./test installs it)"
    exit 77
}

for tool in Xvfb openbox xprop dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "the accessibility bus (at-spi2-core) is not installed"
[ -x "$python" ] || skip "$python is not installed"
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); import pyatspi' 2>/dev/null ||
    skip "the accessibility client library (python3-pyatspi) is not installed"

# dbus-run-session ends the session bus, and with it the accessibility bus
# and its registry, when the client ends.
exec dbus-run-session -- "$python" "$here/screen_reader.py" "$program"
