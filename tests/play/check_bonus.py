#!/usr/bin/env python3
"""Plays tests/play/bonus.txt headless from a second launch (a data folder made by bonus.setup) and checks
its end: the found overlay played for 5001, slot 0's timer paid off, 5001 completed and out of the slots,
and the balances as the economy says: both puzzles' words, puzzle 3's rewards, the 25-coin gift of the
find, 30 tokens for the unlock and a bonus reward within its ranges, with nothing left pending.

    check_bonus.py <pictogrid> <bonus.setup> <bonus.txt> <work folder>"""
import json
import sys
from pathlib import Path

from playcheck import fresh_folder, play, prepare, saved_record

ROOT = Path(__file__).resolve().parents[2]
CARRIER, BONUS = 3, 5001
GIFT, UNLOCK = 25, 30
# A finished bonus puzzle pays 60..120 coins in steps of 20, 10..18 tokens in steps of 2, or one of them.
BONUS_COINS = {0, 60, 80, 100, 120}
BONUS_TOKENS = {0, 10, 12, 14, 16, 18}

program, setup, script, work = sys.argv[1], sys.argv[2], sys.argv[3], Path(sys.argv[4])
data = fresh_folder(work)

before = prepare(setup, program, data)
log = play(program, data, script)
for line in (f"[BonusPuzzles] Found bonus puzzle {BONUS}", f"[UIBonusPuzzleFound] Show {BONUS}",
             "popup.slot.click.state=Open", "popup.slot.spend=speedup", "popup.slot.click.state=PlayNow"):
    if line not in log:
        sys.exit(f"the log never says {line!r}\n{log}")
switches = [line for line in log.splitlines() if line.startswith("[UIScreens] Show")]
if switches.count("[UIScreens] ShowPuzzleScreen") != 2 or not switches[-1].startswith("[UIScreens] ShowHomeScreen"):
    sys.exit(f"not two puzzles and home again: {switches}\n{log}")

slots = saved_record(data, "BonusPuzzles.4")
if slots.get("timerSlot") is not None or slots.get("timerEnd") is not None or BONUS in slots.get("slots", []):
    sys.exit(f"the slots record still holds the timer or {BONUS}: {slots}")
progress = saved_record(data, "Progress.8")
if not progress.get("completedBonusPuzzles", {}).get("list", [0])[0] & 1:
    sys.exit(f"bonus puzzle {BONUS} is not recorded as completed: {progress}")
if CARRIER not in progress.get("completedPuzzles", []):
    sys.exit(f"puzzle {CARRIER} is not recorded as completed: {progress}")

economy = json.loads((ROOT / "assets/Resources/TextAsset/Economy.json").read_text(encoding="utf-8"))
classic = json.loads((ROOT / "assets/Resources/PuzzlesAsset/english.json").read_text(encoding="utf-8"))
bonus = json.loads((ROOT / "assets/Resources/PuzzlesAsset/Bonus/english.json").read_text(encoding="utf-8"))
row = next(p for p in economy["puzzles"] if p["number"] == CARRIER)
words = next(p for p in classic["puzzles"] if p["number"] == CARRIER)["numWords"]
words += next(p for p in bonus["puzzles"] if p["number"] == BONUS)["numWords"]
currency = saved_record(data, "Currency.5")
coins = currency["coins"] - (before["coins"] + words * economy["wordCoinReward"] + row["coinReward"] + GIFT)
tokens = currency["tokens"] - (before["tokens"] + row["tokenReward"] - UNLOCK)
if coins not in BONUS_COINS or tokens not in BONUS_TOKENS or coins == tokens == 0:
    sys.exit(f"the bonus reward came to {coins} coins and {tokens} tokens: {currency} (from {before})")
for kind in ("pendingCoins", "pendingTokens"):
    if currency.get(kind, {}).get("1"):
        sys.exit(f"the bonus reward is still pending: {currency}")
print(f"5001 found, unlocked for {UNLOCK} tokens, solved; bonus reward {coins} coins, {tokens} tokens; "
      f"balances {before} -> {currency['coins']}, {currency['tokens']}")
