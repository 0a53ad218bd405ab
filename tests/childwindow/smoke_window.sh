#!/usr/bin/env bash
# Smoke test: starts the real program under a virtual X server with a window
# manager, checks that it maps exactly one window with the right title, a
# client area of 800 x 646, a fixed-size tool frame centred on the screen,
# then closes the window as the close button does and checks that the
# process ends.
#
# usage: smoke_window.sh PATH/TO/rekenbrug
set -uo pipefail

program=$1
title='Rekenbrug v.6.01(QDL)'
screen_w=1280
screen_h=1024

. "$(dirname "$0")/../../scripts/desktop.sh"
require_tools Xvfb openbox xdotool xwininfo xprop

start_desktop "${screen_w}x${screen_h}" || fail "no desktop to run the program on"

"$program" >"$work/program.log" 2>&1 &
app_pid=$!
wait_for 200 xdotool search --onlyvisible --pid "$app_pid" --name . || fail "no window was mapped"
sleep 0.5  # let any second window show itself

mapfile -t windows < <(xdotool search --onlyvisible --pid "$app_pid" --name .)
[ "${#windows[@]}" -eq 1 ] || fail "expected one window, found ${#windows[@]}"
win=${windows[0]}

name=$(xdotool getwindowname "$win")
[ "$name" = "$title" ] || fail "title is '$name'"

info=$(xwininfo -id "$win")
field() { awk -F: -v key="$1" '$1 ~ key { gsub(/ /, "", $2); print $2 }' <<<"$info"; }
width=$(field '^ *Width$')
height=$(field '^ *Height$')
left=$(field 'Absolute upper-left X')
top=$(field 'Absolute upper-left Y')
[ "$width" = 800 ] && [ "$height" = 646 ] || fail "client area is ${width}x${height}"

# Centred on the screen: the program centres its client area before the
# frame is known, so the frame's own size is the tolerance.
read -r fl fr ft fb < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
frame_left=$((left - fl)) frame_top=$((top - ft))
centre_x=$(((screen_w - (width + fl + fr)) / 2))
centre_y=$(((screen_h - (height + ft + fb)) / 2))
off_x=$((frame_left - centre_x)) off_y=$((frame_top - centre_y))
((${off_x#-} <= fl + fr && ${off_y#-} <= ft + fb)) || fail "frame at $frame_left,$frame_top; centred is $centre_x,$centre_y"

# A tool window whose size cannot change.
hints=$(xprop -id "$win" WM_NORMAL_HINTS _NET_WM_WINDOW_TYPE _NET_WM_ALLOWED_ACTIONS)
grep -q 'minimum size: 800 by 646' <<<"$hints" || fail "no minimum size of 800 by 646"
grep -q 'maximum size: 800 by 646' <<<"$hints" || fail "no maximum size of 800 by 646"
grep -q '_NET_WM_WINDOW_TYPE_UTILITY' <<<"$hints" || fail "not a tool window"
grep -q '_NET_WM_ACTION_CLOSE' <<<"$hints" || fail "cannot be closed"
if grep -Eq '_NET_WM_ACTION_(RESIZE|MAXIMIZE)' <<<"$hints"; then
    fail "the window manager allows resizing or maximizing"
fi

# Close it as the title bar's close button does: the window manager sends
# WM_DELETE_WINDOW (openbox's Alt+F4).
xdotool windowactivate --sync "$win" key --clearmodifiers alt+F4
wait_for 100 sh -c "! kill -0 $app_pid" || fail "the program still runs after its window was closed"
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS: one window '$title', 800x646, centred, fixed size; closing it ended the program"
