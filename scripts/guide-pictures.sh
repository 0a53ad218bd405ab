#!/usr/bin/env bash
# Makes the pictures of the guide docs/handleiding.md again from the program
# as it is now: builds the picture driver (docs/pictures/guide_pictures.cpp),
# starts a virtual X server with the openbox window manager, lets the driver
# work the real window, and writes docs/handleiding/*.png as small 8-bit
# palette PNGs. Run it whenever the window changes, and commit the pictures.
#
# usage: scripts/guide-pictures.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" xvfb openbox x11-utils imagemagick

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build build --target guide_pictures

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
    echo "guide-pictures: $*" >&2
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
LC_ALL=C.UTF-8 build/docs/guide_pictures "$work/raw"

# 256 colours without dithering keep the flat colours of the window exact;
# no time stamps, so that unchanged pictures stay the same files.
out=docs/handleiding
mkdir -p "$out"
rm -f "$out"/*.png
for raw in "$work"/raw/*.png; do
    convert "$raw" +dither -colors 256 -strip -define png:exclude-chunks=date,time "PNG8:$out/$(basename "$raw")"
done
ls -l "$out"/*.png | awk '{ printf "%7.1f KB  %s\n", $5 / 1024, $9 }'
