#!/usr/bin/python3
"""The validator must catch each kind of broken content and name the file and record."""

import json
import multiprocessing
import os
import shutil
import sys
import tempfile
import unittest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "tools"))

import validate  # noqa: E402

RES = os.path.join("assets", "Resources")
CLASSIC = os.path.join(RES, "PuzzlesAsset", "english.json")
MAP = os.path.join(RES, "MapAsset", "english.json")
TABLE = os.path.join(RES, "BonusPuzzleInfoCollectionAsset", "all.json")
SPLIT = os.path.join(RES, "SHPuzzlesAsset", "Shardplay", "english.json")
WOTD_DE = os.path.join(RES, "WOTDAsset", "german.json")
WOTD_FR = os.path.join(RES, "WOTDAsset", "french.json")
ALBUM_EN = os.path.join(RES, "StickerCollectionAsset", "english.json")
ALBUM_IT = os.path.join(RES, "StickerCollectionAsset", "italian.json")
CORE = os.path.join("tools", "content", "themes", "00_core.json")
MAP_WORDS = os.path.join("tools", "content", "mapwords.json")


def _rewrite(path, text):
    # Each case's folder links to the pristine files: a changed file is a new file, never written through.
    os.remove(path)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def edit(rel, change):
    def run(root):
        path = os.path.join(root, rel)
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        change(data)
        _rewrite(path, json.dumps(data))
    return run


def puzzle(data, number):
    return next(p for p in data["puzzles"] if p["number"] == number)


def chapter(data, number):
    return next(c for c in data["chapters"] if c["number"] == number)


def oversized_pool(d):
    w = puzzle(d, 1)["words"][0]
    w["extra"] += "QQQQQQQQQQQQ"
    w["anagram"] += "QQQQQQQQQQQQ"
    w["extraLength"] = len(w["extra"])
    w["anagramLength"] = len(w["anagram"])


def pool_not_shuffle(d):
    w = puzzle(d, 1)["words"][0]
    w["anagram"] = "Z" + w["anagram"][1:]


def crossing_disagrees(d):
    p = puzzle(d, 2)
    seen = {}
    for w in p["words"]:
        for i in range(len(w["letters"])):
            cell = (w["row"] + i * w["orientation"], w["col"] + i * (1 - w["orientation"]))
            if cell in seen:
                # Rewrite this word's letter at the crossing, keeping its pool a true shuffle.
                old = w["letters"][i]
                new = "Q" if old != "Q" else "X"
                w["letters"] = w["letters"][:i] + new + w["letters"][i + 1:]
                w["anagram"] = w["anagram"].replace(old, new, 1)
                w["start"] = ""
                return
            seen[cell] = w


def width_wrong(d):
    puzzle(d, 3)["width"] += 1


def duplicate_button(d):
    c = chapter(d, 1)
    c["data"][c["data"].index(3)] = 2


def puzzle_in_two_chapters(d):
    chapter(d, 2)["puzzles"][0] = 1


def map_word_misspelt(d):
    loc = chapter(d, 1)["localisations"][0]
    loc["words"][0]["letters"] = "ZZZZZ"


def badge_out_of_line(d):
    cells = chapter(d, 1)["data"]
    i = cells.index(-1)
    cells[i], cells[i + 1] = cells[i + 1], cells[i]


def letter_outside_the_language(d):
    w = puzzle(d, 1)["words"][0]
    old = w["letters"][-1]
    w["letters"] = w["letters"][:-1] + "Ä"
    w["anagram"] = w["anagram"].replace(old, "Ä", 1)


def tutorial_puzzle_cut_short(d):
    p = puzzle(d, 8)
    p["words"] = p["words"][:6]
    p["numWords"] = 6


def button_letter_outside_the_language(d):
    loc = chapter(d, 1)["localisations"][0]
    at = next(i for i, c in enumerate(loc["chars"]) if c)
    loc["chars"][at] = ord("Ñ")


