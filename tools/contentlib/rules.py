"""Rules of the content that the generator obeys and the validator checks."""

import unicodedata

ANSWER_PLACES = 4  # fragments in a split-word answer row
# Letters in a word: the twelve-place letter pool keeps room for a decoy beside the longest.
MIN_LETTERS = 3
MAX_LETTERS = 11

# The letters each language's crosswords use: no accents in French, Spanish and Italian but Ñ; German
# keeps Ä, Ö and Ü and writes ß as SS.
ALPHABET = {
    "english": "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "german": "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ",
    "french": "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "spanish": "ABCDEFGHIJKLMNOPQRSTUVWXYZÑ",
    "italian": "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
}


def crossword_letters(text, lang):
    """A word as the language's crosswords write it: 'Pieuvre' PIEUVRE, 'Straße' STRASSE, 'Ñu' ÑU,
    'Café' CAFE; letters outside the alphabet (blanks, hyphens) are left out."""
    out = []
    for ch in text.upper().replace("ß", "SS").replace("ẞ", "SS"):
        if ch in ALPHABET[lang]:
            out.append(ch)
            continue
        base = unicodedata.normalize("NFD", ch)[0]
        if base in ALPHABET[lang]:
            out.append(base)
    return "".join(out)


def joins(word, fragments, limit=ANSWER_PLACES):
    """How many ways the word can be joined from the fragments, each used at most once and at
    most `limit` of them; a split word must have exactly one way, its own."""
    def count(at, used, depth):
        if at == len(word):
            return 1
        if depth == limit:
            return 0
        return sum(count(at + len(f), used | {i}, depth + 1)
                   for i, f in enumerate(fragments) if i not in used and f and word.startswith(f, at))

    return count(0, frozenset(), 0)
