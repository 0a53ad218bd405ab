#!/usr/bin/env bash
# The real program started with options under a virtual X server with a
# window manager: its settings bar is drawn exactly as the bar of a window
# started without options and set by hand with real clicks and keys, in the
# order that keeps the settings. Started with --vergrendeld as well, the
# bar and the score panel stay exactly as they were through clicks and keys
# on every setting.
#
# usage: options_window.sh PATH/TO/rekenbrug
set -uo pipefail

program=$1
options=(--term2-kleiner-dan 50 --model 2 --term2-tientallen --bewerking aftrekken --term1-kleiner-dan 50)

. "$(dirname "$0")/../../scripts/desktop.sh"
require_tools Xvfb openbox xdotool xwininfo import compare

start_desktop 1024x768 || fail "no desktop to run the program on"

# The client area's corner on the screen, once the window is mapped.
left= top=
start() {
    "$program" "$@" >"$work/program.log" 2>&1 &
    app_pid=$!
    wait_for 200 xdotool search --onlyvisible --pid "$app_pid" --name . || fail "no window was mapped"
    local win
    win=$(xdotool search --onlyvisible --pid "$app_pid" --name . | head -1)
    xdotool windowactivate --sync "$win"
    sleep 0.5
    local info
    info=$(xwininfo -id "$win")
    left=$(awk -F: '/Absolute upper-left X/ { gsub(/ /, "", $2); print $2 }' <<<"$info")
    top=$(awk -F: '/Absolute upper-left Y/ { gsub(/ /, "", $2); print $2 }' <<<"$info")
}

stop() {
    kill "$app_pid" && wait "$app_pid" 2>/dev/null
    app_pid=
}

# A click at a point of the client area, as the design places the controls.
click_at() {
    xdotool mousemove $((left + $1)) $((top + $2)) click 1
    sleep 0.2
}

# A region of the window as a picture, the pointer and its tooltips away.
snap() {
    xdotool mousemove 0 0
    sleep 0.7
    import -window root -crop "$3x$4+$((left + $1))+$((top + $2))" +repage "$work/$5.png"
}
settings_bar() { snap 23 8 754 119 "$1"; }
score_panel() { snap 601 160 177 314 "$1"; }
same() {
    [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1)" = 0 ]
}

# The centres of the settings in the client area (the bar lies at 23,8 and
# the Term2 panel in it at 176,8; radio buttons are clicked on their mark).
max=(171 62) max1=(346 62) tens1=(101 99) tens2=(276 99)
add=(411 60) subtract=(411 82) both=(411 103) layout1=(609 62) layout2=(609 84)

start "${options[@]}"
settings_bar started
stop

start
click_at "${max[@]}"; xdotool type 50; xdotool key Return
click_at "${subtract[@]}"
click_at "${tens2[@]}"
click_at "${layout2[@]}"
click_at "${max1[@]}"; xdotool type 50; xdotool key Return
settings_bar by_hand
stop
same started by_hand || fail "the bar started with ${options[*]} differs from the same settings made by hand"

start "${options[@]}" --vergrendeld
settings_bar locked_before
score_panel score_before
for control in max max1 tens1 tens2 add subtract both layout1 layout2; do
    declare -n at=$control
    click_at "${at[@]}"
    unset -n at
    xdotool type 20
    xdotool key Return space Down
done
xdotool key Tab Tab Tab space Tab Tab Tab space
settings_bar locked_after
score_panel score_after
stop
same locked_before started || fail "the locked bar looks otherwise than the open one"
same locked_before locked_after || fail "the locked bar changed under clicks and keys"
same score_before score_after || fail "the score changed while the bar was locked"
echo "PASS: started with options as set by hand; locked, nothing changed"
