#!/usr/bin/env python3
"""Plays tests/play/cross-promo.txt headless on a second launch (data folder from cross-promo.setup) and
checks: the boot overlay offered the four sibling apps; the home screen's more-games button opened the
cross-promotion screen from the shipped catalogue; the tile of an app that isn't installed opened its store
page (a "market://" line in "store.jsonl") and was reported; closing it went back home with the news count
reset ("moregames.json" holds the catalogue's revision).

    check_cross_promo.py <pictogrid> <cross-promo.setup> <cross-promo.txt> <work folder>"""
import json
import sys
from pathlib import Path

from playcheck import fresh_folder, jsonl, play, prepare

ROOT = Path(__file__).resolve().parents[2]

program, setup, script, work = sys.argv[1], sys.argv[2], sys.argv[3], Path(sys.argv[4])
data = fresh_folder(work)
prepare(setup, program, data)
log = play(program, data, script)
lines = log.splitlines()
if "[MoreGames] Shown" not in lines or "[MoreGames] Closed" not in lines or lines.index("[MoreGames] Shown") > lines.index("[MoreGames] Closed"):
    sys.exit(f"the cross-promotion screen was not shown and closed\n{log}")

if "[BootMoreGames] Sibling apps: SpellPebble, LetterLoom, LetterFall, WordGrove" not in log:
    sys.exit(f"the boot overlay did not offer the four sibling apps\n{log}")
pages = [line["page"] for line in jsonl(data, "store.jsonl") if "page" in line]
if pages != ["market://details?id=net.pictogrid.letterloom"]:
    sys.exit(f"store pages {pages}, expected the tapped app's market page")
if "dev.MoreGames game=LTLM" not in log:
    sys.exit(f"the tile's tap was not reported\n{log}")
catalogue = json.loads((ROOT / "assets/MoreGames/moregames.json").read_text(encoding="utf-8"))
revision = next(g["revision"] for g in catalogue["games"] if g["gameId"] == "pgrd")
state = json.loads((data / "moregames.json").read_text(encoding="utf-8"))
if state.get("revision") != revision:
    sys.exit(f"moregames.json is {state}, expected revision {revision} after the screen was shown")
print(f"sibling apps on the boot overlay, store page {pages[0]}, news revision {revision} seen")
