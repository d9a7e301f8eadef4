#!/usr/bin/env python3
"""Plays tests/play/offer-wall.txt headless from a second launch (a data folder made by main-road.setup,
pretend adverts that never fill) and checks that the first sample offer completed on the offer wall paid
its coins exactly once: "Currency.5" holds the setup's coins plus that offer's amount, the partner's
balance in OfferWall.json is back to 0, and the log tells one credit.

    check_offer_wall.py <pictogrid> <main-road.setup> <offer-wall.txt> <work folder>"""
import json
import sys
from pathlib import Path

from playcheck import fresh_folder, play, prepare, saved_record

ROOT = Path(__file__).resolve().parents[2]
program, setup, script, work = sys.argv[1], sys.argv[2], sys.argv[3], Path(sys.argv[4])
sample = json.loads((ROOT / "assets/Resources/Partners/OfferWallSample.json").read_text(encoding="utf-8"))
amount = sample["offers"][0]["amount"]

data = fresh_folder(work)
before = prepare(setup, program, data)
log = play(program, data, script)
currency = saved_record(data, "Currency.5")
if currency["coins"] != before["coins"] + amount:
    sys.exit(f"coins {currency['coins']}, expected {before['coins']} + {amount}\n{log}")
if currency["tokens"] != before["tokens"]:
    sys.exit(f"tokens changed: {currency['tokens']}, were {before['tokens']}")
partner = json.loads((data / "OfferWall.json").read_text(encoding="utf-8"))
if partner.get("balance") != 0:
    sys.exit(f"the partner's balance is not spent: {partner}")
credits = [line for line in log.splitlines() if line.startswith("[TapjoyController] Offer-wall currency credited")]
if credits != [f"[TapjoyController] Offer-wall currency credited: {amount} coins"]:
    sys.exit(f"the offer was not credited exactly once: {credits}\n{log}")
print(f"offer of {amount} coins paid once: {before['coins']} -> {currency['coins']}")
