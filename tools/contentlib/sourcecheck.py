"""Checks of the hand-written sources (themes, bonus puzzles, map words) before anything is made of them.

Each fault is (file, record, message). The emoji of a picture must be single emoji that Unicode's CLDR
names (Debian's unicode-cldr-core; the check is left out where it isn't installed) and that the picture
font draws.
"""

import glob
import json
import os
import re

from .rules import ALPHABET, MAX_LETTERS, MIN_LETTERS

LANGUAGES = ["english", "german", "french", "spanish", "italian"]
CLDR = ["/usr/share/unicode/cldr/common/annotations/en.xml",
        "/usr/share/unicode/cldr/common/annotationsDerived/en.xml"]
# Emoji newer than the CLDR list that the picture font draws.
NEWER_EMOJI = {"\U0001fabb"}
MAX_EMOJI = 10  # the middle one and a ring of nine
LAYOUT_CYCLE = ["rows5", "steps", "zigzag"]
RUNS = {"rows5": [5, 5, 5], "steps": [3, 5, 4, 3], "zigzag": [4, 3, 4, 4]}
PUZZLES_PER_CHAPTER = 16
KEY = re.compile(r"[a-z][a-z0-9_]*")


def known_emoji():
    out = set()
    for path in CLDR:
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                for m in re.finditer(r'<annotation cp="([^"]+)"', f.read()):
                    out.add(m.group(1).replace("\ufe0f", ""))
    return out


def _word_list(faults, rel, rec, lang, words):
    where = "%s [%s]" % (rec, lang)
    if not isinstance(words, list) or not 6 <= len(words) <= 12:
        faults.append((rel, where, "needs 6 to 12 words"))
        return
    seen = set()
    for w in words:
        if not isinstance(w, str) or w != w.strip() or "  " in w or not w:
            faults.append((rel, where, "bad word %r" % (w,)))
            continue
        letters = w.replace(" ", "")
        bad = sorted(set(letters) - set(ALPHABET[lang]))
        if bad:
            faults.append((rel, where, "%r has letters outside the %s alphabet: %s" % (w, lang, "".join(bad))))
        if not MIN_LETTERS <= len(letters) <= MAX_LETTERS:
            faults.append((rel, where, "%r must have %d to %d letters" % (w, MIN_LETTERS, MAX_LETTERS)))
        if letters in seen:
            faults.append((rel, where, "%r is repeated" % w))
        seen.add(letters)


def check_themes(faults, content_dir, languages, emoji, font_has=None):
    keys = {}
    for path in sorted(glob.glob(os.path.join(content_dir, "themes", "*.json"))):
        rel = os.path.relpath(path, os.path.dirname(os.path.dirname(content_dir)))
        try:
            with open(path, encoding="utf-8") as f:
                themes = json.load(f)["themes"]
        except (OSError, ValueError, KeyError, TypeError) as e:
            faults.append((rel, "file", "not a themes file (%s)" % e))
            continue
        for i, t in enumerate(themes):
            key = t.get("key") if isinstance(t, dict) else None
            rec = "theme %d (%s)" % (i + 1, key)
            if not isinstance(key, str) or not KEY.fullmatch(key):
                faults.append((rel, rec, "key must be lower-case letters, digits and _"))
            elif key in keys:
                faults.append((rel, rec, "key is also used by %s" % keys[key]))
            keys[key] = "%s %s" % (rel, rec)
            marks = (t.get("emoji") or "").split() if isinstance(t, dict) else []
            if not 1 <= len(marks) <= MAX_EMOJI:
                faults.append((rel, rec, "needs 1 to %d emoji, has %d" % (MAX_EMOJI, len(marks))))
            for m in marks:
                if emoji and m.replace("\ufe0f", "") not in emoji and m not in NEWER_EMOJI:
                    faults.append((rel, rec, "%r is not a single emoji that Unicode names" % m))
                elif font_has and not font_has(m):
                    faults.append((rel, rec, "the picture font can't draw %r" % m))
            words = t.get("words") if isinstance(t, dict) else None
            if not isinstance(words, dict) or "english" not in words:
                faults.append((rel, rec, "words must be an object with at least \"english\""))
                continue
            if set(words) - set(LANGUAGES):
                faults.append((rel, rec, "unknown languages %s" % sorted(set(words) - set(LANGUAGES))))
            if set(words) != {"english"} and not set(languages) <= set(words):
                faults.append((rel, rec, "words in %s: give every catalogue language (%s) or English only"
                               % (sorted(words), ", ".join(languages))))
            for lang, ws in words.items():
                if lang in ALPHABET:
                    _word_list(faults, rel, rec, lang, ws)
                    if lang != "english" and ws == words["english"]:
                        faults.append((rel, "%s [%s]" % (rec, lang), "the same list as English"))


