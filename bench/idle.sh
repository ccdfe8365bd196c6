#!/usr/bin/env bash
# What each window costs at rest: CPU time and wakeups (context switches of
# all the program's threads) over a quiet stretch, with no input. Only the
# number-catch game's timer may tick.
#
# Usage: bench/idle.sh [seconds]           (build first: cmake --build build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib.sh"
quiet=${1:-5}
start_xvfb
hz=$(getconf CLK_TCK)

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
switches() { cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ {n += $2} END {print n}'; }

# Clicks a point given in twips inside a window.
click_at() { # window left top
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + $2 / 15 + 10)) $((Y + $3 / 15 + 10)) click 1
    xdotool mousemove 0 0
}

measure() { # label
    sleep 1
    local t0 s0
    t0=$(cpu_ticks "$pid"); s0=$(switches "$pid")
    sleep "$quiet"
    printf '%-24s %10s %14s\n' "$1" \
        "$(awk -v t=$(( $(cpu_ticks "$pid") - t0 )) -v hz="$hz" -v s="$quiet" 'BEGIN {printf "%.2f", 100 * t / hz / s}')" \
        "$(awk -v n=$(( $(switches "$pid") - s0 )) -v s="$quiet" 'BEGIN {printf "%.1f", n / s}')"
}

"$exe" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; kill "$xvfb_pid" 2>/dev/null || true' EXIT
menu=$(wait_window "Schriftliche Multiplikation")
printf '%-24s %10s %14s\n' "window at rest" "CPU (%)" "wakeups (1/s)"
measure "start menu"
click_at "$menu" 5040 840
info=$(wait_window "Programm-Info")
measure "info window beside it"
click_at "$info" 240 2880 # "O k a y"
for entry in "einreihig 1680 Einreihige Multiplikation" "zweireihig 2880 Zweireihige Multiplikation" \
             "dreireihig 4080 Dreireihige Multiplikation"; do
    read -r name left title <<<"$entry"
    click_at "$menu" "$left" 840
    form=$(wait_window "$title")
    measure "$name"
    click_at "$form" 960 120 # "Ende"
    menu=$(wait_window "Schriftliche Multiplikation")
done
