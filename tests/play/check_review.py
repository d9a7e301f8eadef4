#!/usr/bin/env python3
"""Plays tests/play/review.txt headless (a data folder made by review.setup) with no remote configuration,
as the shipped game starts, and checks the rating: "AskForReview.4" holds the running version,
"Currency.5" the 200 reward coins, and store.jsonl the line of the game's own store page.

    check_review.py <pictogrid> <review.setup> <review.txt> <work folder>"""
import json
import sys
from pathlib import Path

from playcheck import fresh_folder, play, prepare, saved_record

PAGE = "market://details?id=com.pictogrid.game"

program, setup, script, work = sys.argv[1], sys.argv[2], sys.argv[3], Path(sys.argv[4])
data = fresh_folder(work)
before = prepare(setup, program, data)
play(program, data, script)

review = saved_record(data, "AskForReview.4")
if not review.get("appVersion"):
    sys.exit(f"the rating was not recorded: {review}")
coins = saved_record(data, "Currency.5")["coins"]
if coins != before["coins"] + 200:
    sys.exit(f"the reward was not paid: {before['coins']} -> {coins}")
lines = [json.loads(line) for line in (data / "store.jsonl").read_text().splitlines() if line.strip()]
if [line["page"] for line in lines] != [PAGE]:
    sys.exit(f"the store page was not opened once: {lines}")
print(f"rated for {review['appVersion']}; coins {before['coins']} -> {coins}; store page {PAGE}")
