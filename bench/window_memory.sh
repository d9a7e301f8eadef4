#!/usr/bin/env bash
# The desktop window's resident memory on the home screen, under a virtual X display (Xvfb), with the
# renderer the game picks by itself and with SDL's OpenGL renderer forced, for comparison.
#   bench/window_memory.sh [build-dir]      (default: build)
# Prints VmRSS and VmHWM (peak) in MiB and the thread count a few seconds after the home screen is up, and
# the CPU time the game spent per frame (all threads, frames paced at 60 a second) over the last three.
set -euo pipefail
build=${1:-build}
game="$build/pictogrid"
[ -x "$game" ] || { echo "no $game: build the game first" >&2; exit 1; }

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1

measure() { # label, then environment assignments for the game
    local label=$1
    shift
    rm -rf "$work/data"
    env DISPLAY="$display" "$@" "$game" --offline --data-dir "$work/data" >"$work/log" 2>&1 &
    local pid=$!
    sleep "${SETTLE_SECONDS:-5}"
    local cpu0 cpu1
    cpu0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep 3
    cpu1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "$label: the game ended early" >&2
        cat "$work/log" >&2
        return 1
    fi
    local rss hwm threads
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
    hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
    threads=$(awk '/^Threads/ {print $2}' "/proc/$pid/status")
    kill -TERM "$pid"
    wait "$pid" || true
    printf '%-26s resident %6.1f MiB  peak %6.1f MiB  threads %3d  CPU %5.2f ms/frame  %s\n' "$label" \
        "$(echo "$rss / 1024" | bc -l)" "$(echo "$hwm / 1024" | bc -l)" "$threads" \
        "$(echo "($cpu1 - $cpu0) * 1000 / $(getconf CLK_TCK) / 180" | bc -l)" \
        "$(grep -o 'OpenGL runs on.*' "$work/log" | head -1 || true)"
}

measure "chosen renderer"
measure "OpenGL renderer (forced)" SDL_RENDER_DRIVER=opengl
