#!/usr/bin/env python3
"""Plays tests/play/splitword.txt headless from a second launch (a data folder made by splitword.setup)
and checks its end: split-word puzzle 1 completed in "Progress.8" and chapter 1 still current, its price
paid, 2 coins a word, 50 for the add hint and the completion's coins in "Currency.5" with nothing left
pending, the add hint's explanation accepted for good in "UIPuzzle2", and the classic map back on.

    check_splitword.py <pictogrid> <splitword.setup> <splitword.txt> <work folder>"""
import json
import sys
from pathlib import Path

from playcheck import fresh_folder, play, prepare, saved_record

ROOT = Path(__file__).resolve().parents[2]
PUZZLE = 1
# Chapter 1, index 0 of the split-word map, as the economy prices it.
COST, TOKEN_REWARD, COIN_REWARD = 4, 7, 75
WORD_COINS, ADD_COST = 2, 50

program, setup, script, work = sys.argv[1], sys.argv[2], sys.argv[3], Path(sys.argv[4])
data = fresh_folder(work)

before = prepare(setup, program, data)
log = play(program, data, script)
switches = [line for line in log.splitlines() if line.startswith("[UIScreens] Show")]
if "[UIScreens] ShowPuzzleScreen2" not in switches or switches[-1] != "[UIScreens] ShowHomeScreen":
    sys.exit(f"not the split-word screen and home again: {switches}\n{log}")

progress = saved_record(data, "Progress.8")
shardplay = progress.get("shardplay", {})
if PUZZLE not in shardplay.get("completedPuzzles", []):
    sys.exit(f"split-word puzzle {PUZZLE} is not recorded as completed: {progress}")
if shardplay.get("currentChapter", 1) != 1:
    sys.exit(f"one puzzle moved the split-word chapter on: {progress}")

catalogue = json.loads((ROOT / "assets/Resources/SHPuzzlesAsset/Shardplay/english.json").read_text(encoding="utf-8"))
words = len(next(p for p in catalogue["puzzles"] if p["number"] == PUZZLE)["words"])
currency = saved_record(data, "Currency.5")
coins = before["coins"] + words * WORD_COINS - ADD_COST + COIN_REWARD
if currency["coins"] != coins:
    sys.exit(f"coins: {currency['coins']}, expected {coins} ({words} words): {currency} (from {before})")
# The completed popup may top a short player up to the free-token threshold, and the refill timer may add.
if currency["tokens"] < before["tokens"] - COST + TOKEN_REWARD:
    sys.exit(f"tokens: {currency['tokens']}, expected at least {before['tokens'] - COST + TOKEN_REWARD}: {currency}")
for kind in ("pendingCoins", "pendingTokens"):
    if any(currency.get(kind, {}).values()):
        sys.exit(f"the completion's rewards are still pending: {currency}")

hints = saved_record(data, "UIPuzzle2")
if hints.get("showAddHintInfo") is not False:
    sys.exit(f"the add hint's explanation was not recorded as seen: {hints}")
settings = saved_record(data, "Settings.3")
if settings.get("mapMode") != 0:
    sys.exit(f"the mode button did not bring the classic map back: {settings}")
print(f"split-word puzzle {PUZZLE} paid ({COST} tokens), {words} words solved with one add hint; balances "
      f"{before} -> {currency['coins']}, {currency['tokens']}")
