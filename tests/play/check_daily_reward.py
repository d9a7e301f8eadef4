#!/usr/bin/env python3
"""Plays tests/play/daily-reward.txt headless from daily-reward.setup's data folder (a second day of play)
and checks its end: today's reward claimed in "DailyReward.1" (count 1, no longer active, today's day of
the year), and "Currency.5" holding puzzle 5's price and rewards plus a daily reward in its ranges (coins
50 to 100 in tens; tokens none or 3 to 10), with nothing left pending.

    check_daily_reward.py <pictogrid> <daily-reward.setup> <daily-reward.txt> <work folder>"""
import json
import sys
from datetime import date
from pathlib import Path

from playcheck import expect_home_at_end, fresh_folder, play, prepare, saved_record

ROOT = Path(__file__).resolve().parents[2]
PUZZLE = 5
DAILY_REWARD_PENDING = "3"

program, setup, script, work = sys.argv[1], sys.argv[2], sys.argv[3], Path(sys.argv[4])
data = fresh_folder(work)
before = prepare(setup, program, data)
log = play(program, data, script)
expect_home_at_end(log)

daily = saved_record(data, "DailyReward.1")
wanted = {"count": 1, "active": False, "dayOfYear": date.today().timetuple().tm_yday}
if daily != wanted:
    sys.exit(f"the daily reward is {daily}, expected {wanted}")

economy = json.loads((ROOT / "assets/Resources/TextAsset/Economy.json").read_text(encoding="utf-8"))
catalogue = json.loads((ROOT / "assets/Resources/PuzzlesAsset/english.json").read_text(encoding="utf-8"))
row = next(p for p in economy["puzzles"] if p["number"] == PUZZLE)
words = next(p for p in catalogue["puzzles"] if p["number"] == PUZZLE)["numWords"]
currency = saved_record(data, "Currency.5")
coins = currency["coins"] - (before["coins"] + words * economy["wordCoinReward"] + row["coinReward"])
tokens = currency["tokens"] - (before["tokens"] - row["tokenCost"] + row["tokenReward"])
if coins not in (0, 50, 60, 70, 80, 90, 100) or tokens not in (0, *range(3, 11)) or coins + tokens == 0:
    sys.exit(f"the daily reward paid {coins} coins and {tokens} tokens: outside its ranges ({currency}, from {before})")
for table in ("pendingCoins", "pendingTokens"):
    if currency[table].get(DAILY_REWARD_PENDING, 0) != 0:
        sys.exit(f"the daily reward is still pending: {currency}")
print(f"puzzle {PUZZLE} claimed the day's reward: {coins} coins, {tokens} tokens")
