"""Classic and bonus puzzle records, the bonus table and the per-puzzle economy rows."""

import random

from . import crossword

PUZZLES_PER_CHAPTER = 16
MAX_POOL = 12  # the letter pool has twelve places
# Word indices the tutorial walks through, in step order.
TUTORIAL_WORDS = [5, 4, 9, 7, 1]
TUTORIAL_MIN_WORDS = 10
MIN_WORDS = 6

# Decoys are drawn from common letters so that they look plausible beside the answer.
_DECOY_LETTERS = "ETAOINSHRDLCUMWFGYPBVK"


def answer(word):
    """'ICE CREAM' -> ('ICECREAM', [3]): the letters and where each further word begins."""
    parts = word.split()
    letters = "".join(parts)
    indices = []
    at = 0
    for p in parts[:-1]:
        at += len(p)
        indices.append(at)
    return letters, indices


def chapter_puzzles(chapter):
    first = (chapter - 1) * PUZZLES_PER_CHAPTER + 1
    return list(range(first, first + PUZZLES_PER_CHAPTER))


def boss_of(chapter):
    return chapter * PUZZLES_PER_CHAPTER


def _decoys(letters, rng, chapter):
    room = MAX_POOL - len(letters)
    want = rng.choice((2, 3, 3, 4)) if chapter > 1 else rng.choice((2, 2, 3))
    count = max(1, min(room, want))
    choices = [c for c in _DECOY_LETTERS if c not in letters]
    return "".join(rng.sample(choices, count))


def _anagram(letters, extra, rng):
    chars = list(letters + extra)
    for _ in range(50):
        rng.shuffle(chars)
        text = "".join(chars)
        # Never hand the answer over in reading order.
        if letters not in text:
            return text
    return text


def tutorial_fault(words, start_cells):
    """Why a puzzle can't host the tutorial, or None. `words` are lists of cells by word index."""
    if len(words) < TUTORIAL_MIN_WORDS:
        return "has %d words, the tutorial needs %d" % (len(words), TUTORIAL_MIN_WORDS)
    covered = set(start_cells)
    for step, index in enumerate(TUTORIAL_WORDS):
        if all(cell in covered for cell in words[index]):
            return "tutorial word %d (step %d) is filled before its step" % (index, 2 * step + 1)
        covered.update(words[index])
    return None


def build_puzzle(number, image, theme_words, seed, chapter, minimum=MIN_WORDS, tutorial=False):
    answers = [answer(w) for w in theme_words]
    split = {letters: indices for letters, indices in answers}
    for salt in range(50):
        rng = random.Random("%s:%d" % (seed, salt))
        placements = crossword.layout_most([a[0] for a in answers], "%s:%d" % (seed, salt), minimum)
        through = {}
        for p in placements:
            for cell in p.cells():
                through[cell] = through.get(cell, 0) + 1
        crossings = sorted(c for c, n in through.items() if n > 1)
        shown = sorted(rng.sample(crossings, min(len(crossings), 2 if chapter <= 1 else rng.choice((1, 2)))))
        if tutorial and tutorial_fault([p.cells() for p in placements], shown):
            continue
        break
    else:
        raise ValueError("puzzle %d: no layout fits the tutorial" % number)

    rows = [c[0] for c in through]
    cols = [c[1] for c in through]
    words = []
    for index, p in enumerate(placements):
        extra = _decoys(p.letters, rng, chapter)
        cells = p.cells()
        start = ""
        if any(c in shown for c in cells):
            start = "".join(ch.upper() if c in shown else ch.lower() for ch, c in zip(p.letters, cells))
        anagram = _anagram(p.letters, extra, rng)
        words.append({
            "letters": p.letters,
            "extra": extra,
            "anagram": anagram,
            "start": start,
            "lettersLength": len(p.letters),
            "extraLength": len(extra),
            "anagramLength": len(anagram),
            "row": p.row,
            "col": p.col,
            "orientation": p.orientation,
            "index": index,
            "indices": list(split[p.letters]),
        })
    return {
        "image": image,
        "number": number,
        "width": max(cols) - min(cols) + 1,
        "height": max(rows) - min(rows) + 1,
        "minRow": min(rows),
        "maxRow": max(rows),
        "minCol": min(cols),
        "maxCol": max(cols),
        "numWords": len(words),
        "words": words,
    }


def build_classic(content):
    """The classic catalogue: theme n is puzzle n, sixteen puzzles to a chapter."""
    chapters = len(content["chapters"])
    themes = content["themes"][: chapters * PUZZLES_PER_CHAPTER]
    if len(themes) < chapters * PUZZLES_PER_CHAPTER:
        raise ValueError("%d chapters need %d themes" % (chapters, chapters * PUZZLES_PER_CHAPTER))
    tutorial = content.get("tutorialPuzzle", 8)
    puzzles = []
    for i, theme in enumerate(themes):
        number = i + 1
        chapter = (number - 1) // PUZZLES_PER_CHAPTER + 1
        is_tutorial = number == tutorial
        puzzles.append(build_puzzle(
            number, theme["key"], theme["words"], "%s:classic:%d" % (content["language"], number), chapter,
            minimum=TUTORIAL_MIN_WORDS if is_tutorial else MIN_WORDS, tutorial=is_tutorial))
    return {"puzzles": puzzles}


def build_bonus(content):
    puzzles = []
    for b in content["bonus"]:
        puzzles.append(build_puzzle(
            b["number"], b["phrase"], b["words"], "%s:bonus:%d" % (content["language"], b["number"]), 2))
    return {"puzzles": puzzles}


def build_bonus_table(content):
    """The table "all": which classic puzzle carries which bonus puzzle, in slot order."""
    rows = []
    for b in content["bonus"]:
        rows.append({
            "s": "%d in %d" % (b["number"], b["carrier"]),
            "bonusPuzzleNumber": b["number"],
            "puzzleNumber": b["carrier"],
        })
    return {"collection": {"list": rows}}


# Tunables of the economy beside the per-puzzle rows; the game's own defaults.
ECONOMY_TUNABLES = [
    ("bin", 50), ("add", 50), ("wordCoinReward", 2), ("videoCoinReward", 50), ("videoTokenReward", 5),
    ("videoExtraCoinReward", 100), ("videoExtraTokenReward", 10), ("videoExtraRewardChance", 0.25),
    ("notEnoughVideoFrequency", 3), ("shareTokenReward", 10), ("shareCoinReward", 100),
    ("comeBackCoinReward", 250), ("mapWordReward", 50),
]
FREE_PUZZLES = 4  # the first puzzles of chapter 1 cost nothing, so a new player can just play


def economy_row(number):
    chapter = (number - 1) // PUZZLES_PER_CHAPTER + 1
    i = (number - 1) % PUZZLES_PER_CHAPTER
    if number == boss_of(chapter):
        # The boss opens by finishing the chapter; its price is never asked for.
        return {"number": number, "tokenCost": chapter + 3, "tokenReward": 3 + chapter,
                "coinReward": 50 + 10 * chapter}
    cost = 0 if chapter == 1 and i < FREE_PUZZLES else chapter + i % 3
    return {"number": number, "tokenCost": cost, "tokenReward": 1 + i % 2 + chapter // 2,
            "coinReward": 10 + 5 * (i % 3) + 5 * (chapter - 1)}


def build_economy(content):
    config = dict(ECONOMY_TUNABLES)
    count = len(content["chapters"]) * PUZZLES_PER_CHAPTER
    config["puzzles"] = [economy_row(n) for n in range(1, count + 1)]
    return config
