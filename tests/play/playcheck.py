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
