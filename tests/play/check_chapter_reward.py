#!/usr/bin/env python3
"""Plays tests/play/chapter-reward.txt headless from chapter-reward.setup's data folder and checks its end:
chapter 2's reward current in "ChapterRewards" (20 tokens, shown after the boss and once from the home
screen), and "Currency.5" holding the boss's rewards plus the 20 tokens with nothing left pending.

    check_chapter_reward.py <pictogrid> <chapter-reward.setup> <chapter-reward.txt> <work folder>"""
import json
import sys
from pathlib import Path

from playcheck import expect_home_at_end, fresh_folder, play, prepare, saved_record

ROOT = Path(__file__).resolve().parents[2]
BOSS = 16
CHAPTER_REWARD_PENDING = "7"

program, setup, script, work = sys.argv[1], sys.argv[2], sys.argv[3], Path(sys.argv[4])
data = fresh_folder(work)
before = prepare(setup, program, data)
log = play(program, data, script)
expect_home_at_end(log)

rewards = saved_record(data, "ChapterRewards")
wanted = {"rewardType": 1, "context": 20, "chapter": 2, "popupCount": 2}
if {k: rewards.get(k) for k in wanted} != wanted:
    sys.exit(f"the chapter reward is {rewards}, expected {wanted}")

economy = json.loads((ROOT / "assets/Resources/TextAsset/Economy.json").read_text(encoding="utf-8"))
catalogue = json.loads((ROOT / "assets/Resources/PuzzlesAsset/english.json").read_text(encoding="utf-8"))
row = next(p for p in economy["puzzles"] if p["number"] == BOSS)
words = next(p for p in catalogue["puzzles"] if p["number"] == BOSS)["numWords"]
currency = saved_record(data, "Currency.5")
expected = {"coins": before["coins"] + words * economy["wordCoinReward"] + row["coinReward"],
            "tokens": before["tokens"] + row["tokenReward"] + 20}
actual = {"coins": currency["coins"], "tokens": currency["tokens"]}
if actual != expected:
    sys.exit(f"balances {actual}, expected {expected} (from {before})")
for table in ("pendingCoins", "pendingTokens"):
    if currency[table].get(CHAPTER_REWARD_PENDING, 0) != 0:
        sys.exit(f"the chapter reward is still pending: {currency}")
print(f"boss {BOSS} solved, chapter 2's 20 tokens collected; balances {before} -> {actual}")
