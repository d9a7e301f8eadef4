#!/usr/bin/env python3
"""Plays tests/play/main-road.txt headless from a second launch (a data folder made by main-road.setup)
and checks the road's end: puzzle 5 completed in "Progress.8", its price paid and its words and
completion credited as the economy table says, and the game back on the home screen.

    check_main_road.py <pictogrid> <main-road.setup> <main-road.txt> <work folder>"""
import json
import shutil
import subprocess
import sys
from pathlib import Path

from playcheck import saved_record

ROOT = Path(__file__).resolve().parents[2]
PUZZLE = 5

program, setup, script, work = sys.argv[1], sys.argv[2], sys.argv[3], Path(sys.argv[4])
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
data = work / "data"

prepared = subprocess.run([sys.executable, setup, program, str(data)], capture_output=True, text=True, timeout=200)
if prepared.returncode != 0:
    sys.exit(f"the setup failed\n{prepared.stdout}\n{prepared.stderr}")
before = json.loads(prepared.stdout.strip().splitlines()[-1])

run = subprocess.run([program, "--headless", "--fixed-step", "0.016", "--data-dir", str(data), "--input", script],
                     capture_output=True, text=True, timeout=240)
log = run.stdout + run.stderr
if run.returncode != 0:
    sys.exit(f"pictogrid exited with {run.returncode}\n{log}")
if "No widget" in log:
    sys.exit(f"a tap found nothing to tap\n{log}")
if "[UIScreens] ShowPuzzleScreen" not in log:
    sys.exit(f"the puzzle never opened from the home screen\n{log}")
switches = [line for line in log.splitlines() if line.startswith("[UIScreens] Show")]
if switches[-1] != "[UIScreens] ShowHomeScreen":
    sys.exit(f"the game never went back to the home screen\n{log}")

def record(key):
    return saved_record(data, key)

progress = record("Progress.8")
if PUZZLE not in progress.get("completedPuzzles", []):
    sys.exit(f"puzzle {PUZZLE} is not recorded as completed: {progress}")

economy = json.loads((ROOT / "assets/Resources/TextAsset/Economy.json").read_text(encoding="utf-8"))
catalogue = json.loads((ROOT / "assets/Resources/PuzzlesAsset/english.json").read_text(encoding="utf-8"))
row = next(p for p in economy["puzzles"] if p["number"] == PUZZLE)
words = next(p for p in catalogue["puzzles"] if p["number"] == PUZZLE)["numWords"]
currency = record("Currency.5")
expected = {"coins": before["coins"] + words * economy["wordCoinReward"] + row["coinReward"],
            "tokens": before["tokens"] - row["tokenCost"] + row["tokenReward"]}
actual = {"coins": currency["coins"], "tokens": currency["tokens"]}
if actual != expected:
    sys.exit(f"balances {actual}, the economy says {expected} (from {before})")
print(f"puzzle {PUZZLE} paid, solved and recorded; balances {before} -> {actual}")
