#!/usr/bin/env bash
# The disk syncs (fsync, fdatasync, sync_file_range) the game makes on its main thread in the main-road,
# offer-wall and first-launch (tutorial) play-throughs, counted with strace over every run of the game a
# play-through makes. The syncs of the quit (the store's last commit and the writes waited for) are
# counted apart: they may stay on the main thread.
#   bench/main_thread_syncs.sh [game]       (default: build/pictogrid)
# With SYNC_STACKS=1 it also prints the call stack of each main-thread sync outside the quit.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=$(realpath "${1:-$root/build/pictogrid}")
[ -x "$game" ] || { echo "no $game: build the game first" >&2; exit 1; }
command -v strace >/dev/null || { echo "strace is needed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The play-throughs run the game through this: one trace file per run, with the call stack of each sync.
cat >"$work/traced" <<WRAP
#!/usr/bin/env bash
exec strace -f -k -qq -e trace=execve,fsync,fdatasync,sync_file_range \
    -o "\$(mktemp -p "$work/traces" run.XXXXXX)" "$game" "\$@"
WRAP
chmod +x "$work/traced"

play="$root/tests/play"
count() { # label, then the play-through's command (its game argument is the traced one)
    local label=$1
    shift
    rm -rf "$work/traces" && mkdir "$work/traces"
    if ! "$@" >"$work/log" 2>&1; then
        echo "$label: the play-through failed" >&2
        cat "$work/log" >&2
        return 1
    fi
    python3 - "$label" "$work/traces" <<'PY'
import os, pathlib, re, sys
label, folder = sys.argv[1], pathlib.Path(sys.argv[2])
# A sync whose call stack passes through the quit or the end of the program.
QUIT = r"Player::Quit\(|onShutdown|FlushInstalled|FlushWrites|~SqliteKeyValueStore|~Writer|\(exit\+"
runs = main = quit = other = 0
for trace in sorted(folder.iterdir()):
    runs += 1
    pid, call, stack = None, None, []
    def settle():
        global main, quit, other
        if call is None:
            return
        if call[0] != pid:
            other += 1
        elif any(re.search(QUIT, f) for f in stack):
            quit += 1
        else:
            main += 1
            if os.environ.get("SYNC_STACKS") == "1":
                frames = [re.sub(r"^ > [^(]*\((.*)\+0x[0-9a-f]+\).*$", r"\1", f) for f in stack]
                frames = [f.replace("(anonymous namespace)", "{anon}").split("(")[0] for f in frames]
                frames = [f for f in frames if "::" in f][:8]
                print(f"  {label}: {call[1]} in " + "\n      <- ".join(frames))
    for line in trace.read_text().splitlines():
        if line.startswith(" > "):
            stack.append(line)
            continue
        settle()
        call, stack = None, []
        m = re.match(r"(\d+)\s+(\w+)\(", line)
        if not m:
            continue
        if m.group(2) == "execve":
            pid = pid or m.group(1)
        else:
            call = (m.group(1), m.group(2))
    settle()
print(f"{label:12} runs {runs}  main thread {main:3}  at quit {quit:3}  other threads {other:3}")
PY
}

count main-road python3 "$play/check_main_road.py" "$work/traced" "$play/main-road.setup" "$play/main-road.txt" \
    "$work/main_road"
count offer-wall python3 "$play/check_offer_wall.py" "$work/traced" "$play/main-road.setup" "$play/offer-wall.txt" \
     "$work/offer_wall"
count first-launch python3 "$play/check_tutorial.py" "$work/traced" "$play/tutorial.txt" "$work/tutorial"
