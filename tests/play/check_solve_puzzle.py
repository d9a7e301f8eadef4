#!/usr/bin/env python3
"""Plays tests/play/solve-puzzle.txt on puzzle 1 headless in a fresh data folder and checks that the
saved progress record lists puzzle 1 as completed and that the solved grid was captured. With
--expect-home the script must also have continued the completed popup back to the home screen."""
import shutil
import subprocess
import sys
from pathlib import Path

from playcheck import advert_settings, answer_explainer, saved_record

program, script, work = sys.argv[1], sys.argv[2], Path(sys.argv[3])
expect_home = "--expect-home" in sys.argv[4:]
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
data = work / "data"
advert_settings(data)
answer_explainer(data)
shot = work / "solved.png"
run = subprocess.run([program, "--headless", "--fixed-step", "0.016", "--location", "none", "--data-dir", str(data), "--open-puzzle", "1",
                      "--input", script, "--screenshot", str(shot)], capture_output=True, text=True, timeout=240)
if run.returncode != 0:
    sys.exit(f"pictogrid exited with {run.returncode}\n{run.stdout}\n{run.stderr}")
if not shot.exists():
    sys.exit("no screenshot of the solved grid")
log = run.stdout + run.stderr
if expect_home and ("No widget" in log or "[UIScreens] ShowHomeScreen" not in log):
    sys.exit(f"the game never went back to the home screen\n{log}")
record = saved_record(data, "Progress.8")
if 1 not in record.get("completedPuzzles", []):
    sys.exit(f"puzzle 1 is not recorded as completed: {record}")
print("puzzle 1 solved and recorded:", record["completedPuzzles"])
