#!/usr/bin/env python3
"""The reminders from a first launch: the explainer is accepted, the permission granted, and closing the
window schedules the set in notifications.json; a second launch opened from the daily-reward reminder
reports that opening once to each analytics sink however often the focus comes back, shows no
explainer, cancels the set each time the game is back in front, and leaves one fresh set when it closes; a
third launch with a sticker group waiting for its reward and a sale on schedules the album's reminders and
the sale's."""
import json
import sqlite3
import sys
from datetime import datetime, timedelta
from pathlib import Path

from playcheck import fresh_folder, jsonl, play, saved_record

program, first, opened, waiting, work = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], Path(sys.argv[5])
data = fresh_folder(work)


def lines(name):
    return jsonl(data, name)


def fail(what, detail):
    sys.exit(f"{what}\n{json.dumps(detail, indent=1, ensure_ascii=False)[:4000]}")


strings = json.loads((Path(__file__).resolve().parents[2] / "assets/Resources/StringTable/english.json")
                     .read_text(encoding="utf-8"))
explainer_title = strings["strings"][strings["ids"].index("notification_popup_title")]
title = strings["strings"][strings["ids"].index("title")]

log = play(program, data, first)
if log.count("ShowBasicPopup: <size=60>" + explainer_title) != 1:
    sys.exit(f"the explainer was not shown once on the first launch\n{log}")
record = saved_record(data, "LocalNotifications")
if (record.get("popupCount"), record.get("hasCalledRegister"), record.get("chapter")) != (1, True, 2):
    fail("the first launch left the wrong reminders record", record)
permissions = json.loads((data / "os-permissions.json").read_text(encoding="utf-8"))
if permissions.get("android.permission.POST_NOTIFICATIONS") != "granted":
    fail("the notification permission was not granted", permissions)
answers = [e["parameters"] for e in lines("analytics-engine.jsonl")
           if e.get("call") == "CustomEvent" and e.get("name") == "dev.Notifications"]
if answers != [{"popup1.accept": "True"}]:
    fail("the explainer's answer was not reported once as accepted", answers)

listed = json.loads((data / "notifications.json").read_text(encoding="utf-8"))
reminders = {n["intentData"]: n for n in listed["notifications"]}
wanted = ["ComeBack2d", "ComeBack3d"] + [f"ComeBackReward{d}d" for d in (7, 14, 21, 28, 42, 56, 70, 84, 112, 140)] + \
    ["DailyReward"]
missing = [w for w in wanted if w not in reminders]
if missing:
    fail(f"closing the window scheduled no {missing}", listed)
wrong = [n for n in listed["notifications"] if n["channel"] != "default" or n["title"] != title]
if wrong:
    fail("reminders off the default channel or without the game's title", wrong)
daily = reminders["DailyReward"]
opened_from = str(daily["id"])

before = len(lines("analytics-platform.jsonl"))
engine_before = len(lines("analytics-engine.jsonl"))
log = play(program, data, opened, ["--opened-from-notification", opened_from])
if "ShowBasicPopup: <size=60>" + explainer_title in log:
    sys.exit(f"the explainer came back on the second launch\n{log}")
game = [(e["name"], e["parameters"]) for e in lines("analytics-engine.jsonl")[engine_before:]
        if e.get("call") == "CustomEvent" and e.get("name", "").startswith("dev.Notification")]
if game != [("dev.Notification", {"Data": "DailyReward", "Startup": "True"})]:
    fail("the opening was not reported once as a game event", game)
platform = [e for e in lines("analytics-platform.jsonl")[before:] if e.get("name", "").startswith("Notification")]
if len(platform) != 1 or platform[0].get("parameters") != {"Data": "DailyReward", "Startup": "true"}:
    fail("the opening was not reported once to the analytics platform", platform)
# Two focus losses and the close each scheduled a set; the returns to the front cancelled theirs, so one
# set is left, scheduled anew.
left = json.loads((data / "notifications.json").read_text(encoding="utf-8"))["notifications"]
ids = sorted(n["intentData"] for n in left)
if ids != sorted(reminders) or str(next(n["id"] for n in left if n["intentData"] == "DailyReward")) == opened_from:
    fail("the second launch did not leave exactly one fresh set of reminders", left)

# The farm group (id 2) owned in full, its reward not collected; a sale that ends in two days.
db = sqlite3.connect(data / "prefs.sqlite")
for key, record in (("StickerCollection.1", {"owned": {"2": [0, 1, 2]}, "rewardReceived": []}),
                    ("Sale", {"endTime": (datetime.now().astimezone() + timedelta(days=2)).isoformat(
                        timespec="seconds")})):
    db.execute("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, 0, ?)",
               ("GameSave." + key, json.dumps(record, separators=(",", ":"))))
db.commit()
db.close()
play(program, data, waiting)
waiting_list = json.loads((data / "notifications.json").read_text(encoding="utf-8"))["notifications"]
scheduled = [n["intentData"] for n in waiting_list]
stickers = [f"Stickers{s}" for s in ("1h", "4d", "11d", "3w", "6w", "12w", "24w")]
if [d for d in scheduled if d.startswith("Stickers")] != stickers or scheduled.count("SaleEnding") != 1:
    fail("a waiting sticker group and a sale on did not schedule the album's seven reminders and the sale's",
         waiting_list)
print(f"explainer accepted, {len(listed['notifications'])} reminders scheduled, the opening reported once; "
      "a waiting sticker group and a sale on scheduled theirs")
