"""The hand-written sources under tools/content/ and the plan of which theme pictures which number.

    settings.json        the tutorial puzzle, the catalogue languages, the split-word chapters
    themes/*.json        one theme a line: key, emoji, words by language
    bonus.json           the bonus puzzles: number, carrier, phrase and words by language
    mapwords.json        the classic chapters: layout and map words by language

A theme with words in every catalogue language can be a classic puzzle; one in English only pictures a
split-word puzzle beyond the classic range. Numbers 1 to 736 are the classic themes: the first file's
(themes/00_core.json) in order, then the other files' taken in turn by file name, so that a chapter
mixes their subjects. Numbers from 737 on are the rest: the English-only themes (again in turn by file),
then any classic themes left over.
"""

import glob
import json
import os

from . import paths
from .catalogue import TUTORIAL_WORDS

CLASSIC_RANGE = 736  # split-word numbers up to here are classic pictures, in every language
SH_LAST = 1168
SH_CHAPTERS = 73
PUZZLES_PER_CHAPTER = 16


class Plan:
    """What the generator makes: languages, chapters, themes by number, bonus puzzles."""

    def __init__(self, settings, theme_files, mapwords, bonus):
        self.settings = settings
        self.languages = list(settings["languages"])
        self.tutorial = settings.get("tutorialPuzzle", 8)
        # The map's chapters: mapwords.json's, or its first `chapters` while the themes run short.
        self.chapters = mapwords["chapters"][:settings.get("chapters", len(mapwords["chapters"]))]
        self.all_themes = [t for _, themes in theme_files for t in themes]
        keys = {}
        for name, themes in theme_files:
            for t in themes:
                if t["key"] in keys:
                    raise ValueError("theme %r is in %s and %s" % (t["key"], keys[t["key"]], name))
                keys[t["key"]] = name

        def full(t):
            return all(t["words"].get(lang) for lang in self.languages)

        first, others = (theme_files[0][1], theme_files[1:]) if theme_files else ([], [])
        sequence = [t for t in first if full(t)]
        sequence += _in_turn([[t for t in themes if full(t)] for _, themes in others])
        english_only = _in_turn([[t for t in themes if not full(t)] for _, themes in theme_files])
        self.classic_count = len(self.chapters) * PUZZLES_PER_CHAPTER
        # The bonus puzzles whose carrier is on the map.
        self.bonus = [b for b in bonus["bonus"] if b["carrier"] <= self.classic_count]
        if len(sequence) < self.classic_count:
            raise ValueError(
                "%d chapters need %d themes with words in %s; the sources have %d (%d short)"
                % (len(self.chapters), self.classic_count, ", ".join(self.languages), len(sequence),
                   self.classic_count - len(sequence)))
        # Number -> theme by the rule; numbers the sources don't reach stay open.
        self.by_number = {}
        for i, t in enumerate(sequence[:CLASSIC_RANGE]):
            self.by_number[i + 1] = t
        for i, t in enumerate(english_only + sequence[CLASSIC_RANGE:]):
            if CLASSIC_RANGE + 1 + i > SH_LAST:
                break
            self.by_number[CLASSIC_RANGE + 1 + i] = t

        if self.classic_count >= self.tutorial:
            theme = self.by_number[self.tutorial]
            for lang in self.languages:
                need = max(10, max(TUTORIAL_WORDS[lang]) + 1)
                if len(theme["words"][lang]) < need:
                    raise ValueError("the tutorial puzzle %d (%s) has %d %s words; its tutorial needs %d"
                                     % (self.tutorial, theme["key"], len(theme["words"][lang]), lang, need))

        wanted = settings.get("shardplayChapters", SH_CHAPTERS)
        self.shardplay_chapters = list(range(1, wanted + 1)) if isinstance(wanted, int) else list(wanted)
        self.shardplay_numbers = sorted(puzzle_number(c, i) for c in self.shardplay_chapters
                                        for i in range(PUZZLES_PER_CHAPTER))
        # While the sources are short of the whole map, a split-word number beyond them borrows a theme
        # that pictures no other number.
        used = {id(self.by_number[n]) for n in self.numbers() if n in self.by_number}
        spare = iter([t for t in sequence + english_only if id(t) not in used])
        for n in self.numbers():
            if n not in self.by_number:
                t = next(spare, None)
                if t is None:
                    raise ValueError("no theme is left for split-word puzzle %d" % n)
                self.by_number[n] = t

    def numbers(self):
        """Every number that has a picture: the classic puzzles and the split-word puzzles."""
        return sorted(set(range(1, self.classic_count + 1)) | set(self.shardplay_numbers))

    def classic_themes(self):
        return [self.by_number[n] for n in range(1, self.classic_count + 1)]

    def shardplay_themes(self, lang):
        """Number -> theme of the split-word puzzles in `lang`: all of them in English, the classic
        range in the others."""
        return {n: self.by_number[n] for n in self.shardplay_numbers
                if lang == "english" or (n <= CLASSIC_RANGE and self.by_number[n]["words"].get(lang))}

    def bonus_in(self, lang):
        return [b for b in self.bonus if lang in b["words"]]

    def map_words(self, lang):
        return [c["mapWords"].get(lang) for c in self.chapters]


def puzzle_number(chapter, index):
    # Chapters up to 46 interleave their puzzles; later chapters are consecutive blocks of 16.
    if chapter <= 46:
        return chapter + 46 * index
    return 16 * chapter + index - 15


def _in_turn(lists):
    """One from each list in turn, skipping lists that have run out."""
    out = []
    at = [0] * len(lists)
    while any(at[i] < len(lst) for i, lst in enumerate(lists)):
        for i, lst in enumerate(lists):
            if at[i] < len(lst):
                out.append(lst[at[i]])
                at[i] += 1
    return out


def _read(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def theme_files(content_dir=paths.CONTENT_DIR):
    """(file name, themes) of every themes/*.json, in file-name order."""
    out = []
    for path in sorted(glob.glob(os.path.join(content_dir, "themes", "*.json"))):
        out.append((os.path.basename(path), _read(path)["themes"]))
    return out


def load(content_dir=paths.CONTENT_DIR):
    return Plan(_read(os.path.join(content_dir, "settings.json")), theme_files(content_dir),
                _read(os.path.join(content_dir, "mapwords.json")), _read(os.path.join(content_dir, "bonus.json")))
