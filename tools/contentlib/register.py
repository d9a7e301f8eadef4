"""The game's French speaks to the player as "tu", everywhere: menus, reminders, help, privacy texts,
partner walls and the cross-promotion catalogue. A text that slips into "vous" reads as another voice.

`formal_words(text)` names the formal words of one text; `check(report, root)` runs it over every French
text the game ships.
"""

import json
import os
import re

from . import paths

# "vous", "votre", "vos", "vôtre(s)" as words; a hyphen or an apostrophe ends a word ("pouvons-nous vous").
FORMAL_PRONOUN = re.compile(r"\b(vous|votre|vos|vôtres?)\b", re.IGNORECASE)
# A formal imperative opens a sentence or a clause without any pronoun: "Touchez les morceaux",
# "; touchez un morceau", "Dites-nous", "Faites pousser". Markup such as <color=...> may come before it.
FORMAL_IMPERATIVE = re.compile(r"(?:^|[.!?;:,«]\s*|>)\s*(\w+ez|dites|faites)\b", re.IGNORECASE)
# Words ending in "ez" that are no verbs.
NOT_VERBS = {"chez", "assez", "nez", "rez"}

# Folders whose files hold a "french" member that is no text (a template's names a widget), or whose
# French is puzzle answers rather than sentences.
SKIPPED_FOLDERS = {"ObjectTemplate", "PuzzlesAsset", "SHPuzzlesAsset", "WOTDAsset", "MapAsset",
                   "StickerCollectionAsset"}


def formal_words(text):
    """The formal pronouns and imperatives in `text`, in order."""
    found = [m.group(1) for m in FORMAL_PRONOUN.finditer(text)]
    found += [m.group(1) for m in FORMAL_IMPERATIVE.finditer(text) if m.group(1).lower() not in NOT_VERBS]
    return found


def _strings(value, where):
    if isinstance(value, str):
        yield where, value
    elif isinstance(value, list):
        for i, v in enumerate(value):
            yield from _strings(v, "%s[%d]" % (where, i))
    elif isinstance(value, dict):
        for key, v in value.items():
            yield from _strings(v, where + "/" + key)


def _french_members(value, where):
    """(where, text) for every string below a member named "french" (any case)."""
    if isinstance(value, dict):
        for key, v in value.items():
            if key.lower() == "french":
                yield from _strings(v, where + "/" + key)
            else:
                yield from _french_members(v, where + "/" + key)
    elif isinstance(value, list):
        for i, v in enumerate(value):
            yield from _french_members(v, "%s[%d]" % (where, i))


def french_texts(root):
    """(file, record, text) for every French text under assets/."""
    out = []
    table_rel = paths.resource(paths.STRINGS, "french")
    bonus_rel = paths.resource(paths.BONUS, "french")
    assets = os.path.join(root, "assets")
    for folder, dirs, files in os.walk(assets):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED_FOLDERS)
        for name in sorted(files):
            if not name.endswith(".json"):
                continue
            rel = os.path.relpath(os.path.join(folder, name), root)
            data = _read(root, rel)
            if rel == table_rel and isinstance(data, dict):
                out += [(rel, i, s) for i, s in zip(data.get("ids", []), data.get("strings", []))
                        if isinstance(s, str)]
            elif data is not None:
                out += list((rel, where, s) for where, s in _french_members(data, ""))
    # The bonus puzzles' phrases, shown over their grids.
    bonus = _read(root, bonus_rel)
    for p in (bonus or {}).get("puzzles", []) if isinstance(bonus, dict) else []:
        if isinstance(p, dict) and isinstance(p.get("image"), str):
            out.append((bonus_rel, "bonus puzzle %s" % p.get("number"), p["image"]))
    return out


def _read(root, rel):
    try:
        with open(os.path.join(root, rel), encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return None  # the other checks report files that can't be read


def check(report, root):
    for rel, record, text in french_texts(root):
        words = formal_words(text)
        if words:
            report.fault(rel, record, "speaks to the player as \"vous\" (%s); the game says \"tu\""
                         % ", ".join(words))
