"""What the play-through checks share: a fresh data folder, its setup, a headless run of an input script,
and reading a save record the game left in the data folder."""
import json
import shutil
import sqlite3
import subprocess
import sys


def stored_record(data, key):
    """The JSON record stored under `key` in the data folder's store; ends the check when there is none."""
    db = sqlite3.connect(data / "prefs.sqlite")
    rows = db.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchall()
    db.close()
    if not rows:
        sys.exit(f"nothing stored under {key} in {data.name}")
    return json.loads(rows[0][0])


def saved_record(data, key):
    """The JSON record saved under "GameSave." + key; ends the check when the game saved none."""
    return stored_record(data, "GameSave." + key)


# The desktop's pretend adverts never fill, unless a check asks for them.
NO_ADVERTS = {"fillRate": {"banner": 0, "interstitial": 0, "rewardedVideo": 0}}


def advert_settings(data, adverts=NO_ADVERTS):
    """Writes the pretend adverts' settings into the data folder, unless it has its own."""
    data.mkdir(parents=True, exist_ok=True)
    if not (data / "NativeAds.json").exists():
        (data / "NativeAds.json").write_text(json.dumps(adverts))


def jsonl(data, name):
    """The records of a JSON-lines file the game wrote in the data folder; ends the check without one."""
    path = data / name
    if not path.exists():
        sys.exit(f"no {name} in the data folder")
    return [json.loads(line) for line in path.read_text(encoding="utf-8").splitlines() if line.strip()]


def fresh_folder(work):
    """An empty work folder; the game's data folder inside it."""
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    return work / "data"


def prepare(setup, program, data):
    """Runs a .setup script on the data folder; the balances it prints, as a dict."""
    advert_settings(data)
    prepared = subprocess.run([sys.executable, str(setup), program, str(data)], capture_output=True, text=True,
                              timeout=200)
    if prepared.returncode != 0:
        sys.exit(f"the setup failed\n{prepared.stdout}\n{prepared.stderr}")
    return json.loads(prepared.stdout.strip().splitlines()[-1])


def play(program, data, script, options=()):
    """Plays the input script headless on the data folder, with more command-line options if given; its
    log. Ends the check when the game fails or a tap finds nothing to tap."""
    advert_settings(data)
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


def expect_home_at_end(log):
    """Ends the check unless the last screen the game showed is the home screen."""
    switches = [line for line in log.splitlines() if line.startswith("[UIScreens] Show")]
    if not switches or switches[-1] != "[UIScreens] ShowHomeScreen":
        sys.exit(f"the game never went back to the home screen\n{log}")


# The reminders' explainer as a first launch leaves it once OK was tapped: later launches go without it.
EXPLAINER_ANSWERED = {"notifications": [], "chapter": 2, "popupCount": 1, "hasCalledRegister": True}


def answer_explainer(data):
    """Starts a data folder with the reminders' explainer already answered, so a play-through that isn't
    about it plays as it did before the explainer came."""
    data.mkdir(parents=True, exist_ok=True)
    db = sqlite3.connect(data / "prefs.sqlite")
    db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
               "WITHOUT ROWID")
    db.execute("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, 0, ?)",
               ("GameSave.LocalNotifications", json.dumps(EXPLAINER_ANSWERED, separators=(",", ":"))))
    db.commit()
    db.close()
