#!/usr/bin/env python3
"""Kills the game across the completion of puzzle 5 on the main road and checks that no coin or token is
lost or paid twice.

Each run starts from the same second-launch data folder (main-road.setup), plays main-road.txt headless
up to a frame across the last words, the grid's animation, the completed popup, its collect and its way
home, and there the game sends itself SIGKILL (a crash) or SIGTERM (a quit). The saved balances plus the
pending credits must then equal what the saved progress has earned: the start balances, less the
puzzle's price, plus the coins of every word recorded solved and, once the puzzle is recorded completed,
its coins and tokens. A relaunch must credit the pending amounts once: the same totals, nothing pending.

    check_completion_kill.py <pictogrid> <main-road.setup> <main-road.txt> <work folder>"""
import json
import shutil
import sqlite3
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PUZZLE = 5
FREE_TOKEN_THRESHOLD = 10  # the currency's default; the test runs without remote settings

# The road's taps: the last letters of the eight words at 400 ... 832 (each word's coins land a second,
# some 62 frames, later), the completed popup from about 1085, "collect" at 1256 (credited some 30 frames
# later), "continue" at 1326, then home.
KILL_FRAMES = [401, 402, 463, 465, 527, 600, 601, 831, 832, 833, 834, 836, 860, 894, 895, 896, 898, 950,
               1050, 1080, 1084, 1088, 1095, 1150, 1255, 1257, 1262, 1272, 1280, 1284, 1287, 1290, 1300,
               1327, 1340, 1420, 1600]

program, setup, script, work = sys.argv[1], sys.argv[2], sys.argv[3], Path(sys.argv[4])
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
template = work / "template"
sys.path.insert(0, str(Path(__file__).resolve().parent))
from playcheck import advert_settings  # noqa: E402
advert_settings(template)

prepared = subprocess.run([sys.executable, setup, program, str(template)], capture_output=True, text=True,
                          timeout=200)
if prepared.returncode != 0:
    sys.exit(f"the setup failed\n{prepared.stdout}\n{prepared.stderr}")
before = json.loads(prepared.stdout.strip().splitlines()[-1])

economy = json.loads((ROOT / "assets/Resources/TextAsset/Economy.json").read_text(encoding="utf-8"))
catalogue = json.loads((ROOT / "assets/Resources/PuzzlesAsset/english.json").read_text(encoding="utf-8"))
row = next(p for p in economy["puzzles"] if p["number"] == PUZZLE)
num_words = next(p for p in catalogue["puzzles"] if p["number"] == PUZZLE)["numWords"]
road = [line for line in Path(script).read_text(encoding="utf-8").splitlines()
        if line.strip() and not line.startswith("#") and not line.split()[1] == "quit"]


def records(data):
    db = sqlite3.connect(data / "prefs.sqlite")
    def record(key):
        rows = db.execute("SELECT value FROM prefs WHERE key = ?", ("GameSave." + key,)).fetchall()
        return json.loads(rows[0][0]) if rows else None
    progress, currency = record("Progress.8"), record("Currency.5")
    db.close()
    return progress, currency


def earned(progress):
    """The balances the saved progress has earned from the start balances."""
    completed = PUZZLE in progress["completedPuzzles"]
    state = progress["puzzles"].get(str(PUZZLE))
    paid = completed or state is not None or PUZZLE in progress["unlockedPuzzles"]
    words = num_words if completed else len(state["c"]) if state else 0
    tokens = before["tokens"] - (row["tokenCost"] if paid else 0)
    coins = before["coins"] + words * economy["wordCoinReward"]
    if completed:
        coins += row["coinReward"]
        tokens += row["tokenReward"] + max(0, FREE_TOKEN_THRESHOLD - tokens)
    return {"coins": coins, "tokens": tokens}


def held(currency):
    return {"coins": currency["coins"] + sum(currency["pendingCoins"].values()),
            "tokens": currency["tokens"] + sum(currency["pendingTokens"].values())}


def one_run(point):
    frame, signal = point
    data = work / f"{signal}-{frame}"
    shutil.copytree(template, data)
    played = data / "road.txt"
    played.write_text("\n".join([line for line in road if int(line.split()[0]) < frame] +
                                [f"{frame} signal {signal}"]) + "\n", encoding="utf-8")
    run = subprocess.run([program, "--headless", "--fixed-step", "0.016", "--frames", "3000", "--data-dir",
                          str(data), "--input", str(played)], capture_output=True, text=True, timeout=120)
    log = run.stdout + run.stderr
    expected_code = -9 if signal == "kill" else 0
    if run.returncode != expected_code:
        return f"{signal} at {frame}: exited with {run.returncode}, not {expected_code}\n{log[-3000:]}", None
    if "No widget" in log:
        return f"{signal} at {frame}: a tap found nothing to tap\n{log[-3000:]}", None
    progress, currency = records(data)
    want = earned(progress)
    if held(currency) != want:
        return (f"{signal} at {frame}: balances and pending credits {held(currency)}, the progress has earned "
                f"{want} ({currency})"), None
    was_pending = PUZZLE in progress["completedPuzzles"] and any(v > 0 for v in currency["pendingTokens"].values())

    relaunch = subprocess.run([program, "--headless", "--fixed-step", "0.016", "--frames", "240", "--data-dir",
                               str(data)], capture_output=True, text=True, timeout=120)
    if relaunch.returncode != 0:
        return f"{signal} at {frame}: the relaunch exited with {relaunch.returncode}\n{relaunch.stdout[-3000:]}", None
    progress, after = records(data)
    pending = [v for v in list(after["pendingCoins"].values()) + list(after["pendingTokens"].values()) if v]
    balances = {"coins": after["coins"], "tokens": after["tokens"]}
    if pending or balances != earned(progress) or earned(progress) != want:
        return (f"{signal} at {frame}: after the relaunch {after}, the progress has earned {earned(progress)} "
                f"(before it {want})"), None
    shutil.rmtree(data)
    return None, was_pending


points = [(frame, signal) for frame in KILL_FRAMES for signal in ("kill", "term")]
with ThreadPoolExecutor(max_workers=4) as pool:
    results = list(pool.map(one_run, points))
failures = [failure for failure, _ in results if failure]
if failures:
    sys.exit("\n".join(failures))
# The window that matters was hit: the puzzle saved completed with its rewards still pending.
if not any(was_pending for _, was_pending in results):
    sys.exit("no kill landed between the completion and the credit; the frames need moving")
print(f"{len(points)} kills and quits across the completion of puzzle {PUZZLE}: nothing lost, nothing paid twice")
