#!/usr/bin/env bash
# Start-up of rekenbrug beside a bare Qt window, measured from outside under
# Xvfb with openbox (see measure.py for what is measured and how).
#
# usage: bench/startup/run.sh [BUILD_DIR] [REPETITIONS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
repetitions=${2:-15}
cmake --build "$build" --target rekenbrug bare_window >/dev/null
# The first exercise is on the screen when Term1 is drawn in lblTerm1
# (Panel1 at 23,160, lblTerm1 at 44,76 in it); the bare window when its
# background is (away from the pointer, which Xvfb draws in the middle of
# the screen).
exec python3 "$here/measure.py" "$repetitions" \
    "rekenbrug=$build/rekenbrug:dark:67,236,26,18" \
    "bare_window=$build/bench/startup/bare_window:colour:700,600,212,208,199"
