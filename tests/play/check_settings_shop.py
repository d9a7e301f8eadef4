#!/usr/bin/env python3
"""Plays tests/play/settings-shop.txt headless from a second launch (a data folder made by
main-road.setup) and checks that the music volume the player tapped on the settings slider was saved in
"Settings.3", and that every tap found its widget. A second run plays it again with the pretend banner
filling, from chapter 2 (quickstart.setup), where the banner shows at home: the gear, the slider and the
counters must still answer, clear of the banner's strip.

    check_settings_shop.py <pictogrid> <main-road.setup> <settings-shop.txt> <work folder>"""
import sys
from pathlib import Path

from playcheck import advert_settings, fresh_folder, play, prepare, saved_record

ROOT = Path(__file__).resolve().parents[2]

program, setup, script, work = sys.argv[1], sys.argv[2], sys.argv[3], Path(sys.argv[4])


def run(name, setup, adverts=None):
    data = fresh_folder(work / name)
    if adverts:
        advert_settings(data, adverts)
    prepare(setup, program, data)
    log = play(program, data, script)
    settings = saved_record(data, "Settings.3")
    # near nine tenths: with the banner up the canvas is a little smaller, so the tap lands a little off
    if abs(settings.get("musicVolume", -1) - 0.9) > 0.03:
        sys.exit(f"{name}: the tapped music volume was not saved: {settings}")
    print(f"{name}: music volume saved: {settings['musicVolume']}")
    return log


run("plain", setup)
log = run("banner", ROOT / "tests/play/quickstart.setup",
          {"fillRate": {"banner": 1, "interstitial": 0, "rewardedVideo": 0}})
if "[AdWrapper] Banner shown" not in log:
    sys.exit(f"banner: the banner never showed\n{log}")
