#!/usr/bin/env bash
# Makes the pictures of the guide docs/handleiding.md again from the program
# as it is now: builds the picture driver (docs/pictures/guide_pictures.cpp),
# lets it work the real window under a virtual X server with openbox
# (docs/pictures/make-pictures.sh), and writes docs/handleiding/*.png as
# small 8-bit palette PNGs, with the versions they were made with in
# docs/handleiding/made-with.txt. On a machine whose Qt is another than
# those pictures', it writes instead into tests/guide/pictures/qtX.Y/ the
# pictures that this Qt draws visibly otherwise (docs/pictures/references.sh).
# Run it whenever the window changes, on each Debian release, look at the
# pictures, and commit them; the test guide_pictures_current fails while
# they differ from what the program shows.
#
# usage: scripts/guide-pictures.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
. scripts/packages.sh
. docs/pictures/references.sh
ensure_packages "${BUILD_PACKAGES[@]}" xvfb openbox x11-utils imagemagick poppler-utils

cmake --preset test -B "$build" >/dev/null
cmake --build "$build" --target guide_pictures

guide=docs/handleiding
series=$(made_with | qt_series)
if [ ! -f $guide/made-with.txt ] || [ "$series" = "$(qt_series <$guide/made-with.txt)" ]; then
    docs/pictures/make-pictures.sh "$build"/docs/guide_pictures $guide
    made_with >$guide/made-with.txt
    ls -l $guide/*.png | awk '{ printf "%7.1f KB  %s\n", $5 / 1024, $9 }'
    exit 0
fi

own=tests/guide/pictures/qt$series
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
docs/pictures/make-pictures.sh "$build"/docs/guide_pictures "$scratch"
rm -rf "$own"
mkdir -p "$own"
for picture in "$scratch"/*.png; do
    name=$(basename "$picture")
    [ "$(visibly_differing $guide/"$name" "$picture")" -le "$noise" ] || cp "$picture" "$own/"
done
made_with >"$own/made-with.txt"
echo "Qt $series draws these pictures visibly otherwise than the guide's (Qt $(qt_series <$guide/made-with.txt)):"
ls -l "$own"/*.png 2>/dev/null | awk '{ printf "%7.1f KB  %s\n", $5 / 1024, $9 }'
