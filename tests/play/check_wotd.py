#!/usr/bin/env python3
"""Plays tests/play/wotd.txt headless from wotd.setup's data folder and checks its end: today's word solved
in "WOTD.1" (completed, streak day 1, one word in all), "Currency.5" holding the day-1 tokens with nothing
left pending under the word of the day, and the way home taken.

    check_wotd.py <pictogrid> <wotd.setup> <wotd.txt> <work folder>"""
import json
import sys
from pathlib import Path

from playcheck import fresh_folder, play, prepare, saved_record

ROOT = Path(__file__).resolve().parents[2]
WOTD_PENDING = "4"
DAY_ONE_TOKENS = 2

program, setup, script, work = sys.argv[1], sys.argv[2], sys.argv[3], Path(sys.argv[4])
data = fresh_folder(work)
before = prepare(setup, program, data)

log = play(program, data, script)
switches = [line for line in log.splitlines() if line.startswith("[UIScreens] Show")]
if switches != ["[UIScreens] ShowPuzzleScreen", "[UIScreens] ShowHomeScreen"]:
    sys.exit(f"not the word of the day and home again: {switches}\n{log}")

wotd = saved_record(data, "WOTD.1")
words = json.loads((ROOT / "assets/Resources/WOTDAsset/english.json").read_text(encoding="utf-8"))["obj"]["words"]
if wotd.get("id") != words[1]["id"] or not wotd.get("completed") or wotd.get("currentDay") != 1 \
        or wotd.get("totalDays") != 1:
    sys.exit(f"today's word is not recorded as solved on day 1: {wotd}")
currency = saved_record(data, "Currency.5")
if currency["tokens"] != before["tokens"] + DAY_ONE_TOKENS or currency["coins"] != before["coins"]:
    sys.exit(f"the word of the day paid {currency} from {before}, expected {DAY_ONE_TOKENS} tokens only")
if currency["pendingTokens"].get(WOTD_PENDING, 0) != 0:
    sys.exit(f"the word of the day's tokens are still pending: {currency}")
print(f"word {wotd['id']} solved on day 1: {DAY_ONE_TOKENS} tokens")
