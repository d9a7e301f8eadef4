"""The classic chapter map: each chapter's grid of puzzle buttons and, per language, its letters.

A layout is drawn with one character per map square, five squares to a row (the map's column count):
'P' a puzzle button (filled with the chapter's standard puzzles in reading order), 'B' the boss,
'*' the chapter-number badge, '#' a blank tile, '.' an empty space. Each run of 'P' in a row spells
one map word, so the layout's runs must match the chapter's map words letter for letter (every
language has words of its own on the same layout, so a map word covers the same puzzles in all). The badge
sits in the middle column of every layout: the progress bars run straight up and down from it to the
neighbouring chapters' badges.
"""

from . import catalogue

COLUMNS = 5
BLANK, CHAPTER_NUMBER, EMPTY_SPACE = -2, -1, 0

LAYOUTS = {
    "rows5": ["PPPPP", "PPPPP", "PPPPP", "#.*B#"],
    "steps": [".PPP.", "PPPPP", "PPPP.", ".PPP.", "#.*B#"],
    "zigzag": ["PPPP.", "..PPP", "PPPP.", ".PPPP", "#B*.#"],
}


def _runs(rows):
    """Index lists (into the flattened grid) of every run of 'P' squares, in reading order."""
    runs = []
    for r, row in enumerate(rows):
        current = []
        for c, ch in enumerate(row):
            if ch == "P":
                current.append(r * COLUMNS + c)
            elif current:
                runs.append(current)
                current = []
        if current:
            runs.append(current)
    return runs


def build_chapter(chapter_info, languages):
    number = chapter_info["number"]
    rows = LAYOUTS[chapter_info["layout"]]
    if any(len(r) != COLUMNS for r in rows):
        raise ValueError("chapter %d: layout rows must be %d squares wide" % (number, COLUMNS))
    puzzles = catalogue.chapter_puzzles(number)
    boss = catalogue.boss_of(number)
    standard = iter(p for p in puzzles if p != boss)
    data = []
    for ch in "".join(rows):
        if ch == "P":
            data.append(next(standard))
        elif ch == "B":
            data.append(boss)
        elif ch == "*":
            data.append(CHAPTER_NUMBER)
        elif ch == "#":
            data.append(BLANK)
        else:
            data.append(EMPTY_SPACE)
    runs = _runs(rows)
    localisations = []
    for lang, map_words in languages:
        if [len(r) for r in runs] != [len(w) for w in map_words]:
            raise ValueError("chapter %d: the %s map words %s don't fit the layout's runs %s"
                             % (number, lang, map_words, [len(r) for r in runs]))
        chars = [0] * len(data)
        words = []
        for index, (word, run) in enumerate(zip(map_words, runs)):
            for square, letter in zip(run, word):
                chars[square] = ord(letter)
            words.append({"letters": word, "index": index, "puzzles": [data[s] for s in run]})
        localisations.append({"key": lang, "chars": chars, "words": words})
    return {
        "s": "Chapter %d" % number,
        "number": number,
        "numRows": len(rows),
        "data": data,
        "bossPuzzle": boss,
        "puzzles": puzzles,
        "localisations": localisations,
    }


def build_map(plan):
    # The map lists the newest chapter first, so it sits at the top and chapter 1 at the bottom.
    chapters = sorted(plan.chapters, key=lambda c: -c["number"])
    out = []
    for c in chapters:
        languages = [(lang, c["mapWords"][lang]) for lang in plan.languages]
        out.append(build_chapter(c, languages))
    return {"chapters": out}
