#!/usr/bin/env python3
"""Plays tests/play/survey-wall.txt headless from a second launch (a data folder made by main-road.setup,
the privacy record's consent state 100 and remote "enableTR" true) and checks the survey rewards: the game
quits between the two surveys' credits, so "SurveyRewards" still holds the second; the next launch pays
it: "Currency.5" tokens rise by both surveys' amounts and "SurveyRewards" is empty. With the consent
declined (400) the tokens shop offers no survey button and the survey partner never got a user id.

    check_survey_wall.py <pictogrid> <main-road.setup> <survey-wall.txt> <work folder>"""
import json
import sqlite3
import subprocess
import sys
from pathlib import Path

from playcheck import advert_settings, fresh_folder, play, prepare, saved_record

ROOT = Path(__file__).resolve().parents[2]
PRIVACY_KEY = "Common.Modules.PrivacyFlow.1"
program, setup, script, work = sys.argv[1], sys.argv[2], Path(sys.argv[3]), Path(sys.argv[4])
sample = json.loads((ROOT / "assets/Resources/Partners/SurveyWallSample.json").read_text(encoding="utf-8"))
first, second = (survey["reward"]["Tokens"] for survey in sample["surveys"][:2])
OPTIONS = ["--link", "pictogrid://open?rcfetch"]


def launch_with(name, consent_state):
    data = fresh_folder(work / name)
    before = prepare(setup, program, data)
    db = sqlite3.connect(data / "prefs.sqlite")
    privacy = json.loads(db.execute("SELECT value FROM prefs WHERE key = ?", (PRIVACY_KEY,)).fetchone()[0])
    privacy["consentState"] = consent_state
    db.execute("UPDATE prefs SET value = ? WHERE key = ?", (json.dumps(privacy, separators=(",", ":")), PRIVACY_KEY))
    db.commit()
    db.close()
    (data / "RemoteConfig.json").write_text(json.dumps({"enableTR": True}))
    return data, before


# Consent given: two surveys finished, the game quit between their credits.
data, before = launch_with("given", 100)
log = play(program, data, script, OPTIONS)
waiting = saved_record(data, "SurveyRewards")
if waiting.get("tokens") != [second]:
    sys.exit(f"the quit should leave the second survey's {second} tokens waiting: {waiting}\n{log}")
if saved_record(data, "Currency.5")["tokens"] != before["tokens"] + first:
    sys.exit(f"the first survey's {first} tokens were not paid before the quit\n{log}")
partner = json.loads((data / "SurveyWall.json").read_text(encoding="utf-8"))
if partner.get("pending") != [] or not partner.get("userId", "").endswith("AFUID"):
    sys.exit(f"the partner should have handed both rewards and know the player: {partner}")

# The next launch pays the rest once the boot overlay has gone.
relaunch = work / "given" / "relaunch.txt"
relaunch.write_text("180 tap ModeButtons/Classic\n300 quit\n", encoding="utf-8")
log = play(program, data, relaunch, OPTIONS)
tokens = saved_record(data, "Currency.5")["tokens"]
if tokens != before["tokens"] + first + second:
    sys.exit(f"tokens {tokens}, expected {before['tokens']} + {first} + {second}\n{log}")
if saved_record(data, "SurveyRewards") != {"tokens": [], "coins": []}:
    sys.exit(f"survey rewards are left over: {saved_record(data, 'SurveyRewards')}")

# Consent declined: the tokens shop has no survey button and the partner never heard of the player.
data, _ = launch_with("declined", 400)
declined = work / "declined" / "script.txt"
declined.write_text("180 tap ModeButtons/Classic\n260 tap TokensButton\n340 tap CurrencyPopup/Body/Content/Free/MoreButton\n"
                    "400 quit\n", encoding="utf-8")
advert_settings(data)
run = subprocess.run([program, "--headless", "--fixed-step", "0.016", "--location", "none", "--data-dir", str(data),
                      *OPTIONS, "--input", str(declined)], capture_output=True, text=True, timeout=240)
if run.returncode != 3 or 'no active widget "CurrencyPopup/Body/Content/Free/MoreButton"' not in run.stderr + run.stdout:
    sys.exit(f"with consent declined the shop still offers a survey (exit {run.returncode})\n{run.stdout}{run.stderr}")
if (data / "SurveyWall.json").exists() and "userId" in json.loads((data / "SurveyWall.json").read_text()):
    sys.exit("with consent declined the survey partner got a user id")
print(f"surveys paid {first} + {second} tokens across a quit; none offered without consent")
