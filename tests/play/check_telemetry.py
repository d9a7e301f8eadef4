#!/usr/bin/env python3
"""Plays tests/play/tutorial.txt headless from a first launch, then relaunches with the launch link
"rcfetch", a remote-config file naming the A/B test "B" and a lost and regained focus, and checks what the
telemetry stand-ins left in the data folder: the game's events, the analytics platform's events and user
properties, the attribution record, the crash reporter's keys and breadcrumbs, and the stored A/B test
name and launch statistics."""
import json
import shutil
import sqlite3
import subprocess
import sys
from pathlib import Path

from playcheck import answer_explainer, saved_record

program, tutorial, relaunch, work = sys.argv[1], sys.argv[2], sys.argv[3], Path(sys.argv[4])
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
data = work / "data"
answer_explainer(data)
remote = work / "remote-config.json"
remote.write_text(json.dumps({"ABTestName": "B"}), encoding="utf-8")


def play(*extra):
    run = subprocess.run([program, "--headless", "--fixed-step", "0.016", "--data-dir", str(data), *extra],
                         capture_output=True, text=True, timeout=240)
    log = run.stdout + run.stderr
    if run.returncode != 0:
        sys.exit(f"pictogrid {' '.join(extra)} exited with {run.returncode}\n{log}")
    return log


def records(name):
    path = data / name
    if not path.exists():
        sys.exit(f"no {name} in the data folder")
    return [json.loads(line) for line in path.read_text(encoding="utf-8").splitlines()]


def fail(what, lines):
    sys.exit(what + "\n" + "\n".join(json.dumps(line) for line in lines))


play("--input", tutorial, "--location", "none")
first_platform = records("analytics-platform.jsonl")
play("--input", relaunch, "--location", "none", "--link", "pictogrid://open?rcfetch", "--remote-config", str(remote))

# The game's events, in order: the tutorial's steps between its begin and end, the puzzle completed on
# the way with its play time.
engine = [e for e in records("analytics-engine.jsonl") if e["call"] == "CustomEvent"]
plays = [(e["name"], e["parameters"]) for e in engine]
wanted = [("dev.Play", {"chapter.begin": "1"}), ("dev.Play", {"chapter.begin": "1", "tutorial": "Begin"})]
if plays[:2] != wanted:
    fail(f"the tutorial's first events are {plays[:2]}, not {wanted}", engine[:5])
steps = [p["tutorial"] for n, p in plays if n == "dev.Play" and "tutorial" in p]
expected = ["Begin"] + [f"{kind}Word{n}" for n in range(1, 6) for kind in ("Select", "Complete")] + \
    ["CompletePuzzle", "Map", "End"]
if steps != expected:
    fail(f"the tutorial's steps were {steps}, not {expected}", engine)
names = [(n, p) for n, p in plays]
complete = names.index(("dev.Play", {"puzzle": "complete"})) if ("dev.Play", {"puzzle": "complete"}) in names else -1
timed = next((i for i, (n, p) in enumerate(names) if n == "dev.CompletedPuzzle" and p.get("duration", "").isdigit()), -1)
end = names.index(("dev.Play", {"tutorial": "End"}))
if not 0 <= complete < timed < end:
    fail("no puzzle completion, then its play time, before the tutorial's end", engine)

# The analytics platform: the tutorial and the puzzle, the user properties, then on the second launch the
# A/B test and the regained focus.
platform = records("analytics-platform.jsonl")
events = [e["name"] for e in platform if e["call"] == "LogEvent"]
for name in ("tutorial_begin", "FinishedPuzzle", "tutorial_complete"):
    if name not in [e["name"] for e in first_platform if e["call"] == "LogEvent"]:
        fail(f"the first launch sent no {name}", first_platform)
properties = {e["name"] for e in first_platform if e["call"] == "SetUserProperty"}
for name in ("OpenedShardplay", "ClassicProgress", "MixUpProgress", "AverageDailyVideos", "GameLanguage",
             "FinishedClassic", "FinishedMixUp"):
    if name not in properties:
        fail(f"no user property {name}", first_platform)
later = platform[len(first_platform):]
if not any(e["call"] == "LogEvent" and e["name"] == "ABTEST" and e["parameters"] == {"name": "B"} for e in later):
    fail('the second launch sent no "ABTEST" {"name": "B"}', later)
if not any(e["call"] == "LogEvent" and e["name"] == "app_open" for e in later):
    fail('the regained focus sent no "app_open"', later)

# Attribution: a consent record without consent, never the IMEI, the puzzle finished.
attribution = records("attribution.jsonl")
consents = [e for e in attribution if e["call"] == "SetConsentData"]
if not consents or any(e["dataUsage"] or e["adPersonalisation"] or e["adStorage"] for e in consents):
    fail("attribution got no consent record, or one with consent", attribution)
if any("imei" in json.dumps(e).lower() for e in attribution):
    fail("attribution was told of the IMEI", attribution)
if any(e["call"] == "SetCollectAndroidID" and e["collect"] for e in attribution):
    fail("attribution collects the device id without consent", attribution)
if not any(e["call"] == "SendEvent" and e["name"] == "FinishedPuzzle" and e["values"] == {"puzzle": "8"}
           for e in attribution):
    fail('attribution got no "FinishedPuzzle" {"puzzle": "8"}', attribution)

# The crash reporter: the build's keys and the screen switcher's breadcrumbs.
crash = records("crash-reporter.jsonl")
keys = {e["key"] for e in crash if e["call"] == "SetCustomKey"}
for key in ("Application.installMode", "Debug.isDebugBuild"):
    if key not in keys:
        fail(f"the crash reporter has no key {key}", crash)
if not any(e["call"] == "Log" and e["message"].startswith("[UIScreens] ") for e in crash):
    fail('the crash reporter has no "[UIScreens] " breadcrumb', crash)

# The store: the A/B test's name, and two launches on one day.
db = sqlite3.connect(data / "prefs.sqlite")
rows = db.execute("SELECT value FROM prefs WHERE key = ?", ("_Firebase_RemoteConfig_ABTestName",)).fetchall()
db.close()
if [r[0] for r in rows] != ["B"]:
    sys.exit(f'the stored A/B test name is {rows}, not "B"')
stats = saved_record(data, "InternalAnalytics.3")
if stats.get("launchCount") != 2 or stats.get("dayCount") != 1:
    sys.exit(f"the launch statistics are {stats}, not 2 launches on 1 day")
print("telemetry recorded:", len(engine), "game events,", len(events), "platform events,",
      len(attribution), "attribution calls,", len(crash), "crash-reporter calls")
