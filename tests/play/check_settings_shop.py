#!/usr/bin/env python3
"""Plays tests/play/settings-shop.txt headless from a second launch (a data folder made by
main-road.setup) and checks that the music volume the player tapped on the settings slider was saved in
"Settings.3", and that every tap found its widget.

    check_settings_shop.py <pictogrid> <main-road.setup> <settings-shop.txt> <work folder>"""
import shutil
import subprocess
import sys
from pathlib import Path

from playcheck import saved_record

program, setup, script, work = sys.argv[1], sys.argv[2], sys.argv[3], Path(sys.argv[4])
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
data = work / "data"

prepared = subprocess.run([sys.executable, setup, program, str(data)], capture_output=True, text=True, timeout=200)
if prepared.returncode != 0:
    sys.exit(f"the setup failed\n{prepared.stdout}\n{prepared.stderr}")
run = subprocess.run([program, "--headless", "--fixed-step", "0.016", "--data-dir", str(data), "--input", script],
                     capture_output=True, text=True, timeout=240)
log = run.stdout + run.stderr
if run.returncode != 0:
    sys.exit(f"pictogrid exited with {run.returncode}\n{log}")
if "No widget" in log:
    sys.exit(f"a tap found nothing to tap\n{log}")
settings = saved_record(data, "Settings.3")
if abs(settings.get("musicVolume", -1) - 0.9) > 0.01:
    sys.exit(f"the tapped music volume was not saved: {settings}")
print(f"music volume saved: {settings['musicVolume']}")
