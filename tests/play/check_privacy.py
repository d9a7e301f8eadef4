#!/usr/bin/env python3
"""The privacy flow from fresh data folders, headless:
- in California the privacy-policy popup shows half a second into "Main", Accept is tapped and the
  record keeps it; the relaunch shows nothing;
- in Germany with the consent SDK outside the EEA the policy-and-targeted-ads popup is declined, and
  the relaunch starts at ConsentDenied;
- in Germany alone the consent form is denied: the record holds ConsentDenied and the SDK's file says
  obtained."""
import json
import re
import shutil
import sqlite3
import subprocess
import sys
from pathlib import Path

program, scripts, work = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
STEP = 0.016


def run(data, location, script=None, frames=None):
    args = [program, "--headless", "--fixed-step", str(STEP), "--data-dir", str(data), "--location", location]
    if script:
        args += ["--input", str(scripts / script)]
    if frames:
        args += ["--frames", str(frames)]
    done = subprocess.run(args, capture_output=True, text=True, timeout=240)
    log = done.stdout + done.stderr
    if done.returncode != 0:
        sys.exit(f"pictogrid exited with {done.returncode}\n{log}")
    if "No widget" in log:
        sys.exit(f"a tap found nothing to tap\n{log}")
    return log


def record(data):
    db = sqlite3.connect(data / "prefs.sqlite")
    rows = db.execute("SELECT value FROM prefs WHERE key = ?", ("Common.Modules.PrivacyFlow.1",)).fetchall()
    db.close()
    if not rows:
        sys.exit("no privacy record was saved")
    return json.loads(rows[0][0])


def shown(log):
    return re.findall(r"\[PrivacyFlow\] shows PrivacyFlow/Popups/(\w+) at frame (\d+)", log)


def expect(what, got, wanted, log=""):
    if got != wanted:
        sys.exit(f"{what}: {got!r}, not {wanted!r}\n{log}")


# California: the privacy policy, accepted once.
data = work / "us"
log = run(data, "US-CA", "privacy-accept.txt")
popups = shown(log)
expect("popups shown in California", [name for name, _ in popups], ["PrivacyPolicyPopup"], log)
begin = int(re.search(r"the start flow begins at frame (\d+)", log).group(1))
delay = (int(popups[0][1]) - begin) * STEP
if not 0.45 <= delay <= 0.56:
    sys.exit(f"the popup came {delay:.3f} s after the start flow began, not half a second\n{log}")
saved = record(data)
expect("California record", (saved["accepted"], saved["consentState"], saved["sessionCount"]), (True, 100, 1), log)
log = run(data, "US-CA", frames=160)
expect("popups shown in California's relaunch", shown(log), [], log)
expect("sessions after the relaunch", record(data)["sessionCount"], 2)

# Germany, the consent SDK outside the EEA: the flow's own question, declined.
data = work / "de-own"
data.mkdir()
(data / "consent-sdk.json").write_text('{"debugGeography": "NotEEA"}')
log = run(data, "DE", "privacy-decline.txt")
expect("popups shown in Germany", [name for name, _ in shown(log)], ["PrivacyPolicyAndTargetedAdsPopup"], log)
expect("Germany's answer", record(data)["consentState"], 400, log)
log = run(data, "DE", frames=3)
saved = record(data)
expect("Germany's relaunch", (saved["consentState"], saved["sessionCount"]), (400, 2), log)

# Germany: the consent SDK's form, denied.
data = work / "de-form"
log = run(data, "DE", "consent-deny.txt")
expect("popups shown with the consent form", shown(log), [], log)
expect("the record after the consent form", record(data)["consentState"], 400, log)
sdk = json.loads((data / "consent-sdk.json").read_text())
expect("the consent SDK's file", (sdk.get("status"), sdk.get("granted")), ("obtained", False), log)
print("privacy flow: accepted and kept in California, declined in Germany, consent form denied")
