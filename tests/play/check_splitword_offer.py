#!/usr/bin/env python3
"""Plays tests/play/splitword-offer.txt headless from splitword-offer.setup's data folder, the pretend
adverts' videos filling, and checks that the offer was made and accepted, the video shown and dismissed,
puzzle 528 unlocked in "Progress.8" with the tokens untouched, and the map showing it open in the same run:
the script's last tap on its price finds no price to tap.

    check_splitword_offer.py <pictogrid> <splitword-offer.setup> <splitword-offer.txt> <work folder>"""
import subprocess
import sys
from pathlib import Path

from playcheck import advert_settings, fresh_folder, jsonl, prepare, saved_record

PUZZLE = 528
PRICE = f"SHPuzzle_{PUZZLE}/Gfx/Price"

program, setup, script, work = sys.argv[1], sys.argv[2], Path(sys.argv[3]), Path(sys.argv[4])
data = fresh_folder(work)
advert_settings(data, {"fillRate": {"banner": 0, "interstitial": 0, "rewardedVideo": 1}})
before = prepare(setup, program, data)

run = subprocess.run([program, "--headless", "--fixed-step", "0.016", "--location", "none", "--data-dir", str(data),
                      "--input", str(script)], capture_output=True, text=True, timeout=240)
log = run.stdout + run.stderr
last_tap = max(i for i, line in enumerate(script.read_text(encoding="utf-8").splitlines(), 1) if PRICE in line)
if run.returncode == 0:
    sys.exit(f"the map still shows puzzle {PUZZLE}'s price after the video\n{log}")
if run.returncode != 3 or f'line {last_tap}: no active widget "{PRICE}" to tap' not in log:
    sys.exit(f"pictogrid exited with {run.returncode} before the last tap on the price\n{log}")

events = [e["parameters"] for e in jsonl(data, "analytics-engine.jsonl")
          if e["call"] == "CustomEvent" and e["name"] == "dev.SHOfferVideoToUnlock"]
if events != [{"result": "True"}]:
    sys.exit(f"the offer was not made and accepted once: {events}\n{log}")
shown, dismissed = log.find("[AdWrapper] Rewarded video shown"), log.find("[AdWrapper] Rewarded video dismissed")
if shown < 0 or dismissed < shown:
    sys.exit(f"the video was not shown and dismissed\n{log}")

shardplay = saved_record(data, "Progress.8").get("shardplay", {})
if shardplay.get("unlockedPuzzles") != [PUZZLE]:
    sys.exit(f"the split-word progress does not hold {PUZZLE} unlocked: {shardplay}")
tokens = saved_record(data, "Currency.5")["tokens"]
if tokens != before["tokens"]:
    sys.exit(f"the tokens went from {before['tokens']} to {tokens}")
print(f"puzzle {PUZZLE} unlocked by the video and shown open on the map")
