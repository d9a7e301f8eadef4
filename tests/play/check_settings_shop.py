#!/usr/bin/env python3
"""Plays tests/play/settings-shop.txt headless from a second launch (a data folder made by
main-road.setup) and checks that the music volume the player tapped on the settings slider was saved in
"Settings.3", and that every tap found its widget.

    check_settings_shop.py <pictogrid> <main-road.setup> <settings-shop.txt> <work folder>"""
import sys
from pathlib import Path

from playcheck import fresh_folder, play, prepare, saved_record

program, setup, script, work = sys.argv[1], sys.argv[2], sys.argv[3], Path(sys.argv[4])
data = fresh_folder(work)
prepare(setup, program, data)
play(program, data, script)
settings = saved_record(data, "Settings.3")
if abs(settings.get("musicVolume", -1) - 0.9) > 0.01:
    sys.exit(f"the tapped music volume was not saved: {settings}")
print(f"music volume saved: {settings['musicVolume']}")
