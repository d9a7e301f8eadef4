"""Classic and bonus puzzle records, the bonus table and the per-puzzle economy rows."""

import random

from . import crossword

PUZZLES_PER_CHAPTER = 16
MAX_POOL = 12  # the letter pool has twelve places
# Word indices the tutorial walks through, in step order, by the language of the catalogue. The
# tutorial puzzle's first five theme words are put at these places, so a theme lists the words it
# teaches first, in teaching order.
TUTORIAL_WORDS = {
    "english": [5, 4, 9, 7, 1],
    "german": [7, 2, 5, 11, 10],
    "french": [4, 3, 5, 7, 1],
    "spanish": [0, 8, 7, 4, 3],
    "italian": [5, 9, 2, 7, 6],
}
MIN_WORDS = 6
# Seeded layouts tried for a puzzle's whole word list. English keeps the search its puzzles were
# always made with; the other languages' longer words make each try dearer, and 16 tries find grids
# within a fraction of a percent as compact in well under half the time.
LAYOUT_ATTEMPTS = {"english": 40}
OTHER_LAYOUT_ATTEMPTS = 16


def tutorial_min_words(lang):
    return max(10, max(TUTORIAL_WORDS[lang]) + 1)


# Decoys are drawn from each language's common letters so that they look plausible beside the answer.
DECOY_LETTERS = {
    "english": "ETAOINSHRDLCUMWFGYPBVK",
    "german": "ENISRATDHULGMOBWFKZÜÄÖ",
    "french": "EASINTRLUODCPMVGFBHQXJ",
    "spanish": "EAOSRNIDLCTUMPBGVYQHFÑ",
    "italian": "EAIONLRTSCDPUMVGZFBH",
}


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


def _decoys(letters, rng, chapter, lang):
    room = MAX_POOL - len(letters)
    want = rng.choice((2, 3, 3, 4)) if chapter > 1 else rng.choice((2, 2, 3))
    count = max(1, min(room, want))
    choices = [c for c in DECOY_LETTERS[lang] if c not in letters]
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


def tutorial_fault(words, start_cells, lang):
    """Why a puzzle can't host the tutorial, or None. `words` are lists of cells by word index."""
    need = max(TUTORIAL_WORDS[lang]) + 1
    if len(words) < need:
        return "has %d words, the tutorial needs %d" % (len(words), need)
    covered = set(start_cells)
    for step, index in enumerate(TUTORIAL_WORDS[lang]):
        if all(cell in covered for cell in words[index]):
            return "tutorial word %d (step %d) is filled before its step" % (index, 2 * step + 1)
        covered.update(words[index])
    return None


def _teaching_order(placements, taught, table):
    """The placements reordered so that the taught words (in teaching order) sit at the table's word
    indices and the others keep their reading order around them."""
    by_letters = {p.letters: p for p in placements}
    if any(w not in by_letters for w in taught):
        return None
    lesson = [by_letters[w] for w in taught]
    rest = iter(p for p in placements if p not in lesson)
    out = [None] * len(placements)
    for p, index in zip(lesson, table):
        out[index] = p
    return [p if p is not None else next(rest) for p in out]


def build_puzzle(number, image, theme_words, seed, chapter, lang="english", minimum=MIN_WORDS, tutorial=False):
    answers = [answer(w) for w in theme_words]
    split = {letters: indices for letters, indices in answers}
    for salt in range(50):
        rng = random.Random("%s:%d" % (seed, salt))
        letters = [a[0] for a in answers]
        attempts = LAYOUT_ATTEMPTS.get(lang, OTHER_LAYOUT_ATTEMPTS)
        try:
            placements = crossword.layout_most(letters, "%s:%d" % (seed, salt), minimum, attempts)
        except ValueError:
            if not tutorial:
                raise
            # The tutorial needs every one of its words: a side longer by one lets them all in.
            placements = crossword.layout_most(letters, "%s:%d" % (seed, salt), minimum, attempts, max_size=11)
        if tutorial:
            placements = _teaching_order(placements, [a[0] for a in answers[:5]], TUTORIAL_WORDS[lang])
            if placements is None:
                continue
        through = {}
        for p in placements:
            for cell in p.cells():
                through[cell] = through.get(cell, 0) + 1
        crossings = sorted(c for c, n in through.items() if n > 1)
        shown = sorted(rng.sample(crossings, min(len(crossings), 2 if chapter <= 1 else rng.choice((1, 2)))))
        if tutorial and tutorial_fault([p.cells() for p in placements], shown, lang):
            continue
        break
    else:
        raise ValueError("puzzle %d: no layout fits the tutorial" % number)

    rows = [c[0] for c in through]
    cols = [c[1] for c in through]
    words = []
    for index, p in enumerate(placements):
        extra = _decoys(p.letters, rng, chapter, lang)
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


def classic_task(plan, lang, number):
    """The arguments of build_puzzle for classic puzzle `number` in `lang` (theme n is puzzle n)."""
    theme = plan.by_number[number]
    chapter = (number - 1) // PUZZLES_PER_CHAPTER + 1
    is_tutorial = number == plan.tutorial
    return dict(number=number, image=theme["key"], theme_words=theme["words"][lang],
                seed="%s:classic:%d" % (lang, number), chapter=chapter, lang=lang,
                minimum=tutorial_min_words(lang) if is_tutorial else MIN_WORDS, tutorial=is_tutorial)


def bonus_task(bonus, lang):
    return dict(number=bonus["number"], image=bonus["phrase"][lang], theme_words=bonus["words"][lang],
                seed="%s:bonus:%d" % (lang, bonus["number"]), chapter=2, lang=lang)


def build_bonus_table(plan):
    """The table "all": which classic puzzle carries which bonus puzzle, in slot order."""
    rows = []
    for b in plan.bonus:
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


def build_economy(plan):
    config = dict(ECONOMY_TUNABLES)
    count = plan.classic_count
    config["puzzles"] = [economy_row(n) for n in range(1, count + 1)]
    return config