def check_bonus(faults, rel, data, languages, classic_count):
    chapters, numbers = set(), set()
    for b in data.get("bonus", []):
        n = b.get("number")
        rec = "bonus %s" % n
        if not isinstance(n, int) or n <= 5000 or n in numbers:
            faults.append((rel, rec, "numbers are unique and above 5000"))
        numbers.add(n)
        carrier = b.get("carrier")
        if not isinstance(carrier, int) or not 1 <= carrier <= classic_count or carrier % PUZZLES_PER_CHAPTER == 0:
            faults.append((rel, rec, "carrier %r must be a classic puzzle on the map that is no boss" % carrier))
        else:
            chapters.add((carrier - 1) // PUZZLES_PER_CHAPTER + 1)
        phrase, words = b.get("phrase", {}), b.get("words", {})
        for lang in languages:
            if lang not in phrase or lang not in words:
                faults.append((rel, rec, "needs a phrase and words in %s" % lang))
        for lang, text in phrase.items():
            if not isinstance(text, str) or not 3 <= len(text) <= 40:
                faults.append((rel, "%s [%s]" % (rec, lang), "the phrase must be 3 to 40 characters"))
        for lang, ws in words.items():
            if lang in ALPHABET:
                _word_list(faults, rel, rec, lang, ws)
    for c in range(1, classic_count // PUZZLES_PER_CHAPTER + 1):
        if c not in chapters:
            faults.append((rel, "chapter %d" % c, "has no bonus puzzle"))


def check_map_words(faults, rel, data, languages):
    chapters = data.get("chapters", [])
    if [c.get("number") for c in chapters] != list(range(1, len(chapters) + 1)):
        faults.append((rel, "file", "chapters must be numbered 1 to %d in order" % len(chapters)))
    for c in chapters:
        n = c.get("number")
        rec = "chapter %s" % n
        layout = c.get("layout")
        if isinstance(n, int) and layout != LAYOUT_CYCLE[(n - 1) % 3]:
            faults.append((rel, rec, "layout %r, chapters cycle through %s" % (layout, ", ".join(LAYOUT_CYCLE))))
        runs = RUNS.get(layout)
        for lang in languages:
            ws = c.get("mapWords", {}).get(lang)
            lrec = "%s [%s]" % (rec, lang)
            if not isinstance(ws, list):
                faults.append((rel, lrec, "has no map words"))
                continue
            if runs and [len(w) for w in ws] != runs:
                faults.append((rel, lrec, "word lengths %s, the layout's runs are %s" % ([len(w) for w in ws], runs)))
            for w in ws:
                if set(w) - set(ALPHABET[lang]):
                    faults.append((rel, lrec, "%r can't be spelt with the %s button letters" % (w, lang)))
            if len(set(ws)) != len(ws):
                faults.append((rel, lrec, "a map word repeats"))


def check(content_dir, font_has=None):
    """Every fault of the sources as "file: record: message" lines."""
    faults = []
    rel_dir = os.path.relpath(content_dir, os.path.dirname(os.path.dirname(content_dir)))

    def load(name):
        try:
            with open(os.path.join(content_dir, name), encoding="utf-8") as f:
                return json.load(f)
        except (OSError, ValueError) as e:
            faults.append((os.path.join(rel_dir, name), "file", "can't be read (%s)" % e))
            return None

    settings = load("settings.json") or {}
    languages = settings.get("languages", ["english"])
    check_themes(faults, content_dir, languages, known_emoji(), font_has)
    mapwords = load("mapwords.json")
    chapters = len(mapwords.get("chapters", [])) if mapwords else 0
    if mapwords:
        check_map_words(faults, os.path.join(rel_dir, "mapwords.json"), mapwords, languages)
    bonus = load("bonus.json")
    if bonus:
        check_bonus(faults, os.path.join(rel_dir, "bonus.json"), bonus, languages, chapters * PUZZLES_PER_CHAPTER)
    return ["%s: %s: %s" % f for f in faults]
