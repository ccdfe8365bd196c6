# Shared by the bench scripts: a private X server and small statistics.
# Source it; it needs $root.

# A failure inside $(...) ends the script too, instead of printing a figure
# of a run that did not happen.
shopt -s inherit_errexit

exe="$root/build/schriftliche-multiplikation"
bare="$root/build/bench/bench-bare-window"
for program in "$exe" "$bare"; do
    [[ -x "$program" ]] || { echo "build first: cmake --build build ($program)" >&2; exit 1; }
done

# A private Xvfb, ended with the script. No D-Bus: the accessibility bridge
# would add work to both programs that has nothing to do with them. -noreset:
# a server that resets whenever its last client leaves refuses connections
# for a moment, and the next program started then fails.
start_xvfb() {
    exec 3< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset 2>/dev/null)
    xvfb_pid=$!
    read -r display <&3
    export DISPLAY=":$display" DBUS_SESSION_BUS_ADDRESS=disabled:
    unset QT_QPA_PLATFORM
    trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }

# Waits until a visible window with this exact title exists; prints its id.
# Polls every few milliseconds (xdotool's own --sync waits half a second).
wait_window() {
    local id deadline=$((SECONDS + ${2:-60}))
    until id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) && [[ -n "$id" ]]; do
        ((SECONDS < deadline)) || { echo "no window '$1' appeared" >&2; return 1; }
        sleep 0.005
    done
    echo "$id"
}

stop() { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }

# The peak resident memory of a process, in KiB.
peak_rss_kib() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }
