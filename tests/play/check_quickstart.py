#!/usr/bin/env python3
"""Plays tests/play/quickstart.txt headless (a data folder made by quickstart.setup) and checks that the
free quick-start offer was taken: "UIPuzzle.3" counts one quick start with the next offer ten minutes on,
and "Progress.8" holds the first letter of every word of puzzle 17.

    check_quickstart.py <pictogrid> <quickstart.setup> <quickstart.txt> <work folder>"""
import datetime
import json
import shutil
import subprocess
import sys
from pathlib import Path

from playcheck import saved_record

ROOT = Path(__file__).resolve().parents[2]
PUZZLE = 17

program, setup, script, work = sys.argv[1], sys.argv[2], sys.argv[3], Path(sys.argv[4])
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
data = work / "data"
prepared = subprocess.run([sys.executable, setup, program, str(data)], capture_output=True, text=True, timeout=240)
if prepared.returncode != 0:
    sys.exit(f"the setup failed\n{prepared.stdout}\n{prepared.stderr}")
started = datetime.datetime.now(datetime.timezone.utc)
run = subprocess.run([program, "--headless", "--fixed-step", "0.016", "--data-dir", str(data), "--input", script],
                     capture_output=True, text=True, timeout=240)
log = run.stdout + run.stderr
if run.returncode != 0:
    sys.exit(f"pictogrid exited with {run.returncode}\n{log}")
if "No widget" in log:
    sys.exit(f"a tap found nothing to tap\n{log}")

quick = saved_record(data, "UIPuzzle.3")["quickStart"]
if quick.get("count") != 1:
    sys.exit(f"quick start was not used once: {quick}")
when = datetime.datetime.fromisoformat(quick["whenNext"].replace("Z", "+00:00")[:26] + "+00:00")
minutes = (when - started).total_seconds() / 60
if not 9 <= minutes <= 11:
    sys.exit(f"the next offer is not ten minutes on: {quick} ({minutes:.1f} min)")

catalogue = json.loads((ROOT / "assets/Resources/PuzzlesAsset/english.json").read_text(encoding="utf-8"))
words = next(p for p in catalogue["puzzles"] if p["number"] == PUZZLE)["numWords"]
letters = saved_record(data, "Progress.8")["puzzles"].get(str(PUZZLE), {}).get("p", {})
missing = [w for w in range(words) if 0 not in letters.get(str(w), [])]
if missing:
    sys.exit(f"words without their first letter: {missing} ({letters})")
print(f"quick start used; first letters of {words} words recorded")
