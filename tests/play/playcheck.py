"""What the play-through checks share: reading a save record the game left in its data folder."""
import json
import sqlite3
import sys


def saved_record(data, key):
    """The JSON record saved under "GameSave." + key; ends the check when the game saved none."""
    db = sqlite3.connect(data / "prefs.sqlite")
    rows = db.execute("SELECT value FROM prefs WHERE key = ?", ("GameSave." + key,)).fetchall()
    db.close()
    if not rows:
        sys.exit(f"no {key} record was saved")
    return json.loads(rows[0][0])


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
