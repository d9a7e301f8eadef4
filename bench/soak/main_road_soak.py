#!/usr/bin/env python3
"""A long headless session in one process, to see that memory stays flat: the main road once (a second
launch, puzzle 5 paid for, solved, its rewards collected, home again), then puzzle 5 replayed from the map
over and over (popup, replay, solve by taps, the replay's message, home). Resident memory is read each
time the home screen comes back.

    /usr/bin/python3 bench/soak/main_road_soak.py build/pictogrid [--minutes 10] [--work DIR] [--window]

With --window it plays in the window (on $DISPLAY, e.g. under Xvfb) in real time instead of headless.

It prints the resident memory after the first loop and after the last, and fails when the last is more
than --limit MB (default 8) above the first. Not part of the test suite: it runs for minutes."""
import argparse
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "play"))
sys.path.insert(0, str(ROOT / "tests" / "play"))
from playcheck import advert_settings  # noqa: E402
from solve_script import Board  # noqa: E402

PUZZLE = 5
# Frames a second the game runs at most: the window's pace, and above the headless one (a headless
# frame of this road takes some 25 µs).
WINDOW_FPS = 62.5
HEADLESS_FPS = 60000
_solution = None


def solve_taps(start):
    """The taps that solve PUZZLE from frame `start`, and the frame after the completion wave (the taps
    are worked out once and moved to `start`)."""
    global _solution
    if _solution is None:
        board = Board(PUZZLE)
        board.frame = 0
        board.solve_rest()
        _solution = ([line.split(" ", 1) for line in board.lines], board.frame + 400)
    taps, length = _solution
    return [f"{int(frame) + start} {rest}" for frame, rest in taps], start + length


def script(loops):
    lines = ["180 tap ModeButtons/Classic", f"250 tap Puzzle_{PUZZLE}",
             "300 tap PuzzlePopup/Body/Content/PlayButton"]
    taps, frame = solve_taps(360)
    lines += taps
    lines += [f"{frame + 500} tap PuzzleCompletedPopup/Body/Content/MainButton",
              f"{frame + 570} tap PuzzleCompletedPopup/Body/Content/MainButton"]
    frame += 900
    for _ in range(loops):
        lines += [f"{frame} tap Puzzle_{PUZZLE}", f"{frame + 60} tap PuzzlePopup/Body/Content/Buttons/ReplayButton"]
        taps, frame = solve_taps(frame + 120)
        lines += taps
        lines.append(f"{frame} tap BasicPopup/Body/Content/Buttons/OkButton")
        frame += 200
    lines.append(f"{frame} quit")
    return "\n".join(lines) + "\n", frame


def rss_mb(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024.0
    return 0.0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--minutes", type=float, default=10.0)
    parser.add_argument("--limit", type=float, default=8.0, help="MB the last loop may add to the first")
    parser.add_argument("--work", default=None)
    parser.add_argument("--window", action="store_true", help="play in the window on $DISPLAY")
    args = parser.parse_args()
    work = Path(args.work or tempfile.mkdtemp(prefix="soak-"))
    data = work / "data"
    shutil.rmtree(data, ignore_errors=True)
    setup = subprocess.run(["/usr/bin/python3", str(ROOT / "tests/play/main-road.setup"), args.program, str(data)],
                           capture_output=True, text=True)
    if setup.returncode != 0:
        sys.exit(setup.stdout + setup.stderr)
    # As the play-throughs do: no advert fills (one would cover the taps), no privacy question.
    advert_settings(data)
    # The loops the time allows at the fastest pace the game runs (the run is stopped when the time is up).
    _, first = script(0)
    _, one_more = script(1)
    fps = WINDOW_FPS if args.window else HEADLESS_FPS
    loops = max(2, int(args.minutes * 60 * fps / (one_more - first)) + 2)
    text, last = script(loops)
    (work / "soak.txt").write_text(text)
    mode = [] if args.window else ["--headless"]
    game = subprocess.Popen([args.program, *mode, "--fixed-step", "0.016", "--location", "none", "--frames",
                             str(last + 10), "--data-dir", str(data), "--input", str(work / "soak.txt")],
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    started = time.monotonic()
    homes = []
    errors = []
    for line in game.stderr:
        if "[UIScreens] ShowHomeScreen" in line:
            homes.append((time.monotonic() - started, rss_mb(game.pid)))
            print(f"loop {len(homes):3d} at {homes[-1][0]:6.0f} s: {homes[-1][1]:.1f} MB", flush=True)
            if homes[-1][0] > args.minutes * 60:
                game.terminate()
                break
        elif line.startswith(("Error", "Exception", "Assert")):
            errors.append(line.rstrip())
    game.wait(timeout=60)
    if len(homes) < 2:
        sys.exit(f"the game came home {len(homes)} times; exit {game.returncode}\n" + "\n".join(errors))
    first, last_rss = homes[0][1], homes[-1][1]
    print(f"resident memory: {first:.1f} MB after the first loop, {last_rss:.1f} MB after loop {len(homes)} "
          f"({homes[-1][0] / 60:.1f} min); {last_rss - first:+.1f} MB")
    if errors:
        print("errors logged:\n" + "\n".join(errors[:20]))
    if last_rss - first > args.limit:
        sys.exit(f"memory grew by {last_rss - first:.1f} MB, more than {args.limit} MB")


main()
