#!/usr/bin/env bash
# The real program as a child works it, under a virtual X server with a
# window manager, typed at with real X key events: an answer in the result
# field, F3 for "?!", Enter for OK.
#
#  - Without options it keeps nothing: its home folder and the folder it
#    is started in are watched while the child works and after STOP, and
#    nothing in them is made, changed or removed.
#  - With --resultaten it writes the child's lines in MAP and nowhere else:
#    killed with SIGKILL in the middle of the lesson, every finished
#    exercise is in the file, each line whole; ended by SIGTERM (the
#    computer shuts down) or SIGHUP (the session ends), it ends as STOP
#    does, with status 0 and the exercise on screen kept as left.
#  - With --kies-leerling the child picks its name from the class list
#    with the keys, and its lines go to its own folder.
#
# usage: results_window.sh PATH/TO/rekenbrug
set -uo pipefail

program=$1
. "$(dirname "$0")/../../scripts/desktop.sh"
require_tools Xvfb openbox xdotool inotifywait
start_desktop 1024x768 || fail "no desktop to run the program on"

home=$work/home cwd=$work/cwd map=$work/klas
mkdir -p "$home" "$cwd" "$map" "$work/runtime"
chmod 700 "$work/runtime"

# The program with a home of its own and the settings folders in it, as
# in a child's account, started in $cwd.
start() {
    (cd "$cwd" && exec env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME \
        HOME="$home" XDG_RUNTIME_DIR="$work/runtime" "$program" "$@") >"$work/program.log" 2>&1 &
    app_pid=$!
    wait_for 300 xdotool search --onlyvisible --pid "$app_pid" --name . || fail "no window was mapped: $(cat "$work/program.log")"
    win=$(xdotool search --onlyvisible --pid "$app_pid" --name . | head -1)
    xdotool windowactivate --sync "$win"
    sleep 0.5
}

# One exercise as a child does it: a result, "?!", OK.
exercise() {
    xdotool type --delay 50 7
    xdotool key F3
    sleep 0.2
    xdotool key Return
    sleep 0.3
}

# Waits for the program to end; its exit status.
ended() {
    local status
    wait "$app_pid"
    status=$?
    app_pid=
    return $status
}

# The lines of the results in a child's folder, without the header, and a
# line that is not whole as "BROKEN".
lines() {
    /usr/bin/python3 - "$map/$1" <<'PY'
import csv, io, pathlib, sys
for path in sorted(pathlib.Path(sys.argv[1]).glob("*.csv")):
    data = path.read_bytes()
    if not data.startswith(b"\xef\xbb\xbf") or (len(data.split(b"\r\n", 1)) > 1 and not data.endswith(b"\r\n")):
        print("BROKEN", path.name)
        continue
    rows = list(csv.reader(io.StringIO(data[3:].decode()), delimiter=";"))
    for row in rows[1:]:
        # the child, finished or not, the point
        print("BROKEN" if len(row) != 38 else f"{path.name} {row[2]} afgemaakt={row[13]} punt={row[14]}")
PY
}
count() { lines "$@" | grep -c "afgemaakt=$2" ; }

# --- Without options: nothing is kept anywhere. ---------------------------
inotifywait -m -r -q -e create,modify,delete,moved_to,moved_from,attrib --format '%w%f %e' "$home" "$cwd" \
    >"$work/watched" 2>/dev/null &
watcher=$!
sleep 1
start
exercise
exercise
xdotool key alt+F4  # the close button of the title bar, as STOP ends it
ended || fail "the window ended with status $?"
sleep 1
kill "$watcher"
[ ! -s "$work/watched" ] || fail "without options the program wrote: $(head -5 "$work/watched")"
[ -z "$(ls -A "$home" "$cwd" | grep -v ':$')" ] || fail "without options the program left files: $(ls -AR "$home" "$cwd")"

# --- Killed in the middle of the lesson: nothing finished is lost. ---------
start --resultaten "$map" --leerling Anna
for _ in 1 2 3; do exercise; done
wait_for 50 sh -c "[ \$(ls '$map/Anna' | wc -l) = 1 ]"
sleep 0.5
kill -KILL "$app_pid"
ended
lines Anna | grep -q BROKEN && fail "a line is not whole after SIGKILL: $(lines Anna)"
[ "$(count Anna ja)" = 3 ] || fail "after SIGKILL the finished exercises are not all there: $(lines Anna)"
[ "$(count Anna nee)" = 0 ] || fail "an exercise that was left was kept: $(lines Anna)"

# --- SIGTERM and SIGHUP end the run as STOP does. -----------------------
for signal in TERM HUP; do
    before_yes=$(count Anna ja) before_no=$(count Anna nee)
    start --resultaten "$map" --leerling Anna
    exercise
    exercise
    sleep 0.5
    kill -"$signal" "$app_pid"
    ended || fail "SIG$signal ended the program with status $?: $(cat "$work/program.log")"
    [ "$(count Anna ja)" = $((before_yes + 2)) ] || fail "after SIG$signal: $(lines Anna)"
    [ "$(count Anna nee)" = $((before_no + 1)) ] || fail "after SIG$signal the exercise on screen was not kept as left: $(lines Anna)"
done
[ "$(ls "$map/Anna" | wc -l)" = 3 ] || fail "three runs, three files: $(ls "$map/Anna")"
[ -z "$(ls -A "$home" "$cwd" | grep -v ':$')" ] || fail "the results went elsewhere too: $(ls -AR "$home" "$cwd")"

# --- The class list: the child picks its name with the keys. ----------------
printf 'Anna;A\nBram;B\nZoë\n' >"$map/klas.txt"
start --resultaten "$map" --kies-leerling
[ "$(xdotool getwindowname "$win")" = Rekenbrug ] || fail "the class list is not the first window"
xdotool type --delay 100 Br
xdotool key Return
wait_for 100 sh -c "xdotool search --onlyvisible --pid $app_pid --name 'v.6.01' >/dev/null" || fail "the window did not open after the choice"
win=$(xdotool search --onlyvisible --pid "$app_pid" --name 'v.6.01' | head -1)
xdotool windowactivate --sync "$win"
sleep 0.5
exercise
xdotool key alt+F4
ended || fail "the window ended with status $?"
[ "$(count Bram ja)" = 1 ] || fail "Bram's exercise is not in his folder: $(ls -R "$map")"
echo "PASS: nothing kept without options; every finished exercise kept through SIGKILL, SIGTERM and SIGHUP; the class list chose Bram"
