#!/usr/bin/env python3
"""Starts the game on a data folder whose save file is damaged (not a database), plays the new
player's tutorial to its end (the notice waits for it) and taps the message popup's button. Checks that the damaged file was kept
aside untouched, that the game started afresh, and that the player was told once, by the file's new
name, that their progress could not be read."""
import json
import shutil
import subprocess
import sys
from pathlib import Path

program, tutorial, strings, work = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3]), Path(sys.argv[4])
shutil.rmtree(work, ignore_errors=True)
data = work / "data"
data.mkdir(parents=True)
damaged = b"this was a save file once\n" * 200
(data / "prefs.sqlite").write_bytes(damaged)

lines = [l for l in tutorial.read_text().splitlines() if l.strip() and not l.startswith("#")]
kept = [l for l in lines if l.split()[1] != "quit"]  # the tutorial, without its quit
end = int(lines[-1].split()[0])  # the frame it quits at, on the puzzle popup of the next puzzle
# The fresh store is a new player's: the reminders' explainer comes up first and is declined.
kept.insert(0, "250 tap BasicPopup/Body/Content/Buttons/CancelButton")
script = work / "script.txt"
# The tutorial ends on the puzzle popup of the next puzzle: closed, the notice comes up and is closed.
script.write_text("\n".join(kept + [f"{end + 13} tap PuzzlePopup/Body/Content/XButton",
                                    f"{end + 93} tap BasicPopup/Body/Content/Buttons/OkButton",
                                    f"{end + 153} quit"]) + "\n")

table = json.loads((strings / "english.json").read_text(encoding="utf-8"))
notice = table["strings"][table["ids"].index("progress_kept_aside")].replace("{0}", "prefs.sqlite.corrupt-1")

run = subprocess.run([program, "--headless", "--fixed-step", "0.016", "--location", "none", "--data-dir", str(data),
                      "--input", str(script)], capture_output=True, text=True, timeout=240)
log = run.stdout + run.stderr
if run.returncode != 0:
    sys.exit(f"pictogrid exited with {run.returncode}\n{log}")
if "No widget" in log:
    sys.exit(f"a tap found nothing to tap\n{log}")
if "Play tutorial=End" not in log:
    sys.exit(f"the new player's tutorial did not reach its end\n{log}")
shown = log.count("ShowBasicPopup: " + notice)
if shown != 1:
    sys.exit(f"the notice was shown {shown} times, not once\n{log}")
aside = data / "prefs.sqlite.corrupt-1"
if not aside.is_file() or aside.read_bytes() != damaged:
    sys.exit("the damaged save was not kept aside as it was")
print("damaged save: kept aside, the game started afresh and the player was told once")
