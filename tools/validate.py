#!/usr/bin/python3
"""Checks the game's content: its hand-written sources, catalogues, map, bonus table, split-word
puzzles, economy rows, pictures and sounds. Prints every fault as "file: record: what is wrong" and exits non-zero on any.

    tools/validate.py [--root REPO]
"""

import argparse
import collections
import json
import os
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from contentlib import moregames, paths  # noqa: E402
from contentlib.catalogue import TUTORIAL_WORDS  # noqa: E402 (word indices by language, in step order)
from contentlib.rules import ALPHABET, MAX_LETTERS, MIN_LETTERS, joins  # noqa: E402

PUZZLE_MEMBERS = ["image", "number", "width", "height", "minRow", "maxRow", "minCol", "maxCol", "numWords", "words"]
WORD_MEMBERS = ["letters", "extra", "anagram", "start", "lettersLength", "extraLength", "anagramLength",
                "row", "col", "orientation", "index", "indices"]
CHAPTER_MEMBERS = ["s", "number", "numRows", "data", "bossPuzzle", "puzzles", "localisations"]
ECONOMY_MEMBERS = ["bin", "add", "wordCoinReward", "videoCoinReward", "videoTokenReward", "videoExtraCoinReward",
                   "videoExtraTokenReward", "videoExtraRewardChance", "notEnoughVideoFrequency", "shareTokenReward",
                   "shareCoinReward", "comeBackCoinReward", "mapWordReward", "puzzles"]
ECONOMY_ROW_MEMBERS = ["number", "tokenCost", "tokenReward", "coinReward"]

MAX_POOL = 12  # letter pool places and cell links
MAX_GRID_WORDS = 16
MAX_CELLS = 64
MAX_BLANKS = 128
MAX_SIDE = 12
PUZZLES_PER_CHAPTER = 16
TUTORIAL_PUZZLE = 8
TUTORIAL_BIN_STEPS = [2, 4]  # the third and fifth taught words are offered the free bin hint
BONUS_WORD_INDEX = 1
SH_GRID_SLOTS = 30
SH_ANSWER_PLACES = 4
SH_SOLVED_ROWS = 9
SH_LAST_PUZZLE = 1168
LANGUAGES = ["english", "german", "french", "spanish", "italian"]
# The whole map: every catalogue language, 46 classic chapters, 73 split-word chapters (numbers up to
# 736 in every language, the rest in English).
REQUIRED_LANGUAGES = LANGUAGES
REQUIRED_CHAPTERS = 46
REQUIRED_SH_NUMBERS = {"english": range(1, SH_LAST_PUZZLE + 1)}
SH_CLASSIC_RANGE = 736
PICTURE_SIZE = (512, 512)
PICTURE_MAX_BYTES = 80 * 1024
MAX_EFFECT_SECONDS = 3.0
MIN_MUSIC_SECONDS = 4.0


class Report:
    def __init__(self):
        self.faults = []

    def fault(self, where, record, message):
        self.faults.append("%s: %s: %s" % (where, record, message))


def _load(root, rel, report):
    path = os.path.join(root, rel)
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except FileNotFoundError:
        report.fault(rel, "file", "missing")
    except (ValueError, UnicodeDecodeError) as e:
        report.fault(rel, "file", "not valid JSON (%s)" % e)
    return None


def _is_int(v):
    return isinstance(v, int) and not isinstance(v, bool)


def _members(report, where, record, obj, names):
    if not isinstance(obj, dict):
        report.fault(where, record, "is not an object")
        return False
    if list(obj.keys()) != names:
        report.fault(where, record, "members are %s, expected %s in that order" % (list(obj.keys()), names))
        return all(n in obj for n in names)
    return True


def _cells(word):
    dr, dc = (1, 0) if word["orientation"] == 1 else (0, 1)
    return [(word["row"] + dr * i, word["col"] + dc * i) for i in range(len(word["letters"]))]


# ---- Crossword puzzles ----

def check_word(report, where, rec, w, position, lang="english"):
    if not _members(report, where, rec, w, WORD_MEMBERS):
        return False
    ok = True
    for key in ("letters", "extra", "anagram", "start"):
        if not isinstance(w[key], str):
            report.fault(where, rec, "%s is not text" % key)
            return False
    for key in ("lettersLength", "extraLength", "anagramLength", "row", "col", "orientation", "index"):
        if not _is_int(w[key]):
            report.fault(where, rec, "%s is not a whole number" % key)
            return False
    letters = w["letters"]
    bad = sorted(set(letters + w["extra"]) - LETTERS[lang])
    if bad or not letters:
        report.fault(where, rec, "%r: letters %s are outside the %s alphabet" % (letters, "".join(bad), lang))
        ok = False
    if not MIN_LETTERS <= len(letters) <= MAX_LETTERS:
        report.fault(where, rec, "%s has %d letters, words have %d to %d"
                     % (letters, len(letters), MIN_LETTERS, MAX_LETTERS))
    for key, text in (("lettersLength", letters), ("extraLength", w["extra"]), ("anagramLength", w["anagram"])):
        if w[key] != len(text):
            report.fault(where, rec, "%s is %d but the text has %d characters" % (key, w[key], len(text)))
    if len(w["anagram"]) > MAX_POOL:
        report.fault(where, rec, "letter pool of %d is more than %d" % (len(w["anagram"]), MAX_POOL))
    if collections.Counter(w["anagram"]) != collections.Counter(letters + w["extra"]):
        report.fault(where, rec, "pool %r is not a shuffle of %r plus decoys %r" % (w["anagram"], letters, w["extra"]))
    if w["start"] and (len(w["start"]) != len(letters) or w["start"].upper() != letters):
        report.fault(where, rec, "start %r does not spell %s" % (w["start"], letters))
    if w["start"] and w["start"] == letters:
        report.fault(where, rec, "every letter of %s is shown from the start" % letters)
    if w["orientation"] not in (0, 1):
        report.fault(where, rec, "orientation %r is neither across (0) nor down (1)" % w["orientation"])
        ok = False
    if w["index"] != position:
        report.fault(where, rec, "index %d but it is word %d" % (w["index"], position))
    ind = w["indices"]
    if not isinstance(ind, list) or not all(_is_int(i) for i in ind):
        report.fault(where, rec, "indices is not a list of whole numbers")
        ok = False
    elif ind != sorted(set(ind)) or any(not 0 < i < len(letters) for i in ind):
        report.fault(where, rec, "indices %s don't split %s" % (ind, letters))
    return ok


