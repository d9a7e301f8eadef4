"""The word-of-the-day lists: one per language from tools/content/wotd.json.

Entry i of the source is word i of every list, so the five lists share their ids and a language change
keeps the day's picture. An id is 1000 * (i + 1) + the picture's classic puzzle number.
"""

import random

from . import catalogue

LANGUAGES = ["english", "german", "french", "spanish", "italian"]
MAX_POOL = 12
_DECOY_LETTERS = "ETAOINSHRDLCUMWFGYPBVK"


def word_id(position, picture):
    return 1000 * (position + 1) + picture


def _word(source_word, wid, lang):
    letters, indices = catalogue.answer(source_word)
    rng = random.Random("wotd:%s:%d" % (lang, wid))
    room = MAX_POOL - len(letters)
    count = max(0, min(room, rng.choice((2, 3, 3, 4))))
    choices = [c for c in _DECOY_LETTERS if c not in letters]
    extra = "".join(rng.sample(choices, count))
    chars = list(letters + extra)
    anagram = "".join(chars)
    for _ in range(50):
        rng.shuffle(chars)
        anagram = "".join(chars)
        if letters not in anagram:
            break
    return {
        "id": wid,
        "letters": letters,
        "lettersLength": len(letters),
        "extra": extra,
        "extraLength": len(extra),
        "anagram": anagram,
        "anagramLength": len(anagram),
        "indices": indices,
        "image": "",
        "s": "",
        "start": "",
    }


def build(source, lang, image_names):
    """The list of `lang`; `image_names` maps a classic number to its picture name."""
    words = []
    for i, entry in enumerate(source["words"]):
        wid = word_id(i, entry["picture"])
        w = _word(entry["words"][lang], wid, lang)
        w["image"] = image_names[entry["picture"]]
        words.append(w)
    return {"obj": {"words": words}}
