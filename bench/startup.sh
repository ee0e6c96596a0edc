#!/usr/bin/env bash
# Start-up time: `xinjing --exit-after-startup` against a bare Qt window, run in turns.
# Prints each one's median time to first paint and the ratio. The program's splash waits
# 300 ms by design; the target is 300 ms + 1.5 x the bare window's time.
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

first_paint() { "$@" 2>&1 >/dev/null | grep -E "^[0-9]+$" | tail -n 1; }
median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

program=() bare=()
for ((i = 0; i < runs; i++)); do
    program+=("$(first_paint "$build/program/xinjing" --exit-after-startup)")
    bare+=("$(first_paint "$build/bench/minimal_window")")
done
p=$(printf '%s\n' "${program[@]}" | median)
b=$(printf '%s\n' "${bare[@]}" | median)
echo "runs: $runs"
echo "xinjing first paint, median ms:     $p"
echo "bare Qt window first paint, median: $b"
awk -v p="$p" -v b="$b" 'BEGIN {
    printf "ratio xinjing / bare:              %.2f\n", p / b
    printf "target 300 + 1.5 x bare:           %.0f ms (%s)\n", 300 + 1.5 * b, (p <= 300 + 1.5 * b) ? "met" : "missed"
}'
