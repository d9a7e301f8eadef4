#!/usr/bin/env python3
"""Plays tests/play/finish-to-home.txt on puzzle 1 headless in a fresh data folder: the puzzle is solved,
the completed popup continued, and the game must be back on the home screen with puzzle 1 saved as
completed in the progress record."""
import json
import shutil
import sqlite3
import subprocess
import sys
from pathlib import Path

program, script, work = sys.argv[1], sys.argv[2], Path(sys.argv[3])
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
data = work / "data"
shot = work / "home.png"
run = subprocess.run([program, "--headless", "--fixed-step", "0.016", "--data-dir", str(data), "--open-puzzle", "1",
                      "--input", script, "--screenshot", str(shot)], capture_output=True, text=True, timeout=240)
if run.returncode != 0:
    sys.exit(f"pictogrid exited with {run.returncode}\n{run.stdout}\n{run.stderr}")
log = run.stdout + run.stderr
if "No widget" in log:
    sys.exit(f"a scripted tap found nothing to tap\n{log}")
if "[UIScreens] ShowHomeScreen" not in log:
    sys.exit(f"the game never went back to the home screen\n{log}")
rows = sqlite3.connect(data / "prefs.sqlite").execute(
    "SELECT value FROM prefs WHERE key = 'GameSave.Progress.8'").fetchall()
if not rows:
    sys.exit("no Progress.8 record was saved")
record = json.loads(rows[0][0])
if 1 not in record.get("completedPuzzles", []):
    sys.exit(f"puzzle 1 is not recorded as completed: {rows[0][0]}")
print("puzzle 1 solved, recorded and back home:", record["completedPuzzles"])
