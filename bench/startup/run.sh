#!/usr/bin/env bash
# Start-up of rekenbrug beside two yardsticks, a bare Qt window and the same
# window with one label of text, measured from outside under Xvfb with
# openbox (see measure.py for what is measured and how).
#
# usage: bench/startup/run.sh [BUILD_DIR] [REPETITIONS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
repetitions=${2:-15}
cmake --build "$build" --target rekenbrug bare_window label_window >/dev/null
# The first exercise is on the screen when Term1 is drawn in lblTerm1
# (Panel1 at 23,160, lblTerm1 at 44,76 in it), the label window when its
# text is drawn at the same place; the bare window when its background is
# (away from the pointer, which Xvfb draws in the middle of the screen).
exec python3 "$here/measure.py" "$repetitions" \
    "rekenbrug=$build/rekenbrug:dark:67,236,26,18" \
    "bare_window=$build/bench/startup/bare_window:colour:700,600,212,208,199" \
    "label_window=$build/bench/startup/label_window:dark:67,236,60,22"
