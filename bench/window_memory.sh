#!/usr/bin/env bash
# The desktop window's resident memory on the home screen, under a virtual X display (Xvfb), with the
# renderer the game picks by itself and with SDL's OpenGL renderer forced, for comparison.
#   bench/window_memory.sh [build-dir]      (default: build)
# Prints VmRSS and VmHWM (peak) in MiB and the thread count a few seconds after the home screen is up, the
# share of a CPU the game used (all threads), the frames the window presented a second over three
# seconds of the home screen at rest and the heap in use when it ends (mallinfo2, as the game logs it);
# then the time a frame of the home map takes to draw and present with each renderer.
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

# A returning player's data (as the main-road play-through makes it); the classic map is picked on the
# boot overlay at frame 180, so the home screen shows from then on.
/usr/bin/python3 "$(dirname "$0")/../tests/play/main-road.setup" "$game" "$work/home" >/dev/null
echo "180 tap ModeButtons/Classic" >"$work/to-home.txt"

# The heap in use at the end of a run, in KiB, from the line the game logs then.
heap_kib() { # log file
    sed -n 's/.*Heap in use at the end: \([0-9]*\) KiB.*/\1/p' "$1" | tail -1
}

# The frames the window presented in a run, from the line the game logs at its end.
presented() { # log file
    sed -n 's/.*The window presented \([0-9]*\) of.*/\1/p' "$1" | tail -1
}

measure() { # label, then environment assignments for the game
    local label=$1
    shift
    # A run that ends when the measurement below begins: what it presented, the other run presented too.
    rm -rf "$work/data" && cp -r "$work/home" "$work/data"
    env DISPLAY="$display" "$@" "$game" --offline --data-dir "$work/data" --input "$work/to-home.txt" \
        >"$work/log0" 2>&1 &
    local pid0=$!
    sleep "${SETTLE_SECONDS:-6}"
    kill -TERM "$pid0"
    wait "$pid0" || true
    rm -rf "$work/data" && cp -r "$work/home" "$work/data"
    env DISPLAY="$display" "$@" "$game" --offline --data-dir "$work/data" --input "$work/to-home.txt" \
        >"$work/log" 2>&1 &
    local pid=$!
    sleep "${SETTLE_SECONDS:-6}"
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
    local before after
    before=$(presented "$work/log0")
    after=$(presented "$work/log")
    local heap
    heap=$(heap_kib "$work/log")
    printf '%-26s resident %6.1f MiB  peak %6.1f MiB  threads %3d  CPU %4.0f%%  presents %5.1f/s  heap %5.1f MiB  %s\n' \
        "$label" "$(echo "$rss / 1024" | bc -l)" "$(echo "$hwm / 1024" | bc -l)" "$threads" \
        "$(echo "($cpu1 - $cpu0) * 100 / $(getconf CLK_TCK) / 3" | bc -l)" \
        "$(echo "(${after:-0} - ${before:-0}) / 3" | bc -l)" \
        "$(echo "${heap:-0} / 1024" | bc -l)" \
        "$(grep -o 'OpenGL runs on.*' "$work/log" | head -1 || true)"
}

# Draw time on the home map: frames as fast as they go once it shows. The time of 1500
# frames more, over 1500, is one frame of the home screen, drawn and presented (a frame that redraws only
# what changed is short enough for the runs' start-up to hide it in fewer).
frame_time() { # label, then environment assignments
    local label=$1 t=()
    shift
    for frames in 400 1900; do
        rm -rf "$work/run" && cp -r "$work/home" "$work/run"
        local start end
        start=$(date +%s.%N)
        env DISPLAY="$display" "$@" "$game" --offline --data-dir "$work/run" --input "$work/to-home.txt" \
            --fixed-step 0.0166667 --frames "$frames" >/dev/null 2>&1
        end=$(date +%s.%N)
        t+=("$(echo "$end - $start" | bc -l)")
    done
    printf '%-26s home map frame %6.2f ms\n' "$label" "$(echo "(${t[1]} - ${t[0]}) * 1000 / 1500" | bc -l)"
}

measure "chosen renderer"
measure "OpenGL renderer (forced)" SDL_RENDER_DRIVER=opengl
frame_time "chosen renderer"
frame_time "OpenGL renderer (forced)" SDL_RENDER_DRIVER=opengl
