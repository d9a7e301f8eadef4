#!/usr/bin/env python3
"""Plays tests/play/quickstart.txt headless (a data folder made by quickstart.setup) and checks that the
free quick-start offer was taken: "UIPuzzle.3" counts one quick start with the next offer ten minutes on,
and "Progress.8" holds the first letter of every word of puzzle 17.

    check_quickstart.py <pictogrid> <quickstart.setup> <quickstart.txt> <work folder>"""
import datetime
import json
import sys
from pathlib import Path

from playcheck import fresh_folder, play, prepare, saved_record

ROOT = Path(__file__).resolve().parents[2]
PUZZLE = 17

program, setup, script, work = sys.argv[1], sys.argv[2], sys.argv[3], Path(sys.argv[4])
data = fresh_folder(work)
prepare(setup, program, data)
started = datetime.datetime.now(datetime.timezone.utc)
play(program, data, script)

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