def split_grid_over_thirty(d):
    p = d["puzzles"][0]
    for k in range(31 - len(p["grid"])):
        p["extraBits"].append({"letters": "QX%d" % k, "offset": 0})
        p["grid"].append(100 + len(p["extraBits"]) - 1)


def theme_word_outside_the_language(d):
    d["themes"][2]["words"]["english"][0] = "ÑAM"


def theme_word_too_long(d):
    d["themes"][0]["words"]["french"][2] = "COQUILLAGESS"  # twelve letters


def map_word_outside_the_language(d):
    d["chapters"][1]["mapWords"]["english"][0] = "SÜN"


def unknown_bonus(d):
    d["collection"]["list"][0]["bonusPuzzleNumber"] = 5999


def grid_code_nowhere(d):
    d["puzzles"][0]["grid"].append(57)


def decoy_joins_a_word(d):
    p = d["puzzles"][0]
    p["extraBits"].append({"letters": p["words"][0]["letters"], "offset": 0})
    p["grid"].append(100 + len(p["extraBits"]) - 1)


def tutorial_word_without_decoys(d):
    w = puzzle(d, 8)["words"][9]
    w["anagram"] = "".join(sorted(w["letters"]))
    w["extra"], w["extraLength"], w["anagramLength"] = "", 0, len(w["letters"])


def wotd_id_not_shared(d):
    d["obj"]["words"][3]["id"] += 500


def wotd_accent(d):
    w = d["obj"]["words"][0]
    w["letters"] = "É" + w["letters"][1:]


def sticker_word_off_the_catalogue(d):
    d["stickerCollection"]["stickerGroups"][0]["stickers"][1]["word"] = "XYZZY"


def group_of_two(d):
    d["stickerCollection"]["stickerGroups"][2]["stickers"].pop()


def remove(rel):
    def run(root):
        os.remove(os.path.join(root, rel))
    return run


def copy(src, dst):
    def run(root):
        os.remove(os.path.join(root, dst))
        shutil.copyfile(os.path.join(root, src), os.path.join(root, dst))
    return run


def corrupt(rel):
    def run(root):
        _rewrite(os.path.join(root, rel), "{ not json")
    return run


