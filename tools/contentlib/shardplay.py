"""Split-word puzzles: each word cut into fragments, decoy fragments beside them, all on one grid.

Every fragment in a puzzle has its own letters, and each word can be joined from the grid's
fragments in exactly one way (its own), so no word can steal another word's pieces.
"""

import random

from .rules import ANSWER_PLACES, MAX_LETTERS, joins

GRID_SLOTS = 30
MAX_WORDS = 6  # the solved list shows nine rows; six words keep the grid roomy
MIN_WORDS = 4
DECOYS = 3


def _cuts(length):
    """Every way to cut a word into 2..4 fragments of 2..4 letters."""
    out = []

    def walk(left, parts):
        if left == 0:
            if 2 <= len(parts) <= ANSWER_PLACES:
                out.append(tuple(parts))
            return
        if len(parts) == ANSWER_PLACES:
            return
        for n in (2, 3, 4):
            if n <= left:
                walk(left - n, parts + [n])

    walk(length, [])
    return out


def _fits(words, fragments):
    return all(joins(w, fragments) == 1 for w in words)


def build_puzzle(number, image, theme_words, other_words, seed):
    """Split-word puzzle `number` from a theme's words; decoys come from `other_words` (the word lists
    of the language's other themes)."""
    rng = random.Random(seed)
    candidates = []
    for w in theme_words:
        letters = w.replace(" ", "")
        if 4 <= len(letters) <= MAX_LETTERS and letters not in candidates:
            candidates.append(letters)
    chosen = []  # (letters, [(fragment, offset)])
    for letters in candidates:
        if len(chosen) == MAX_WORDS:
            break
        if any(letters.startswith(c[0]) or c[0].startswith(letters) for c in chosen):
            continue
        cuts = _cuts(len(letters))
        rng.shuffle(cuts)
        for cut in cuts[:12]:
            pieces, at = [], 0
            for n in cut:
                pieces.append((letters[at:at + n], at))
                at += n
            existing = [f for c in chosen for f, _ in c[1]]
            frags = existing + [p for p, _ in pieces]
            if len(set(frags)) != len(frags):
                continue
            if _fits([c[0] for c in chosen] + [letters], frags):
                chosen.append((letters, pieces))
                break
    if len(chosen) < MIN_WORDS:
        raise ValueError("split-word puzzle %d: only %d words fit" % (number, len(chosen)))

    fragments = [f for c in chosen for f, _ in c[1]]
    words = [c[0] for c in chosen]
    decoys = []
    tries = 0
    while len(decoys) < DECOYS and tries < 500:
        tries += 1
        w = rng.choice(rng.choice(other_words)).replace(" ", "")
        n = rng.choice((2, 3, 3, 4))
        if len(w) < n:
            continue
        at = rng.randrange(0, len(w) - n + 1)
        d = w[at:at + n]
        if d in fragments or d in decoys or d in words:
            continue
        if _fits(words, fragments + decoys + [d]):
            decoys.append(d)
    if len(fragments) + len(decoys) > GRID_SLOTS:
        raise ValueError("split-word puzzle %d: too many fragments" % number)

    codes = [10 * wi + fi for wi, c in enumerate(chosen) for fi in range(len(c[1]))]
    codes += [100 + di for di in range(len(decoys))]
    rng.shuffle(codes)
    return {
        "image": image,
        "number": number,
        "words": [{"letters": letters, "bits": [{"letters": f, "offset": o} for f, o in pieces]}
                  for letters, pieces in chosen],
        "extraBits": [{"letters": d, "offset": 0} for d in decoys],
        "grid": codes,
    }


def build(plan, lang):
    """The split-word catalogue of `lang`."""
    by_number = plan.shardplay_themes(lang)
    pool = [t["words"][lang] for t in plan.all_themes if t["words"].get(lang)]
    puzzles = []
    for n in sorted(by_number):
        theme = by_number[n]
        others = [ws for ws in pool if ws is not theme["words"][lang]]
        puzzles.append(build_puzzle(n, theme["key"], theme["words"][lang], others, "%s:shardplay:%d" % (lang, n)))
    return {"puzzles": puzzles}
