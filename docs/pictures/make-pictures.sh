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

installer=scripts/guide-pictures.sh
. "$(dirname "$0")/../../scripts/desktop.sh"
require_tools Xvfb openbox xprop convert pdftoppm

fail() {
    echo "make-pictures: $*" >&2
    exit 1
}

start_desktop || fail "no desktop to run the picture driver on"

# The teacher's window remembers its last choices in the account: an empty
# home folder of its own, and no system-wide defaults, keep those of
# whoever makes the pictures out of them.
mkdir "$work/raw" "$work/home"
LC_ALL=C.UTF-8 HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_CONFIG_DIRS="$work/home/.config" "$driver" "$work/raw"

# 256 colours without dithering keep the flat colours of the window exact;
# no time stamps, so that unchanged pictures stay the same files.
mkdir -p "$out"
rm -f "$out"/*.png
for raw in "$work"/raw/*.png; do
    convert "$raw" +dither -colors 256 -strip -define png:exclude-chunks=date,time "PNG8:$out/$(basename "$raw")"
done