def check_puzzle(report, where, p, position, lang="english"):
    rec = "puzzle #%d" % position
    if not _members(report, where, rec, p, PUZZLE_MEMBERS):
        return None
    if not _is_int(p["number"]):
        report.fault(where, rec, "number is not a whole number")
        return None
    rec = "puzzle %d" % p["number"]
    if not isinstance(p["image"], str) or not p["image"].strip():
        report.fault(where, rec, "image is empty")
    words = p["words"]
    if not isinstance(words, list) or not words:
        report.fault(where, rec, "has no words")
        return None
    if p["numWords"] != len(words):
        report.fault(where, rec, "numWords is %r but it has %d words" % (p["numWords"], len(words)))
    if len(words) > MAX_GRID_WORDS:
        report.fault(where, rec, "%d words, the grid holds %d" % (len(words), MAX_GRID_WORDS))
    good = [check_word(report, where, "%s word %d" % (rec, i), w, i, lang) for i, w in enumerate(words)]
    if not all(good):
        return p
    for letters, count in sorted(collections.Counter(w["letters"] for w in words).items()):
        if count > 1:
            report.fault(where, rec, "%s is the answer of %d words" % (letters, count))

    letters_at = {}
    through = collections.defaultdict(list)
    for i, w in enumerate(words):
        for cell, ch in zip(_cells(w), w["letters"]):
            have = letters_at.get(cell)
            if have is not None and have != ch:
                report.fault(where, "%s word %d" % (rec, i), "crosses at %s with %s against %s" % (cell, ch, have))
            letters_at[cell] = ch
            through[cell].append(i)
    for cell, ws in sorted(through.items()):
        orients = [words[i]["orientation"] for i in ws]
        if len(orients) != len(set(orients)):
            report.fault(where, rec, "two words run the same way through %s" % (cell,))

    rows = [c[0] for c in letters_at]
    cols = [c[1] for c in letters_at]
    bounds = (min(rows), max(rows), min(cols), max(cols))
    stated = (p["minRow"], p["maxRow"], p["minCol"], p["maxCol"])
    if stated != bounds:
        report.fault(where, rec, "bounds (minRow, maxRow, minCol, maxCol) %s, the words occupy %s" % (stated, bounds))
    if p["width"] != bounds[3] - bounds[2] + 1:
        report.fault(where, rec, "width %r but the columns span %d" % (p["width"], bounds[3] - bounds[2] + 1))
    if p["height"] != bounds[1] - bounds[0] + 1:
        report.fault(where, rec, "height %r but the rows span %d" % (p["height"], bounds[1] - bounds[0] + 1))
    h, wd = bounds[1] - bounds[0] + 1, bounds[3] - bounds[2] + 1
    if max(h, wd) > MAX_SIDE:
        report.fault(where, rec, "grid of %d x %d is larger than %d" % (wd, h, MAX_SIDE))
    if len(letters_at) > MAX_CELLS:
        report.fault(where, rec, "%d squares, the grid holds %d" % (len(letters_at), MAX_CELLS))
    if h * wd - len(letters_at) > MAX_BLANKS:
        report.fault(where, rec, "%d blanks, the grid holds %d" % (h * wd - len(letters_at), MAX_BLANKS))

    # Letters that touch must belong to one word: every run of two or more squares is a word.
    spans = {(w["orientation"], _cells(w)[0], len(w["letters"])) for w in words}
    for orient, (dr, dc) in ((0, (0, 1)), (1, (1, 0))):
        for cell in sorted(letters_at):
            if (cell[0] - dr, cell[1] - dc) in letters_at:
                continue
            n = 1
            while (cell[0] + dr * n, cell[1] + dc * n) in letters_at:
                n += 1
            if n > 1 and (orient, cell, n) not in spans:
                report.fault(where, rec, "squares from %s form %d touching letters that are no word" % (cell, n))

    # One connected grid in which every word crosses another.
    parent = list(range(len(words)))

    def find(i):
        while parent[i] != i:
            parent[i] = parent[parent[i]]
            i = parent[i]
        return i

    for ws in through.values():
        for i in ws[1:]:
            parent[find(i)] = find(ws[0])
    if len({find(i) for i in range(len(words))}) > 1:
        report.fault(where, rec, "the words fall apart into separate grids")
    if len(words) > 1:
        for i, w in enumerate(words):
            if all(len(through[c]) == 1 for c in _cells(w)):
                report.fault(where, "%s word %d" % (rec, i), "%s crosses no other word" % w["letters"])
    return p


