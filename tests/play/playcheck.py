"""What the play-through checks share: a fresh data folder, its setup, a headless run of an input script,
and reading a save record the game left in the data folder."""
import json
import shutil
import sqlite3
import subprocess
import sys


def saved_record(data, key):
    """The JSON record saved under "GameSave." + key; ends the check when the game saved none."""
    db = sqlite3.connect(data / "prefs.sqlite")
    rows = db.execute("SELECT value FROM prefs WHERE key = ?", ("GameSave." + key,)).fetchall()
    db.close()
    if not rows:
        sys.exit(f"no {key} record was saved")
    return json.loads(rows[0][0])


def fresh_folder(work):
    """An empty work folder; the game's data folder inside it."""
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    return work / "data"


def prepare(setup, program, data):
    """Runs a .setup script on the data folder; the balances it prints, as a dict."""
    prepared = subprocess.run([sys.executable, str(setup), program, str(data)], capture_output=True, text=True,
                              timeout=200)
    if prepared.returncode != 0:
        sys.exit(f"the setup failed\n{prepared.stdout}\n{prepared.stderr}")
    return json.loads(prepared.stdout.strip().splitlines()[-1])


def play(program, data, script, options=()):
    """Plays the input script headless on the data folder, with more command-line options if given; its
    log. Ends the check when the game fails or a tap finds nothing to tap."""
    # No privacy question stands in the way: the location is pinned to none.
    run = subprocess.run([program, "--headless", "--fixed-step", "0.016", "--location", "none", "--data-dir",
                          str(data), *options, "--input", str(script)], capture_output=True, text=True,
                         timeout=240)
    log = run.stdout + run.stderr
    if run.returncode != 0:
        sys.exit(f"pictogrid exited with {run.returncode}\n{log}")
    if "No widget" in log:
        sys.exit(f"a tap found nothing to tap\n{log}")
    return log
