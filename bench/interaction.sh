#!/usr/bin/env bash
# How long the pupil waits, in a real X server: a window opened from the
# start menu (and closed again), a digit dropped and the form repainted, a new
# task drawn and shown. First by the clock (milliseconds per iteration), then
# under callgrind (instructions per iteration).
#
# Usage: bench/interaction.sh              (build first: cmake --build build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib.sh"
benchmarks="$root/build/bench/bench-interaction"
[[ -x "$benchmarks" ]] || { echo "build first: cmake --build build" >&2; exit 1; }
start_xvfb
export QT_QPA_PLATFORM=xcb

report() { # Qt Test output -> "name value unit" lines
    awk '/^RESULT :/ {name = $3; sub(/^InteractionBench::/, "", name); sub(/\(\)?:$/, "", name)}
         / per iteration/ {unit = $2; if ($3 == "reads") unit = "instructions"
                           printf "%-22s %14s %s\n", name, $1, unit}'
}

tmp=$(mktemp)
trap 'rm -f "$tmp"; kill "$xvfb_pid" 2>/dev/null || true' EXIT
echo "--- by the clock ---"
"$benchmarks" -minimumvalue 200 2>/dev/null | tee "$tmp" | report
echo "--- at rest ---"
sed -n 's/^QINFO *: InteractionBench::windowsAtRest() //p' "$tmp"
echo "--- under callgrind ---"
"$benchmarks" -callgrind openOneRowForm openThreeRowForm dropAndRepaint newTaskAndRepaint \
    2>/dev/null | report
