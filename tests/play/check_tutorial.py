#!/usr/bin/env python3
"""Plays tests/play/tutorial.txt headless from a first launch (a fresh data folder) and checks that the
tutorial ran every step to its end on the map and that "Progress.8" records puzzle 8 as completed."""
import sys
from pathlib import Path

from playcheck import fresh_folder, play, saved_record

program, script, work = sys.argv[1], sys.argv[2], Path(sys.argv[3])
data = fresh_folder(work)
log = play(program, data, script)
steps = [line.split("tutorial=", 1)[1].strip() for line in log.splitlines() if "Play tutorial=" in line]
expected = ["Begin"] + [f"{kind}Word{n}" for n in range(1, 6) for kind in ("Select", "Complete")] + \
    ["CompletePuzzle", "Map", "End"]
if steps != expected:
    sys.exit(f"the tutorial's steps were {steps}, not {expected}\n{log}")
record = saved_record(data, "Progress.8")
if 8 not in record.get("completedPuzzles", []):
    sys.exit(f"puzzle 8 is not recorded as completed: {record}")
print("tutorial played to its end; completed:", record["completedPuzzles"])
