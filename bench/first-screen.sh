#!/usr/bin/env bash
# Time to the first screen and peak memory of the start menu, against a bare
# Qt Widgets window of the same size built alongside (bench/bare-window).
# Runs alternate between the two programs; medians and ratios are printed.
#
# Usage: bench/first-screen.sh [runs]      (build first: cmake --build build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib.sh"
runs=${1:-11}
start_xvfb

# Milliseconds until the window is on screen, and the peak RSS once it has
# settled (half a second later).
measure() {
    local start pid ms
    start=$(date +%s%N)
    "$1" >/dev/null 2>&1 &
    pid=$!
    wait_window "Schriftliche Multiplikation" >/dev/null
    ms=$(( ($(date +%s%N) - start) / 1000000 ))
    sleep 0.5
    echo "$ms $(peak_rss_kib "$pid")"
    stop "$pid"
}

: >"${tmp:=$(mktemp)}"
trap 'rm -f "$tmp"; kill "$xvfb_pid" 2>/dev/null || true' EXIT
# Each result is taken before it is written: a run that fails ends the script.
for run in $(seq "$runs"); do
    result=$(measure "$exe")
    echo "trainer $result" >>"$tmp"
    result=$(measure "$bare")
    echo "bare $result" >>"$tmp"
done

col() { awk -v who="$1" -v c="$2" '$1 == who {print $c}' "$tmp" | median; }
t_ms=$(col trainer 2); b_ms=$(col bare 2); t_rss=$(col trainer 3); b_rss=$(col bare 3)
printf '%-22s %10s %10s %8s\n' "median of $runs runs" trainer bare ratio
printf '%-22s %10s %10s %8s\n' "first screen (ms)" "$t_ms" "$b_ms" "$(ratio "$t_ms" "$b_ms")"
printf '%-22s %10s %10s %8s\n' "peak RSS (KiB)" "$t_rss" "$b_rss" "$(ratio "$t_rss" "$b_rss")"
