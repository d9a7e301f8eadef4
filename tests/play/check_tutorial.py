#!/usr/bin/env python3
"""Plays a tutorial script (tests/play/tutorial.txt, or a language's own) headless from a first launch (a
fresh data folder) and checks that the tutorial ran every step to its end on the map (its game events, in
analytics-engine.jsonl) and that "Progress.8" records puzzle 8 as completed. With a locale (de_DE.UTF-8)
the game starts as on a system in that language, and the check makes sure it played in it."""
import json
import os
import shutil
import sqlite3
import subprocess
import sys
from pathlib import Path

from playcheck import answer_explainer, saved_record

program, script, work = sys.argv[1], sys.argv[2], Path(sys.argv[3])
locale = sys.argv[4] if len(sys.argv) > 4 else None
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
data = work / "data"
answer_explainer(data)
env = dict(os.environ)
if locale:
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        env.pop(name, None)
    env["LANG"] = locale
run = subprocess.run([program, "--headless", "--fixed-step", "0.016", "--location", "none", "--data-dir", str(data), "--input", script],
                     capture_output=True, text=True, timeout=240, env=env)
log = run.stdout + run.stderr
if run.returncode != 0:
    sys.exit(f"pictogrid exited with {run.returncode}\n{log}")
if "No widget" in log:
    sys.exit(f"a tap found nothing to tap\n{log}")
events = [json.loads(line) for line in (data / "analytics-engine.jsonl").read_text(encoding="utf-8").splitlines()]
steps = [e["parameters"]["tutorial"] for e in events if e.get("name") == "dev.Play" and "tutorial" in e["parameters"]]
expected = ["Begin"] + [f"{kind}Word{n}" for n in range(1, 6) for kind in ("Select", "Complete")] + \
    ["CompletePuzzle", "Map", "End"]
if steps != expected:
    sys.exit(f"the tutorial's steps were {steps}, not {expected}\n{log}")
if locale:
    db = sqlite3.connect(data / "prefs.sqlite")
    rows = db.execute("SELECT value FROM prefs WHERE key = 'Localisation.PreferredLanguage'").fetchall()
    db.close()
    wanted = {"de": "German", "fr": "French", "es": "Spanish", "it": "Italian", "en": "English"}[locale[:2]]
    if not rows or rows[0][0] != wanted:
        sys.exit(f"the game did not play in {wanted}: {rows}\n{log}")
    if "playing English" in log:
        sys.exit(f"the {wanted} catalogue is missing\n{log}")
record = saved_record(data, "Progress.8")
if 8 not in record.get("completedPuzzles", []):
    sys.exit(f"puzzle 8 is not recorded as completed: {record}")
print("tutorial played to its end; completed:", record["completedPuzzles"])
