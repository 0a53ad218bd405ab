#!/usr/bin/env bash
# Runs one of the screen-reader walks through the real program on the
# desktop of scripts/desktop.sh, on a D-Bus session of its own with the
# accessibility bus (which desktop.py starts):
#   screen_reader  a small accessibility client (screen_reader.py) works
#                  the program as a screen reader sees it;
#   with_orca      Orca, with a voice of none, hears real key events, and
#                  what it would say is read from its record (with_orca.py);
#   teacher_with_orca
#                  the same for the teacher's window (teacher_with_orca.py).
#
# usage: reader_session.sh screen_reader|with_orca|teacher_with_orca PATH/TO/rekenbrug
set -uo pipefail

client=$1
program=$2
here=$(cd "$(dirname "$0")" && pwd)
# Debian's Orca and bindings are for Debian's own Python, whatever else is
# on PATH.
python=/usr/bin/python3

skip() {
    echo "SKIP: $* (./test installs it)"
    exit 77
}

tools=(Xvfb openbox xprop dbus-run-session dbus-send)
case $client in
screen_reader)
    needs='import gi; gi.require_version("Atspi", "2.0"); import pyatspi'
    needed="the accessibility client library (python3-pyatspi)"
    ;;
with_orca | teacher_with_orca)
    tools+=(xdotool)
    needs='import importlib.util, sys; sys.exit(importlib.util.find_spec("orca.orca") is None)'
    needed="the screen reader Orca (orca)"
    ;;
*)
    echo "usage: $0 screen_reader|with_orca|teacher_with_orca PATH/TO/rekenbrug" >&2
    exit 2
    ;;
esac

for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "the accessibility bus (at-spi2-core) is not installed"
[ -x "$python" ] || skip "$python is not installed"
"$python" -c "$needs" 2>/dev/null || skip "$needed is not installed"

. "$here/../../scripts/desktop.sh"
start_desktop || fail "no desktop to run the program on"

# Under the sanitizer, the leaks of Qt's accessibility bridge that only a
# screen reader brings about are known (see lsan-reader.supp). The
# sanitizer takes one suppressions file, the last one named: it gets the
# test's own list and these lines together.
if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]+) ]]; then
    cat "${BASH_REMATCH[1]}" "$here/lsan-reader.supp" >"$work/lsan.supp"
    export LSAN_OPTIONS="$LSAN_OPTIONS:suppressions=$work/lsan.supp"
fi

# dbus-run-session ends the session bus, and with it the accessibility bus
# and its registry, when the client ends.
dbus-run-session -- "$python" "$here/$client.py" "$program"
status=$?
if [ "$status" -ne 0 ] && [ -s "$work/openbox.log" ]; then
    echo "--- openbox log"
    cat "$work/openbox.log"
fi
exit "$status"
