#!/usr/bin/env bash
# Start-up of rekenbrug keeping the results in a folder on the local disk
# (--resultaten, the run's file made before the window opens)
# beside the same program without them, and beside it with an option that
# keeps nothing (which reads the command line as --resultaten does), the
# programs taking turns under their own Xvfb with openbox (measure.py).
#
# usage: bench/startup/results.sh [BUILD_DIR] [REPETITIONS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
repetitions=${2:-15}
cmake --build "$build" --target rekenbrug >/dev/null
map=$(mktemp -d)
trap 'rm -rf "$map"' EXIT
probe=dark:67,236,26,18
python3 "$here/measure.py" "$repetitions" \
    "resultaten=$build/rekenbrug --resultaten $map --leerling Meting:$probe" \
    "zonder=$build/rekenbrug:$probe" \
    "model_1=$build/rekenbrug --model 1:$probe"
echo "run files made in the folder: $(find "$map" -name '*.csv' | wc -l)"
