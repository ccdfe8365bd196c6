#!/usr/bin/env bash
# Start-up time and memory of the trainer in a real X server.
# Usage: bench/startup.sh [runs]   (build first: cmake --build build)
# Prints, per run, the milliseconds until the start menu is on screen and
# the resident memory then and after the one-row form has been opened.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe="$root/build/schriftliche-multiplikation"
runs=${1:-5}
[ -x "$exe" ] || { echo "build the program first: cmake --build build" >&2; exit 1; }

exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r display <&3
export DISPLAY=":$display" DBUS_SESSION_BUS_ADDRESS=disabled:
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT

rss_kib() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }

printf '%-4s %12s %14s %16s\n' run start_ms rss_menu_kib rss_one_row_kib
for run in $(seq "$runs"); do
    start=$(date +%s%N)
    "$exe" >/dev/null 2>&1 &
    pid=$!
    window=$(xdotool search --sync --onlyvisible --name '^Schriftliche Multiplikation$' | head -n1)
    elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
    menu_rss=$(rss_kib "$pid")
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + 128)) $((Y + 72)) click 1
    xdotool search --sync --onlyvisible --name '^Einreihige Multiplikation$' >/dev/null
    printf '%-4s %12s %14s %16s\n' "$run" "$elapsed" "$menu_rss" "$(rss_kib "$pid")"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
