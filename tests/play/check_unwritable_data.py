#!/usr/bin/env python3
"""Plays the tutorial (tests/play/tutorial.txt up to its end on the map) with a data folder that can't be
made, then taps the message popup's button. Checks that the game still plays through, tells the player
once that their progress won't be kept, and carries on after the popup is closed."""
import json
import shutil
import subprocess
import sys
from pathlib import Path

program, tutorial, strings, work = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3]), Path(sys.argv[4])
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
# A file where the data folder's parent should be: nothing can be created or written under it.
blocker = work / "not-a-folder"
blocker.write_text("")
data = blocker / "data"

lines = [l for l in tutorial.read_text().splitlines() if l.strip() and not l.startswith("#")]
kept = [l for l in lines if l.split()[1] != "quit"]  # the tutorial, without its quit
end = int(lines[-1].split()[0])  # the frame it quits at, on the puzzle popup of the next puzzle
# Nothing is kept, so the reminders' explainer comes up: declined once the boot overlay has gone.
kept.insert(0, "250 tap BasicPopup/Body/Content/Buttons/CancelButton")
script = work / "script.txt"
# The tutorial ends on the puzzle popup of the next puzzle: closed, the notice comes up and is closed.
script.write_text("\n".join(kept + [f"{end + 13} tap PuzzlePopup/Body/Content/XButton",
                                    f"{end + 93} tap BasicPopup/Body/Content/Buttons/OkButton",
                                    f"{end + 153} quit"]) + "\n")

table = json.loads((strings / "english.json").read_text(encoding="utf-8"))
notice = table["strings"][table["ids"].index("progress_not_saved")]

run = subprocess.run([program, "--headless", "--fixed-step", "0.016", "--location", "none", "--data-dir", str(data), "--input", str(script)],
                     capture_output=True, text=True, timeout=240)
log = run.stdout + run.stderr
if run.returncode != 0:
    sys.exit(f"pictogrid exited with {run.returncode}\n{log}")
if "No widget" in log:
    sys.exit(f"a tap found nothing to tap\n{log}")
if "Play tutorial=End" not in log:
    sys.exit(f"the tutorial did not reach its end\n{log}")
shown = log.count("ShowBasicPopup: " + notice)
if shown != 1:
    sys.exit(f"the notice was shown {shown} times, not once\n{log}")
if blocker.is_dir() or data.exists():
    sys.exit("something was written where the data folder should be")
print("unwritable data folder: the tutorial played through and the notice was shown once")
