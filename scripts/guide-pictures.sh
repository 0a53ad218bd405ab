#!/usr/bin/env bash
# Makes the pictures of the guide docs/handleiding.md again from the program
# as it is now: builds the picture driver (docs/pictures/guide_pictures.cpp),
# lets it work the real window under a virtual X server with openbox
# (docs/pictures/make-pictures.sh), and writes docs/handleiding/*.png as
# small 8-bit palette PNGs. Run it whenever the window changes, look at the
# pictures, and commit them; the test guide_pictures_current fails while
# they differ from what the program shows.
#
# usage: scripts/guide-pictures.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" xvfb openbox x11-utils imagemagick poppler-utils

cmake --preset test >/dev/null
cmake --build --preset test --target guide_pictures

docs/pictures/make-pictures.sh build/docs/guide_pictures docs/handleiding
ls -l docs/handleiding/*.png | awk '{ printf "%7.1f KB  %s\n", $5 / 1024, $9 }'