def check_catalogue(report, where, data, bonus, lang="english"):
    out = {}
    if data is None:
        return out
    if not isinstance(data, dict) or list(data.keys()) != ["puzzles"] or not isinstance(data["puzzles"], list):
        report.fault(where, "file", "must be an object with the one member puzzles (a list)")
        return out
    for i, p in enumerate(data["puzzles"]):
        p = check_puzzle(report, where, p, i, lang)
        if p is None:
            continue
        n = p["number"]
        if bonus and n <= 5000:
            report.fault(where, "puzzle %d" % n, "bonus puzzles are numbered above 5000")
        if not bonus and not 1 <= n <= 5000:
            report.fault(where, "puzzle %d" % n, "classic puzzles are numbered 1 to 5000")
        if n in out:
            report.fault(where, "puzzle %d" % n, "appears twice")
        out[n] = p
    return out


def check_tutorial(report, where, classic, chapter_of, bosses, lang="english"):
    rec = "puzzle %d" % TUTORIAL_PUZZLE
    p = classic.get(TUTORIAL_PUZZLE)
    if p is None:
        report.fault(where, rec, "the tutorial puzzle is missing")
        return
    if chapter_of.get(TUTORIAL_PUZZLE) != 1:
        report.fault(where, rec, "the tutorial puzzle must be in chapter 1")
    if TUTORIAL_PUZZLE in bosses:
        report.fault(where, rec, "the tutorial puzzle must not be a boss")
    words = p["words"]
    table = TUTORIAL_WORDS[lang]
    past = [(step, index) for step, index in enumerate(table) if index >= len(words)]
    for step, index in past:
        report.fault(where, rec, "tutorial word index %d (step %d) is past the puzzle's %d words"
                     % (index, 2 * step + 1, len(words)))
    if past:
        return
    try:
        covered = set()
        for w in words:
            if w["start"]:
                covered.update(c for c, ch in zip(_cells(w), w["start"]) if ch.isupper())
        for step, index in enumerate(table):
            if all(c in covered for c in _cells(words[index])):
                report.fault(where, rec, "tutorial word %d (step %d) is already filled before its step"
                             % (index, 2 * step + 1))
            covered.update(_cells(words[index]))
        for index in (table[step] for step in TUTORIAL_BIN_STEPS):
            if not words[index]["extra"]:
                report.fault(where, rec, "tutorial word %d needs decoys for the free bin hint" % index)
    except (KeyError, TypeError):
        pass  # the record's own faults are reported already


# ---- Map ----

