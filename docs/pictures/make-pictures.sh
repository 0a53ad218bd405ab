#!/usr/bin/env bash
# Runs the picture driver under a virtual X server with the openbox window
# manager and writes the guide's pictures into a folder as small 8-bit
# palette PNGs. scripts/guide-pictures.sh calls it for docs/handleiding/,
# and the test guide_pictures_current for a scratch folder.
#
# usage: make-pictures.sh PATH/TO/guide_pictures OUTPUT_DIR
# Exits with 77 when a tool it needs is missing.
set -euo pipefail
driver=$1 out=$2

for tool in Xvfb openbox xprop convert; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/guide-pictures.sh installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
xvfb_pid= wm_pid=
cleanup() {
    for pid in $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "make-pictures: $*" >&2
    exit 1
}

# Polls a command until it succeeds, for at most $1 tenths of a second.
wait_for() {
    local tenths=$1
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# A free display: the X server picks the number and reports it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for 100 test -s "$work/display" || fail "the X server did not start"
export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wait_for 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox did not start"

mkdir "$work/raw"
LC_ALL=C.UTF-8 "$driver" "$work/raw"

# 256 colours without dithering keep the flat colours of the window exact;
# no time stamps, so that unchanged pictures stay the same files.
mkdir -p "$out"
rm -f "$out"/*.png
for raw in "$work"/raw/*.png; do
    convert "$raw" +dither -colors 256 -strip -define png:exclude-chunks=date,time "PNG8:$out/$(basename "$raw")"
done
