#!/usr/bin/env python3
"""Plays tests/play/stickers.txt headless from stickers.setup's data folder and checks its end: the farm
group owned in full in "StickerCollection.1" and its reward collected, the album's last group collected
after the wheel brought it into view, and "Currency.5" holding puzzle 2's price and rewards, 10 coins for
the found sticker and both groups' coins.

    check_stickers.py <pictogrid> <stickers.setup> <stickers.txt> <work folder>"""
import json
import sys
from pathlib import Path

from playcheck import fresh_folder, play, prepare, saved_record

ROOT = Path(__file__).resolve().parents[2]
PUZZLE = 2
FARM_GROUP = 2
LAST_GROUP = 12
FOUND_COINS = 10

program, setup, script, work = sys.argv[1], sys.argv[2], sys.argv[3], Path(sys.argv[4])
data = fresh_folder(work)
before = prepare(setup, program, data)

log = play(program, data, script)
if log.count("[UIStickerFound] Show ") != 1:
    sys.exit(f"the found overlay did not play exactly once\n{log}")

album = saved_record(data, "StickerCollection.1")
if sorted(album.get("owned", {}).get(str(FARM_GROUP), [])) != [0, 1, 2]:
    sys.exit(f"the farm group is not owned: {album}")
# The last group's button is tapped where it lies once the wheel has turned: off the list's view it is missed.
if album.get("rewardReceived") != [FARM_GROUP, LAST_GROUP]:
    sys.exit(f"the farm group and then the last group were not collected: {album}")

economy = json.loads((ROOT / "assets/Resources/TextAsset/Economy.json").read_text(encoding="utf-8"))
catalogue = json.loads((ROOT / "assets/Resources/PuzzlesAsset/english.json").read_text(encoding="utf-8"))
stickers = json.loads((ROOT / "assets/Resources/StickerCollectionAsset/english.json").read_text(encoding="utf-8"))
groups = stickers["stickerCollection"]["stickerGroups"]
if groups[-1]["id"] != LAST_GROUP:
    sys.exit(f"the album's last group is {groups[-1]['id']}, not {LAST_GROUP}")
group_coins = sum(g["coins"] for g in groups if g["id"] in (FARM_GROUP, LAST_GROUP))
row = next(p for p in economy["puzzles"] if p["number"] == PUZZLE)
words = next(p for p in catalogue["puzzles"] if p["number"] == PUZZLE)["numWords"]
currency = saved_record(data, "Currency.5")
coins = before["coins"] + words * economy["wordCoinReward"] + row["coinReward"] + FOUND_COINS + group_coins
tokens = before["tokens"] - row["tokenCost"] + row["tokenReward"]
if (currency["coins"], currency["tokens"]) != (coins, tokens):
    sys.exit(f"the balances are {currency['coins']} coins, {currency['tokens']} tokens; expected {coins}, {tokens}")
print(f"sticker found, the farm group and the last group collected: {currency['coins']} coins, {currency['tokens']} tokens")