def check_map(report, where, data, classic, languages=("english",)):
    chapter_of, bosses = {}, set()
    if data is None:
        return chapter_of, bosses
    if not isinstance(data, dict) or list(data.keys()) != ["chapters"] or not isinstance(data["chapters"], list):
        report.fault(where, "file", "must be an object with the one member chapters (a list)")
        return chapter_of, bosses
    numbers, columns, badge_columns = [], set(), set()
    for i, ch in enumerate(data["chapters"]):
        rec = "chapter #%d" % i
        if not _members(report, where, rec, ch, CHAPTER_MEMBERS):
            continue
        rec = "chapter %s" % ch["number"]
        numbers.append(ch["number"])
        cells = ch["data"]
        if not _is_int(ch["numRows"]) or ch["numRows"] < 1 or len(cells) % ch["numRows"]:
            report.fault(where, rec, "%d squares don't make %r rows" % (len(cells), ch["numRows"]))
        else:
            columns.add(len(cells) // ch["numRows"])
        if any(not _is_int(v) or v < -2 for v in cells):
            report.fault(where, rec, "data holds codes other than -2, -1, 0 and puzzle numbers")
        if cells.count(-1) != 1:
            report.fault(where, rec, "needs one chapter-number badge (-1), has %d" % cells.count(-1))
        elif _is_int(ch["numRows"]) and ch["numRows"] > 0 and len(cells) % ch["numRows"] == 0:
            badge_columns.add(cells.index(-1) % (len(cells) // ch["numRows"]))
        buttons = [v for v in cells if _is_int(v) and v > 0]
        puzzles = ch["puzzles"]
        if len(puzzles) != PUZZLES_PER_CHAPTER:
            report.fault(where, rec, "has %d puzzles, a chapter has %d" % (len(puzzles), PUZZLES_PER_CHAPTER))
        if sorted(buttons) != sorted(puzzles):
            report.fault(where, rec, "buttons %s are not its puzzles %s" % (sorted(buttons), sorted(puzzles)))
        for n, count in collections.Counter(buttons).items():
            if count > 1:
                report.fault(where, rec, "puzzle %d has %d buttons" % (n, count))
        if ch["bossPuzzle"] not in puzzles:
            report.fault(where, rec, "boss %r is not among its puzzles" % ch["bossPuzzle"])
        bosses.add(ch["bossPuzzle"])
        for n in puzzles:
            if n in chapter_of:
                report.fault(where, rec, "puzzle %d is also in chapter %d" % (n, chapter_of[n]))
            else:
                chapter_of[n] = ch["number"]
            if n not in classic:
                report.fault(where, rec, "puzzle %d is not in the classic catalogue" % n)
        english = None
        for lang in languages:
            words = check_localisation(report, where, rec, ch, lang)
            if lang == "english":
                english = words
            elif english is not None and words is not None and words != english:
                report.fault(where, "%s [%s]" % (rec, lang), "map words cover puzzles %s, the English ones %s"
                             % (words, english))
    if sorted(numbers) != list(range(1, len(numbers) + 1)):
        report.fault(where, "file", "chapters %s are not numbered 1 to %d" % (sorted(numbers), len(numbers)))
    if len(columns) > 1:
        report.fault(where, "file", "chapters disagree on the map's column count: %s" % sorted(columns))
    if len(badge_columns) > 1:
        report.fault(where, "file", "chapter badges sit in columns %s; the bars between them need one column"
                     % sorted(badge_columns))
    for n in sorted(classic):
        if n not in chapter_of:
            report.fault(where, "puzzle %d" % n, "the classic puzzle is in no chapter")
    return chapter_of, bosses


def check_localisation(report, where, rec, ch, lang="english"):
    """One language's button letters and map words; the puzzles of its words (None when unusable)."""
    locs = [loc for loc in ch["localisations"] if isinstance(loc, dict) and loc.get("key") == lang]
    if len(locs) != 1:
        report.fault(where, rec, "needs one localisation with the key \"%s\"" % lang)
        return None
    rec = "%s [%s]" % (rec, lang)
    loc = locs[0]
    if list(loc.keys()) != ["key", "chars", "words"]:
        report.fault(where, rec, "localisation members are %s, expected key, chars, words" % list(loc.keys()))
        return None
    cells, chars = ch["data"], loc["chars"]
    if len(chars) != len(cells):
        report.fault(where, rec, "chars has %d entries, data %d" % (len(chars), len(cells)))
        return None
    letter_of = {}
    for v, c in zip(cells, chars):
        if c and not (_is_int(v) and v > 0):
            report.fault(where, rec, "a letter sits on a square without a puzzle button")
        elif c and not (_is_int(c) and 0 < c < 0x110000 and chr(c) in LETTERS[lang]):
            report.fault(where, rec, "button letter code %r is outside the %s alphabet" % (c, lang))
        elif c:
            letter_of[v] = chr(c)
    in_words = collections.Counter()
    for i, w in enumerate(loc["words"]):
        wrec = "%s map word %d" % (rec, i)
        if not isinstance(w, dict) or list(w.keys()) != ["letters", "index", "puzzles"]:
            report.fault(where, wrec, "members must be letters, index, puzzles")
            continue
        if w["index"] != i:
            report.fault(where, wrec, "index %r but it is word %d" % (w["index"], i))
        spelt = "".join(letter_of.get(n, "?") for n in w["puzzles"])
        if spelt != w["letters"]:
            report.fault(where, wrec, "the button letters spell %s, so it can't be spelt as %s" % (spelt, w["letters"]))
        for n in w["puzzles"]:
            if n not in ch["puzzles"]:
                report.fault(where, wrec, "puzzle %r is not in this chapter" % n)
            if n == ch["bossPuzzle"]:
                report.fault(where, wrec, "holds the boss, whose completion never pays a map word")
            in_words[n] += 1
    for n, count in sorted(in_words.items()):
        if count > 2:
            report.fault(where, rec, "puzzle %d is in %d map words, one completion shows at most two" % (n, count))
    return [w.get("puzzles") for w in loc["words"] if isinstance(w, dict)]


# ---- Bonus table ----

def check_bonus_table(report, where, data, bonus, classic, chapter_of):
    if data is None:
        return
    try:
        rows = data["collection"]["list"]
        assert isinstance(rows, list)
    except (KeyError, TypeError, AssertionError):
        report.fault(where, "file", "must be {\"collection\": {\"list\": [...]}}")
        return
    carriers, listed = set(), set()
    for i, row in enumerate(rows):
        rec = "row %d" % i
        if not _members(report, where, rec, row, ["s", "bonusPuzzleNumber", "puzzleNumber"]):
            continue
        b, c = row["bonusPuzzleNumber"], row["puzzleNumber"]
        if b not in bonus:
            report.fault(where, rec, "bonus puzzle %r is not in the bonus catalogue" % b)
        if b in listed:
            report.fault(where, rec, "bonus puzzle %r is listed twice" % b)
        listed.add(b)
        if c not in classic or c not in chapter_of:
            report.fault(where, rec, "carrier %r is not a classic puzzle on the map" % c)
        elif classic[c]["numWords"] <= BONUS_WORD_INDEX:
            report.fault(where, rec, "carrier %r has no word %d to find it with" % (c, BONUS_WORD_INDEX))
        if c in carriers:
            report.fault(where, rec, "classic puzzle %r already carries a bonus puzzle" % c)
        carriers.add(c)
    for b in sorted(set(bonus) - listed):
        report.fault(where, "bonus puzzle %d" % b, "no classic puzzle carries it, so it can never be found")


# ---- Split-word puzzles ----

def check_shardplay(report, where, data, lang="english"):
    numbers = []
    if data is None:
        return numbers
    if not isinstance(data, dict) or list(data.keys()) != ["puzzles"] or not isinstance(data["puzzles"], list):
        report.fault(where, "file", "must be an object with the one member puzzles (a list)")
        return numbers
    for i, p in enumerate(data["puzzles"]):
        rec = "puzzle #%d" % i
        if not _members(report, where, rec, p, ["image", "number", "words", "extraBits", "grid"]):
            continue
        rec = "puzzle %s" % p["number"]
        n = p["number"]
        if not _is_int(n) or not 1 <= n <= SH_LAST_PUZZLE:
            report.fault(where, rec, "split-word puzzles are numbered 1 to %d" % SH_LAST_PUZZLE)
            continue
        if n in numbers:
            report.fault(where, rec, "appears twice")
        numbers.append(n)
        words = p["words"]
        if not 1 <= len(words) <= min(SH_SOLVED_ROWS, 10):
            report.fault(where, rec, "has %d words, the solved list shows %d" % (len(words), SH_SOLVED_ROWS))
        fragments = {}
        for wi, w in enumerate(words):
            wrec = "%s word %d" % (rec, wi)
            if not isinstance(w, dict) or list(w.keys()) != ["letters", "bits"]:
                report.fault(where, wrec, "members must be letters, bits")
                continue
            bits = w["bits"]
            if not 1 <= len(bits) <= min(SH_ANSWER_PLACES, 10):
                report.fault(where, wrec, "%d fragments, the answer row holds %d" % (len(bits), SH_ANSWER_PLACES))
            at = 0
            for fi, b in enumerate(bits):
                if not isinstance(b, dict) or list(b.keys()) != ["letters", "offset"] or not b["letters"]:
                    report.fault(where, wrec, "fragment %d must be {letters, offset} with letters" % fi)
                    break
                if b["offset"] != at:
                    report.fault(where, wrec, "fragment %d %s has offset %r, it starts at %d"
                                 % (fi, b["letters"], b["offset"], at))
                at += len(b["letters"])
                fragments[wi * 10 + fi] = b["letters"]
            if "".join(b.get("letters", "") for b in bits if isinstance(b, dict)) != w["letters"]:
                report.fault(where, wrec, "fragments don't join to %s" % w["letters"])
            bad = sorted(set(w["letters"]) - LETTERS[lang])
            if bad or not MIN_LETTERS <= len(w["letters"]) <= MAX_LETTERS:
                report.fault(where, wrec, "%r must be %d to %d letters of the %s alphabet"
                             % (w["letters"], MIN_LETTERS, MAX_LETTERS, lang))
        for di, b in enumerate(p["extraBits"]):
            if not isinstance(b, dict) or list(b.keys()) != ["letters", "offset"] or not b["letters"]:
                report.fault(where, "%s decoy %d" % (rec, di), "must be {letters, offset} with letters")
                continue
            fragments[100 + di] = b["letters"]
            if set(b["letters"]) - LETTERS[lang]:
                report.fault(where, "%s decoy %d" % (rec, di), "%r has letters outside the %s alphabet" % (b["letters"], lang))
        grid = p["grid"]
        if len(grid) > SH_GRID_SLOTS:
            report.fault(where, rec, "grid of %d codes, it has %d slots" % (len(grid), SH_GRID_SLOTS))
        for code in grid:
            if code not in fragments:
                report.fault(where, rec, "grid code %r points at no fragment" % code)
        for code in sorted(fragments):
            if grid.count(code) != 1:
                report.fault(where, rec, "fragment code %d is on the grid %d times" % (code, grid.count(code)))
        on_grid = [fragments[c] for c in grid if c in fragments]
        for letters, count in collections.Counter(on_grid).items():
            if count > 1:
                report.fault(where, rec, "fragment %s appears %d times; a word would take the wrong one" % (letters, count))
        for wi, w in enumerate(words):
            if isinstance(w, dict) and isinstance(w.get("letters"), str):
                ways = joins(w["letters"], on_grid)
                if ways != 1:
                    report.fault(where, "%s word %d" % (rec, wi),
                                 "%s can be joined from the grid in %d ways, it must be exactly one" % (w["letters"], ways))
        if len({w.get("letters") for w in words if isinstance(w, dict)}) != len(words):
            report.fault(where, rec, "two words are the same")
    # Chapters come whole: a chapter with some of its puzzles can't be finished. (Another language's
    # set plays the English puzzles of the numbers it lacks.)
    def chapter(n):
        return (n % 46 or 46) if n <= 736 else (n + 15) // 16
    by_chapter = collections.Counter(chapter(n) for n in numbers)
    for c, count in sorted(by_chapter.items()):
        if count != PUZZLES_PER_CHAPTER and lang == "english":
            report.fault(where, "chapter %d" % c, "has %d of its %d puzzles" % (count, PUZZLES_PER_CHAPTER))
    return numbers


# ---- Economy ----

def check_economy(report, where, data, classic, chapter_of, bosses):
    if data is None:
        return
    if not _members(report, where, "file", data, ECONOMY_MEMBERS):
        return
    for key in ECONOMY_MEMBERS[:-1]:
        v = data[key]
        if isinstance(v, bool) or not isinstance(v, (int, float)) or v < 0:
            report.fault(where, key, "must be a number of 0 or more")
    if not isinstance(data["videoExtraRewardChance"], float):
        report.fault(where, "videoExtraRewardChance", "must be written as a fraction (a float)")
    rows = {}
    for i, row in enumerate(data["puzzles"]):
        rec = "row %d" % i
        if not _members(report, where, rec, row, ECONOMY_ROW_MEMBERS):
            continue
        if any(not _is_int(row[k]) or row[k] < 0 for k in ECONOMY_ROW_MEMBERS):
            report.fault(where, rec, "values must be whole numbers of 0 or more")
            continue
        if row["number"] < 1:
            report.fault(where, rec, "puzzle numbers start at 1")
        if row["number"] in rows:
            report.fault(where, rec, "puzzle %d has a second row" % row["number"])
        rows[row["number"]] = row
    for n in sorted(classic):
        if n not in rows:
            report.fault(where, "puzzle %d" % n, "has no economy row")
    early = [n for n, c in chapter_of.items() if c == 1 and n not in bosses and n in rows and rows[n]["tokenCost"] == 0]
    if not early:
        report.fault(where, "chapter 1", "has no free puzzle for a new player")


# ---- Pictures and sounds ----

def check_pictures(report, root, numbers):
    from PIL import Image
    for n in sorted(set(numbers)):
        rel = paths.picture(n)
        path = os.path.join(root, rel)
        if not os.path.exists(path):
            report.fault(rel, "picture %d" % n, "missing")
            continue
        size = os.path.getsize(path)
        if size >= PICTURE_MAX_BYTES:
            report.fault(rel, "picture %d" % n, "%d bytes, pictures stay under %d" % (size, PICTURE_MAX_BYTES))
        try:
            with Image.open(path) as im:
                if im.format != "JPEG" or im.size != PICTURE_SIZE:
                    report.fault(rel, "picture %d" % n, "is %s %s, expected a %dx%d JPEG"
                                 % (im.format, im.size, PICTURE_SIZE[0], PICTURE_SIZE[1]))
        except OSError as e:
            report.fault(rel, "picture %d" % n, "can't be read (%s)" % e)


def check_sounds(report, root):
    import hashlib
    heard = {}
    for name in paths.SFX_CLIPS + [paths.MUSIC_CLIP]:
        rel = paths.clip(name)
        path = os.path.join(root, rel)
        if not os.path.exists(path):
            report.fault(rel, name, "missing")
            continue
        with open(path, "rb") as f:
            digest = hashlib.sha256(f.read()).hexdigest()
        if digest in heard:
            report.fault(rel, name, "is the same sound as %s; every clip must be told apart" % heard[digest])
        heard.setdefault(digest, name)
        try:
            with wave.open(path, "rb") as w:
                seconds = w.getnframes() / float(w.getframerate())
        except (wave.Error, EOFError) as e:
            report.fault(rel, name, "is not a WAV file (%s)" % e)
            continue
        if name == paths.MUSIC_CLIP and seconds < MIN_MUSIC_SECONDS:
            report.fault(rel, name, "music of %.2f s is too short to loop" % seconds)
        if name != paths.MUSIC_CLIP and not 0 < seconds <= MAX_EFFECT_SECONDS:
            report.fault(rel, name, "effect of %.2f s, effects last up to %.1f s" % (seconds, MAX_EFFECT_SECONDS))



# ---- Word of the day and sticker album ----

WOTD_MEMBERS = ["id", "letters", "lettersLength", "extra", "extraLength", "anagram", "anagramLength", "indices",
                "image", "s", "start"]
# The catalogues' rule for letters: no accents in French, Spanish and Italian but Ñ; German keeps Ä, Ö, Ü
# and writes ß as SS.
LETTERS = {lang: set(letters) for lang, letters in ALPHABET.items()}
MIN_WOTD_WORDS = 30
STICKERS_PER_GROUP = 3
STICKER_MEMBERS = ["name", "word", "icon", "sprite", "groupId", "indexInGroup"]
GROUP_MEMBERS = ["name", "id", "coins", "stickers"]


def check_wotd(report, where, data, lang, classic, chapter_of, images):
    """One language's list; the ids in list order (None when the file is unusable)."""
    if data is None:
        return None
    words = data.get("obj", {}).get("words") if isinstance(data, dict) and isinstance(data.get("obj"), dict) else None
    if not isinstance(words, list):
        report.fault(where, "file", "must be an object {obj: {words: [...]}}")
        return None
    if len(words) < MIN_WOTD_WORDS:
        report.fault(where, "file", "%d words, at least %d" % (len(words), MIN_WOTD_WORDS))
    ids = []
    for i, w in enumerate(words):
        rec = "word %d" % i
        if not _members(report, where, rec, w, WOTD_MEMBERS):
            continue
        wid = w["id"]
        rec = "word %s" % wid
        if not _is_int(wid) or wid <= 0:
            report.fault(where, rec, "id must be a whole number above 0")
            continue
        if ids and wid <= ids[-1]:
            report.fault(where, rec, "ids must ascend without repeats")
        ids.append(wid)
        picture = wid % 1000
        if picture not in classic or picture not in chapter_of:
            report.fault(where, rec, "id mod 1000 (%d) is no classic puzzle on the map" % picture)
        elif w["image"] != images.get(picture):
            report.fault(where, rec, "image %r is not puzzle %d's picture %r" % (w["image"], picture, images.get(picture)))
        letters, extra, anagram = w["letters"], w["extra"], w["anagram"]
        bad = sorted(set(letters + extra) - LETTERS[lang])
        if bad:
            report.fault(where, rec, "letters %s are outside the %s alphabet" % ("".join(bad), lang))
        for name, text in (("letters", letters), ("extra", extra), ("anagram", anagram)):
            if w[name + "Length"] != len(text):
                report.fault(where, rec, "%sLength is %s, %s has %d" % (name, w[name + "Length"], name, len(text)))
        if not letters:
            report.fault(where, rec, "has no letters")
        if len(anagram) > MAX_POOL:
            report.fault(where, rec, "pool of %d letters, at most %d" % (len(anagram), MAX_POOL))
        if sorted(anagram) != sorted(letters + extra):
            report.fault(where, rec, "anagram is not the letters and decoys shuffled")
        if any(not _is_int(x) or not 0 < x < len(letters) for x in w["indices"]):
            report.fault(where, rec, "indices must lie inside the letters")
    return ids


def check_album(report, where, data, lang, words_on_map, root):
    """One language's album; its (group id, coins, places) in order (None when the file is unusable)."""
    if data is None:
        return None
    groups = data.get("stickerCollection", {}).get("stickerGroups") if isinstance(data, dict) and isinstance(
        data.get("stickerCollection"), dict) else None
    if not isinstance(groups, list):
        report.fault(where, "file", "must be an object {stickerCollection: {stickerGroups: [...]}}")
        return None
    shape, seen_ids, seen_words = [], set(), set()
    for i, g in enumerate(groups):
        rec = "group %d" % i
        if not _members(report, where, rec, g, GROUP_MEMBERS):
            continue
        gid = g["id"]
        rec = "group %s" % gid
        if not _is_int(gid) or gid in seen_ids:
            report.fault(where, rec, "group ids must be unique whole numbers")
        seen_ids.add(gid)
        if not _is_int(g["coins"]) or g["coins"] <= 0:
            report.fault(where, rec, "coins must be a whole number above 0")
        stickers = g["stickers"] if isinstance(g["stickers"], list) else []
        if len(stickers) != STICKERS_PER_GROUP:
            report.fault(where, rec, "has %d stickers, a group has exactly %d" % (len(stickers), STICKERS_PER_GROUP))
        for place, st in enumerate(stickers):
            srec = "%s sticker %d" % (rec, place)
            if not _members(report, where, srec, st, STICKER_MEMBERS):
                continue
            if st["groupId"] != gid or st["indexInGroup"] != place:
                report.fault(where, srec, "groupId/indexInGroup must be its group's id and its place")
            word = st["word"]
            if word not in words_on_map:
                report.fault(where, srec, "word %r is no word of a puzzle on the map in the %s catalogue" % (word, lang))
            if word in seen_words:
                report.fault(where, srec, "word %r is used twice in the album" % word)
            seen_words.add(word)
            if not st["name"]:
                report.fault(where, srec, "has no name")
            rel = paths.sticker_picture(st["sprite"])
            if not os.path.exists(os.path.join(root, rel)):
                report.fault(rel, srec, "picture missing")
        shape.append((gid, g["coins"], len(stickers), g["name"]))
    return shape


def check_wotd_and_albums(report, root, classic_by_lang, chapter_of, images):
    ids_by_lang, shapes = {}, {}
    for lang in LANGUAGES:
        classic, catalogue_lang = classic_by_lang(lang)
        where = paths.resource(paths.WOTD, lang)
        ids_by_lang[lang] = check_wotd(report, where, _load(root, where, report), lang, classic, chapter_of, images)
        words_on_map = {w["letters"] for n, p in classic.items() if n in chapter_of for w in p["words"]}
        where = paths.resource(paths.STICKERS, lang)
        shapes[lang] = check_album(report, where, _load(root, where, report), catalogue_lang, words_on_map, root)
        strings = _load(root, paths.resource(paths.STRINGS, lang), report) or {}
        table = set(strings.get("ids", [])) if isinstance(strings, dict) else set()
        for gid, _, _, name in shapes[lang] or []:
            if name not in table:
                report.fault(paths.resource(paths.STRINGS, lang), "group %s" % gid, "no text for %r" % name)
    first = ids_by_lang["english"]
    for lang in LANGUAGES[1:]:
        if first is not None and ids_by_lang[lang] is not None and ids_by_lang[lang] != first:
            report.fault(paths.resource(paths.WOTD, lang), "file", "its ids are not the English list's ids")
        if shapes["english"] is not None and shapes[lang] is not None and \
                [s[:3] for s in shapes[lang]] != [s[:3] for s in shapes["english"]]:
            report.fault(paths.resource(paths.STICKERS, lang), "file",
                         "its group ids, coins and places are not the English album's")


def _present_languages(root):
    """The required languages and any other with a classic catalogue in the assets."""
    out = list(REQUIRED_LANGUAGES)
    for lang in LANGUAGES:
        if lang not in out and os.path.exists(os.path.join(root, paths.resource(paths.CLASSIC, lang))):
            out.append(lang)
    return [lang for lang in LANGUAGES if lang in out]


def check_language(report, root, lang, english):
    """A language beside English: its catalogues hold the same numbers as English's (split-word ones up
    to the classic range), each classic puzzle shows the same picture, and puzzle 8 fits its tutorial."""
    where = {k: paths.resource(v, lang) for k, v in (
        ("classic", paths.CLASSIC), ("bonus", paths.BONUS), ("split", paths.SHARDPLAY))}
    classic = check_catalogue(report, where["classic"], _load(root, where["classic"], report), False, lang)
    bonus = check_catalogue(report, where["bonus"], _load(root, where["bonus"], report), True, lang)
    split_data = _load(root, where["split"], report)
    split = check_shardplay(report, where["split"], split_data, lang)
    check_tutorial(report, where["classic"], classic, english["chapter_of"], english["bosses"], lang)
    for n in sorted(set(english["classic"]) - set(classic)):
        report.fault(where["classic"], "puzzle %d" % n, "is in the English catalogue but not in this one")
    for n in sorted(set(classic) - set(english["classic"])):
        report.fault(where["classic"], "puzzle %d" % n, "is not in the English catalogue")
    for n, p in sorted(classic.items()):
        if n in english["classic"] and p["image"] != english["classic"][n]["image"]:
            report.fault(where["classic"], "puzzle %d" % n, "pictures %r, the English puzzle %r"
                         % (p["image"], english["classic"][n]["image"]))
    for n in sorted(set(english["bonus"]) ^ set(bonus)):
        report.fault(where["bonus"], "bonus puzzle %d" % n,
                     "is missing here" if n in english["bonus"] else "is in no bonus table row")
    # Every classic picture has its split-word puzzle in every language; a number whose picture has no
    # words in the language plays the English puzzle.
    for n in sorted(set(english["classic"]) - set(split)):
        report.fault(where["split"], "puzzle %d" % n, "is missing; the classic pictures have split-word puzzles "
                     "in every language")
    for n in sorted(set(split) - set(english["split"])):
        report.fault(where["split"], "puzzle %d" % n, "is not in the English split-word set")
    return split


def check_sources(report, root):
    """The hand-written sources under tools/content/, when `root` has them."""
    content_dir = os.path.join(root, "tools", "content")
    if not os.path.isdir(content_dir):
        return
    from contentlib import pictures, sourcecheck
    for line in sourcecheck.check(content_dir, lambda e: pictures.glyph(e) is not None):
        report.faults.append(line)


def validate(root):
    report = Report()
    check_sources(report, root)
    lang = "english"
    languages = _present_languages(root)
    where = {k: paths.resource(v, lang) for k, v in (
        ("classic", paths.CLASSIC), ("bonus", paths.BONUS), ("split", paths.SHARDPLAY),
        ("map", paths.MAP), ("table", paths.BONUS_TABLE), ("economy", paths.ECONOMY))}
    classic = check_catalogue(report, where["classic"], _load(root, where["classic"], report), bonus=False)
    bonus = check_catalogue(report, where["bonus"], _load(root, where["bonus"], report), bonus=True)
    map_data = _load(root, where["map"], report)
    chapter_of, bosses = check_map(report, where["map"], map_data, classic, languages)
    if map_data is not None and isinstance(map_data.get("chapters"), list) and \
            len(map_data["chapters"]) < REQUIRED_CHAPTERS:
        report.fault(where["map"], "file", "%d chapters, the map has %d" % (len(map_data["chapters"]), REQUIRED_CHAPTERS))
    check_tutorial(report, where["classic"], classic, chapter_of, bosses)
    check_bonus_table(report, where["table"], _load(root, where["table"], report), bonus, classic, chapter_of)
    split = check_shardplay(report, where["split"], _load(root, where["split"], report))
    if REQUIRED_SH_NUMBERS.get(lang):
        for n in sorted(set(REQUIRED_SH_NUMBERS[lang]) - set(split)):
            report.fault(where["split"], "puzzle %d" % n, "is missing")
    check_economy(report, where["economy"], _load(root, where["economy"], report), classic, chapter_of, bosses)
    english = {"classic": classic, "bonus": bonus, "split": split, "chapter_of": chapter_of, "bosses": bosses}
    for other in languages[1:]:
        split += check_language(report, root, other, english)
    check_pictures(report, root, [n for n in classic if n in chapter_of] + split)
    images = {n: p["image"] for n, p in classic.items()}

    def classic_by_lang(language):
        # A language without a catalogue of its own plays the English one.
        rel = paths.resource(paths.CLASSIC, language)
        if language == lang or not os.path.exists(os.path.join(root, rel)):
            return classic, lang
        return check_catalogue(Report(), rel, _load(root, rel, Report()), False, language), language

    check_wotd_and_albums(report, root, classic_by_lang, chapter_of, images)
    check_sounds(report, root)
    moregames.validate(report, root)
    return report.faults


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--root", default=paths.REPO_DIR, help="folder holding assets/ (default: the repository)")
    args = ap.parse_args(argv)
    faults = validate(args.root)
    for f in faults:
        print(f)
    if faults:
        print("validate: %d faults" % len(faults))
        return 1
    print("validate: content is sound")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
