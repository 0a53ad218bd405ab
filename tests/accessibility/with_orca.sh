#!/usr/bin/env bash
# A child works the program with Orca, the screen reader of the Debian
# desktop: the real program under a virtual X server with a window manager,
# on a D-Bus session of its own with the accessibility bus, Orca with a
# voice of none, real key events, and what Orca would say read from its
# record (with_orca.py).
#
# usage: with_orca.sh PATH/TO/rekenbrug
set -uo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# Debian's Orca and bindings are for Debian's own Python, whatever else is
# on PATH.
python=/usr/bin/python3

skip() {
    echo "SKIP: $* (./test installs it)"
    exit 77
}

for tool in Xvfb openbox xprop xdotool dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "the accessibility bus (at-spi2-core) is not installed"
[ -x "$python" ] || skip "$python is not installed"
"$python" -c 'import importlib.util, sys; sys.exit(importlib.util.find_spec("orca.orca") is None)' 2>/dev/null ||
    skip "the screen reader Orca (orca) is not installed"

exec dbus-run-session -- "$python" "$here/with_orca.py" "$program"