CASES = [
    ("pool over twelve", edit(CLASSIC, oversized_pool), CLASSIC, "puzzle 1 word 0", "letter pool of"),
    ("pool not a shuffle", edit(CLASSIC, pool_not_shuffle), CLASSIC, "puzzle 1 word 0", "is not a shuffle"),
    ("crossing letters disagree", edit(CLASSIC, crossing_disagrees), CLASSIC, "puzzle 2", "crosses at"),
    ("width not the column span", edit(CLASSIC, width_wrong), CLASSIC, "puzzle 3", "width"),
    ("two buttons for one puzzle", edit(MAP, duplicate_button), MAP, "chapter 1", "puzzle 2 has 2 buttons"),
    ("puzzle in two chapters", edit(MAP, puzzle_in_two_chapters), MAP, "chapter", "also in chapter"),
    ("map word misspelt", edit(MAP, map_word_misspelt), MAP, "chapter 1 [english] map word 0", "can't be spelt"),
    ("button letter outside the language", edit(MAP, button_letter_outside_the_language), MAP,
     "chapter 1 [english]", "outside the english alphabet"),
    ("letter outside the language", edit(CLASSIC, letter_outside_the_language), CLASSIC, "puzzle 1 word 0",
     "outside the english alphabet"),
    ("tutorial index past the words", edit(CLASSIC, tutorial_puzzle_cut_short), CLASSIC, "puzzle 8",
     "tutorial word index 9 (step 5) is past the puzzle's 6 words"),
    ("theme word outside the language", edit(CORE, theme_word_outside_the_language), CORE,
     "theme 3 (breakfast) [english]", "outside the english alphabet"),
    ("theme word over eleven letters", edit(CORE, theme_word_too_long), CORE, "theme 1 (beach) [french]",
     "'COQUILLAGESS' must have 3 to 11 letters"),
    ("map word outside the button letters", edit(MAP_WORDS, map_word_outside_the_language), MAP_WORDS,
     "chapter 2 [english]", "can't be spelt with the english button letters"),
    ("split-word grid over 30 slots", edit(SPLIT, split_grid_over_thirty), SPLIT, "puzzle 1", "grid of 31 codes"),
    ("badges out of line", edit(MAP, badge_out_of_line), MAP, "file", "bars between them"),
    ("bonus row without a puzzle", edit(TABLE, unknown_bonus), TABLE, "row 0", "not in the bonus catalogue"),
    ("grid code without a fragment", edit(SPLIT, grid_code_nowhere), SPLIT, "puzzle 1", "points at no fragment"),
    ("word joined two ways", edit(SPLIT, decoy_joins_a_word), SPLIT, "puzzle 1 word 0", "in 2 ways"),
    ("tutorial bin word without decoys", edit(CLASSIC, tutorial_word_without_decoys), CLASSIC, "puzzle 8",
     "needs decoys"),
    ("missing picture", remove(os.path.join("assets", "StreamingAssets", "PuzzleImages", "005.jpg")),
     "005.jpg", "picture 5", "missing"),
    ("missing clip", remove(os.path.join("assets", "Audio", "HintBin.wav")), "HintBin.wav", "HintBin", "missing"),
    ("two clips the same", copy(os.path.join("assets", "Audio", "ButtonBack.wav"),
                                os.path.join("assets", "Audio", "ButtonForward.wav")),
     "ButtonForward.wav", "ButtonForward", "same sound as ButtonBack"),
    ("catalogue not JSON", corrupt(CLASSIC), CLASSIC, "file", "not valid JSON"),
    ("word-of-the-day id not shared", edit(WOTD_DE, wotd_id_not_shared), WOTD_DE, "file", "not the English list's ids"),
    ("accent in a French word", edit(WOTD_FR, wotd_accent), WOTD_FR, "word 1001", "outside the french alphabet"),
    ("sticker word outside the catalogue", edit(ALBUM_EN, sticker_word_off_the_catalogue), ALBUM_EN,
     "group 1 sticker 1", "no word of a puzzle on the map"),
    ("group of two", edit(ALBUM_IT, group_of_two), ALBUM_IT, "group 3", "exactly 3"),
]


def _faults_of_case(args):
    """The validator's faults on a copy of `pristine` (linked, file by file) with case `index` broken."""
    pristine, index = args
    root = tempfile.mkdtemp(prefix="pictogrid-validate-case-")
    try:
        for part in ("assets", "tools"):
            shutil.copytree(os.path.join(pristine, part), os.path.join(root, part), copy_function=os.link)
        CASES[index][1](root)
        return validate.validate(root)
    finally:
        shutil.rmtree(root, ignore_errors=True)


class ValidatorFindsFaults(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="pictogrid-validate-")
        shutil.copytree(os.path.join(REPO, "assets"), os.path.join(self.root, "assets"))
        shutil.copytree(os.path.join(REPO, "tools", "content"), os.path.join(self.root, "tools", "content"))

    def tearDown(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def test_committed_content_is_sound(self):
        self.assertEqual(validate.validate(self.root), [])

    def test_each_fault_is_reported_by_file_and_record(self):
        # Each case on its own copy, four at a time: the whole map takes a while to check.
        with multiprocessing.get_context("fork").Pool(min(4, os.cpu_count() or 1)) as pool:
            results = pool.map(_faults_of_case, [(self.root, i) for i in range(len(CASES))])
        for (name, _, where, record, words), faults in zip(CASES, results):
            with self.subTest(name):
                hits = [f for f in faults if where in f and record in f and words in f]
                self.assertTrue(hits, "expected a fault in %s / %s about '%s', got:\n%s"
                                % (where, record, words, "\n".join(faults)))

    def test_a_fault_fails_the_run(self):
        remove(os.path.join("assets", "Audio", "ButtonBack.wav"))(self.root)
        self.assertEqual(validate.main(["--root", self.root]), 1)


if __name__ == "__main__":
    unittest.main()
