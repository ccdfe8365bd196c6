#!/usr/bin/env bash
# Instructions from the start to the first window on screen, counted by
# callgrind (repeatable, whatever else the machine does), for the trainer's
# start menu and for the bare Qt window built alongside (bench/bare-window).
#
# Usage: bench/instructions.sh             (build first: cmake --build build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib.sh"
start_xvfb
out=$(mktemp -d)
trap 'rm -rf "$out"; kill "$xvfb_pid" 2>/dev/null || true' EXIT

# Runs a program under callgrind until its window is shown and has settled
# (a program at rest executes nothing), then ends it; prints the count.
count() {
    local name=$1 program=$2 pid
    valgrind --tool=callgrind --callgrind-out-file="$out/$name.out" "$program" >/dev/null 2>&1 &
    pid=$!
    # Under callgrind a start takes a minute or more on a busy machine.
    wait_window "Schriftliche Multiplikation" 600 >/dev/null
    sleep 3
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
    awk '/^(summary|totals):/ {print $2; exit}' "$out/$name.out"
}

trainer=$(count trainer "$exe")
bare_count=$(count bare "$bare")
printf '%-28s %14s\n' "instructions to first screen" ""
printf '%-28s %14s\n' "trainer (start menu)" "$trainer"
printf '%-28s %14s\n' "bare Qt window" "$bare_count"
printf '%-28s %14s\n' "ratio" "$(ratio "$trainer" "$bare_count")"
