#!/usr/bin/env python3
"""Cloud sign-in across two devices that share one cloud folder (--cloud-dir):

    check_cloud.py <pictogrid> <cloud-a.txt> <cloud-b.txt> <work folder>

Device A (chapter 2, puzzles 17 and 18 done, 19 open) solves puzzle 19 and signs in from the settings
popup; device B (chapter 2, puzzle 20 done) signs in to the same account. B then holds 17 to 20, and A's
next run gains 20. The cloud record never holds "saved", "platform", "version", "build" or "device"; 25
gift coins written into the cloud are paid to A exactly once over two more runs. A's sign-in is logged
with its origin and its outcome. Device C plays in Germany, a consent country (its first launch answers the
consent form), and signs in from the settings popup as B did, where the privacy options stand beside the
sign-in button: it gains the account's puzzles."""
import json
import sqlite3
import subprocess
import sys
from pathlib import Path

from playcheck import advert_settings, answer_explainer, fresh_folder, jsonl, saved_record, stored_record

program, script_a, script_b, work = sys.argv[1], sys.argv[2], sys.argv[3], Path(sys.argv[4])
fresh_folder(work)
cloud = work / "cloud"
dev_a, dev_b = work / "a", work / "b"
dev_c = work / "c"
BASE = [program, "--headless", "--fixed-step", "0.016", "--cloud-dir", str(cloud)]
GERMANY = ["--location", "DE"]
CONSENT_GIVEN = 300


def run(data, *extra):
    location = [] if "--location" in extra else ["--location", "none"]
    done = subprocess.run(BASE + location + ["--data-dir", str(data)] + list(extra), capture_output=True, text=True,
                          timeout=240)
    log = done.stdout + done.stderr
    if done.returncode != 0 or "No widget" in log or "no active widget" in log:
        sys.exit(f"pictogrid exited with {done.returncode} on {data.name}\n{log}")
    return log


def prepare(data, completed, unlocked, first_launch=("--frames", "200")):
    """A first launch, then the progress of a player at chapter 2."""
    advert_settings(data)
    answer_explainer(data)
    run(data, *first_launch)
    db = sqlite3.connect(data / "prefs.sqlite")
    progress = json.loads(db.execute("SELECT value FROM prefs WHERE key = 'GameSave.Progress.8'").fetchone()[0])
    progress.update({"currentChapter": 2, "completedPuzzles": completed, "unlockedPuzzles": unlocked, "puzzles": {}})
    db.execute("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES ('GameSave.Progress.8', 0, ?)",
               (json.dumps(progress, separators=(",", ":")),))
    db.commit()
    db.close()



def completed(data):
    return sorted(saved_record(data, "Progress.8")["completedPuzzles"])


def cloud_record():
    db = sqlite3.connect(cloud / "cloud.sqlite")
    rows = dict(db.execute("SELECT key, value FROM backend_data").fetchall())
    db.close()
    return rows


prepare(dev_a, [17, 18], [19])
prepare(dev_b, [20], [])

log = run(dev_a, "--input", script_a)
if "[PopupAssistant] ShowBasicPopup" not in log:
    sys.exit(f"A was never told it signed in\n{log}")
if completed(dev_a) != [17, 18, 19]:
    sys.exit(f"A did not solve puzzle 19: {completed(dev_a)}")
record = cloud_record()
if json.loads(record.get("completedPuzzles", "[]")) != [17, 18, 19]:
    sys.exit(f"A's progress did not reach the cloud: {record}")
# The sign-in's events: where it began (the settings popup is on screen), then how it ended.
events = [(e["name"], e["parameters"]) for e in jsonl(dev_a, "analytics-engine.jsonl") if e["call"] == "CustomEvent"]
signin = [e for e in events if e[0] in ("dev.SignIn", "dev.Facebook")]
wanted = [("dev.Facebook", {"origin": "popup"}), ("dev.Facebook", {"action": "connect.success"}),
          ("dev.SignIn", {"which": "facebook", "facebook.success": "True"})]
if signin != wanted:
    sys.exit(f"A's sign-in events are {signin}, not {wanted}")

run(dev_b, "--input", script_b)
if completed(dev_b) != [17, 18, 19, 20]:
    sys.exit(f"B did not gain A's puzzles: {completed(dev_b)}")
record = cloud_record()
if json.loads(record["completedPuzzles"]) != [17, 18, 19, 20]:
    sys.exit(f"B's puzzle did not reach the cloud: {record}")
for key in ("saved", "platform", "version", "build", "device"):
    if key in record:
        sys.exit(f"the cloud record holds {key!r}: {record}")

# A's next run: still signed in, it gains B's puzzle.
run(dev_a, "--frames", "400")
if completed(dev_a) != [17, 18, 19, 20]:
    sys.exit(f"A did not gain B's puzzle: {completed(dev_a)}")

# A gift granted on the server is paid once over two runs.
coins = saved_record(dev_a, "Currency.5")["coins"]
db = sqlite3.connect(cloud / "cloud.sqlite")
db.execute("UPDATE backend_data SET value = '25' WHERE key = 'giftCoins'")
if db.total_changes == 0:
    player = db.execute("SELECT player FROM backend_data LIMIT 1").fetchone()[0]
    db.execute("INSERT INTO backend_data (player, key, value) VALUES (?, 'giftCoins', '25')", (player,))
db.commit()
db.close()
run(dev_a, "--frames", "400")
run(dev_a, "--frames", "400")
paid = saved_record(dev_a, "Currency.5")["coins"] - coins
if paid != 25:
    sys.exit(f"the 25 gift coins were paid as {paid}")
if cloud_record().get("giftCoins") != "0":
    sys.exit(f"the cloud still offers the gift: {cloud_record()}")

# C in Germany: the consent form answered on the first launch, then the same sign-in as B's.
consent = work / "consent-grant.txt"
consent.write_text("150 tap Grant\n180 quit\n", encoding="utf-8")
prepare(dev_c, [21], [], first_launch=(*GERMANY, "--input", str(consent)))
privacy = stored_record(dev_c, "Common.Modules.PrivacyFlow.1")
if privacy.get("consentState") != CONSENT_GIVEN:
    sys.exit(f"C's consent was not given on its first launch: {privacy}")
log = run(dev_c, *GERMANY, "--input", script_b)
events = [(e["name"], e["parameters"]) for e in jsonl(dev_c, "analytics-engine.jsonl") if e["call"] == "CustomEvent"]
if ("dev.SignIn", {"which": "facebook", "facebook.success": "True"}) not in events:
    sys.exit(f"C did not sign in from the settings popup in Germany: {events}\n{log}")
if completed(dev_c) != [17, 18, 19, 20, 21]:
    sys.exit(f"C did not gain the account's puzzles: {completed(dev_c)}")
if json.loads(cloud_record()["completedPuzzles"]) != [17, 18, 19, 20, 21]:
    sys.exit(f"C's puzzle did not reach the cloud: {cloud_record()}")
print(f"A and B merged through the cloud to {completed(dev_b)}; the gift paid once ({coins} -> {coins + paid}); "
      f"C signed in from Germany")
