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

mkdir "$work/raw"
LC_ALL=C.UTF-8 "$driver" "$work/raw"

# 256 colours without dithering keep the flat colours of the window exact;
# no time stamps, so that unchanged pictures stay the same files.
mkdir -p "$out"
rm -f "$out"/*.png
for raw in "$work"/raw/*.png; do
    convert "$raw" +dither -colors 256 -strip -define png:exclude-chunks=date,time "PNG8:$out/$(basename "$raw")"
done
