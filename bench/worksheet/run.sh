#!/usr/bin/env bash
# The whole command a teacher types, timed from outside: a worksheet of 40
# exercises with its answers, written by the built program at a terminal
# without a display, several times; prints each wall-clock time, the median
# and the slowest, and fails when the slowest takes a second or more.
#
# usage: bench/worksheet/run.sh [BUILD_DIR] [REPETITIONS]   # default: build, 15
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
repetitions=${2:-15}
cmake --build "$build" --target rekenbrug >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
unset DISPLAY WAYLAND_DISPLAY

times=()
for ((i = 1; i <= repetitions; i++)); do
    start=$(date +%s%N)
    "$build/rekenbrug" --werkblad "$work/blad.pdf" --overschrijven --aantal 40 --zaad "$i" \
        --bewerking beide --term1-kleiner-dan 90 --term2-kleiner-dan 90 >/dev/null
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=${sorted[$((repetitions / 2))]}
slowest=${sorted[$((repetitions - 1))]}
echo "rekenbrug --werkblad, 40 exercises and their answers, $repetitions runs (ms): ${times[*]}"
echo "median $median ms, slowest $slowest ms (budget: under 1000 ms)"
[ "$slowest" -lt 1000 ]
