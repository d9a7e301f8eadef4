#!/usr/bin/env python3
"""Plays tests/play/control-panel.txt headless from a second launch (data folder made by main-road.setup)
and checks that the control panel's Currency page set the coins ("Currency.5" holds 9999999) while
the game under the panel took no tap: a second run that taps the puzzle popup's button while the panel
still shows finds no popup to tap. Then control-panel-touches.txt opens the panel with three fingers, and
control-panel-consent.txt (beside control-panel.txt) shows the consent form again from the AdWrapper page,
and control-panel-siwa.txt logs in on the SIWA page and asks for the credential state.

    check_control_panel.py <pictogrid> <main-road.setup> <control-panel.txt> <control-panel-touches.txt>
                           <work folder>"""
import json
import re
import subprocess
import sys
from pathlib import Path

from playcheck import fresh_folder, play, prepare, saved_record

program, setup, script, touches, work = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], Path(sys.argv[5])
data = fresh_folder(work)
before = prepare(setup, program, data)
log = play(program, data, script)
coins = saved_record(data, "Currency.5")["coins"]
if coins != 9999999:
    sys.exit(f"the Currency page's \"Loads of coins\" did not set 9999999: {before['coins']} -> {coins}")
print(f"coins {before['coins']} -> {coins} from the control panel")

# The same run with a tap on the puzzle popup while the panel shows: there must be no popup.
probe_data = fresh_folder(work / "probe")
prepare(setup, program, probe_data)
lines = Path(script).read_text().splitlines()
probe = work / "probe.txt"
probe.write_text("\n".join(line if not line.startswith("300 ") else
                            "290 tap PuzzlePopup/Body/Content/Buttons/ReplayButton\n" + line for line in lines) + "\n")
run = subprocess.run([program, "--headless", "--fixed-step", "0.016", "--location", "none", "--data-dir",
                      str(probe_data), "--input", str(probe)], capture_output=True, text=True, timeout=240)
if 'no active widget "PuzzlePopup/Body/Content/Buttons/ReplayButton"' not in run.stdout + run.stderr:
    sys.exit(f"a tap under the control panel opened the puzzle popup\n{run.stdout}{run.stderr}")
print("the tap under the panel opened nothing")

# Three fingers open it too ("HIDE" is there to press), and the game runs on after it.
touch_data = fresh_folder(work / "touches")
prepare(setup, program, touch_data)
play(program, touch_data, touches)
print("three fingers opened the panel")

# The AdWrapper page's "Show Consent Form": the consent SDK's form comes back and takes a new answer.
consent_data = fresh_folder(work / "consent")
prepare(setup, program, consent_data)
(consent_data / "consent-sdk.json").write_text('{"debugGeography": "EEA", "status": "obtained", "granted": true}')
play(program, consent_data, Path(script).with_name("control-panel-consent.txt"))
sdk = json.loads((consent_data / "consent-sdk.json").read_text())
if (sdk.get("status"), sdk.get("granted")) != ("obtained", False):
    sys.exit(f"the consent form from the AdWrapper page did not take the new answer: {sdk}")
print("the AdWrapper page showed the consent form again")

# The SIWA page: "Log in" answers with the desktop's canned account (its user id is the device's), "Get
# credential state" asks for its state; the identity token itself never reaches the log, only that there
# is one.
siwa_data = fresh_folder(work / "siwa")
prepare(setup, program, siwa_data)
log = play(program, siwa_data, Path(script).with_name("control-panel-siwa.txt"))
login = [line for line in log.splitlines() if line.startswith("Login: ")]
state = [line for line in log.splitlines() if line.startswith("GetCredentialState: ")]
if len(login) != 1 or not re.match(r"Login: success=True args=credentialState: Authorized userInfo\.userId: \S+ ",
                                   login[0]) or " userInfo.idToken: (present) " not in login[0]:
    sys.exit(f"the SIWA page's login did not answer with the canned account\n{log}")
if len(state) != 1 or not state[0].startswith("GetCredentialState: success=True args=credentialState: Authorized "):
    sys.exit(f"the SIWA page's credential-state query did not answer Authorized\n{log}")
if "eyJ" in log:
    sys.exit(f"the identity token reached the log\n{log}")
print("the SIWA page logged in and read the credential state")
