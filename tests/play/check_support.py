#!/usr/bin/env python3
"""The support desk from a second launch (a data folder made by main-road.setup), in two runs:

  support-help.txt: settings, help, a FAQ, contact, a typed message and Send, with a remote config that
  holds a marker webhook. Checked: the message in support/outbox/ with its tags and metadata, exactly one
  report there named by a random 128-bit id, the marker in no outbox file and no log line, "HSX" saved.
  support-attachment.txt: with the desk open, the link of a file carrying this installation's id and 100
  coins. Checked: "Currency.5" rose by 100 and the id is in "Common.HSXAttachment.SaveData"; the same link
  again credits nothing.

    check_support.py <pictogrid> <main-road.setup> <support-help.txt> <support-attachment.txt> <work folder>"""
import json
import re
import sys
from pathlib import Path

from playcheck import fresh_folder, play, prepare, saved_record, stored_record

MARKER = "https://hooks.example/MARKER-WEBHOOK-7f3a"
program, setup, help_script, attachment_script = sys.argv[1:5]
work = Path(sys.argv[5])


# ---- The message ----
data = fresh_folder(work / "help")
prepare(setup, program, data)
remote = work / "remote-config.json"
remote.write_text(json.dumps({"slackWebhook": MARKER, "supportToken": MARKER, "ABTestName": "B"}))
# The desk's events come from a thread of its own: the run keeps to the clock, so they arrive in the
# frames the script gives them however fast frames could go.
log = play(program, data, help_script,
           ["--real-time", "--remote-config", str(remote), "--link", "pictogrid://open?rcfetch"])
outbox = data / "support" / "outbox"
messages = sorted(outbox.glob("conversation-*.json"))
reports = sorted(outbox.glob("*.html"))
if len(messages) != 1:
    sys.exit(f"expected one message in the outbox, found {[m.name for m in messages]}\n{log}")
message = json.loads(messages[0].read_text(encoding="utf-8"))
if message["message"] != "My reward for the word of the day did not arrive.":
    sys.exit(f"the typed message was not sent as typed: {message['message']!r}")
if message["tags"] != ["hsx", "google"] or message["customMetadata"].get("Context") != "Settings/Help":
    sys.exit(f"the message lacks its tags or context: {message['tags']} {message['customMetadata'].get('Context')}")
if len(reports) != 1 or not re.fullmatch(r"[0-9a-f]{32}\.html", reports[0].name):
    sys.exit(f"expected one report named by a random id, found {[r.name for r in reports]}")
if message["customMetadata"].get("[Common] S3 Uri", "").rsplit("/", 1)[-1] != reports[0].name:
    sys.exit("the ticket's report address is not the uploaded report")
if "ABTestName" not in message["customMetadata"].get("[Common] Firebase RemoteConfig", ""):
    sys.exit("the remote config was not in the ticket's metadata")
for path in outbox.iterdir():
    if MARKER in path.read_text(encoding="utf-8"):
        sys.exit(f"the webhook reached {path.name}")
if MARKER in log:
    sys.exit("the webhook reached the log")
record = stored_record(data, "HSX")
if record.get("launch") != 2:
    sys.exit(f"the support record was not saved for the second launch: {record.get('launch')}")
print(f"message and report {reports[0].name} in the outbox; the webhook in neither")

# ---- The grant ----
data = fresh_folder(work / "attachment")
prepare(setup, program, data)
install_id = stored_record(data, "Common.HSXAttachment.SaveData")["installId"]
coins_before = saved_record(data, "Currency.5")["coins"]
grants = data / "support" / "attachments" / "pictogrid"
grants.mkdir(parents=True)
(grants / "grant-100.json").write_text(json.dumps({"hsxAttachmentInfo": {"installId": install_id}, "addCoins": 100}))
log = play(program, data, attachment_script, ["--real-time"])
coins = saved_record(data, "Currency.5")["coins"]
if coins != coins_before + 100:
    sys.exit(f"the grant paid {coins - coins_before} coins, not 100 once\n{log}")
attachments = stored_record(data, "Common.HSXAttachment.SaveData")
if attachments.get("fileIds") != ["grant-100"] or attachments.get("pending"):
    sys.exit(f"the grant's id is not recorded as used: {attachments}")
if 'File id "grant-100" already used' not in log:
    sys.exit(f"the second link was not refused as used\n{log}")
print(f"grant paid once: {coins_before} -> {coins} coins")
