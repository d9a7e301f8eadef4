"""The sticker albums: one per language from tools/content/stickers.json, and the sticker pictures.

Groups keep their ids, places and coins in every language; names are string ids ("sticker_group_" +
the group's key) whose texts live in the string tables, sticker names are written per language.
"""

import io

from PIL import Image

from . import cldr, pictures, rules

PICTURE_SIZE = 192


def sprite_name(word):
    return "sticker_" + word.lower()


def group_name_id(key):
    return "sticker_group_" + key


def word_in(sticker, lang, words_on_map=(), taken=()):
    """The catalogue word that earns the sticker in `lang`: its own `words` entry; in English its
    `word`; otherwise the first of its name and its emoji's names in the language (Unicode's CLDR),
    written as the language's crosswords write them, that a puzzle on the map has and no other sticker
    took (the name when none has)."""
    own = sticker.get("words", {}).get(lang)
    if own:
        return own
    if lang == "english":
        return sticker["word"]
    named = rules.crossword_letters(sticker["names"][lang], lang)
    for name in [sticker["names"][lang]] + cldr.names(sticker["emoji"], lang):
        word = rules.crossword_letters(name, lang)
        if word in words_on_map and word not in taken:
            return word
    return named


def build(source, lang, catalogue_lang=None, words_on_map=()):
    """The album of `lang`, whose words are those of the classic catalogue played in it (`catalogue_lang`,
    English for a language without a catalogue of its own; `words_on_map` its words)."""
    catalogue_lang = catalogue_lang or lang
    taken = set()
    groups = []
    for g in source["groups"]:
        stickers = []
        for place, s in enumerate(g["stickers"]):
            word = word_in(s, catalogue_lang, words_on_map, taken)
            taken.add(word)
            stickers.append({
                "name": s["names"][lang],
                "word": word,
                "icon": s["emoji"],
                "sprite": sprite_name(s["word"]),
                "groupId": g["id"],
                "indexInGroup": place,
            })
        groups.append({"name": group_name_id(g["key"]), "id": g["id"], "coins": g["coins"], "stickers": stickers})
    return {"stickerCollection": {"stickerGroups": groups}}


def render(emoji):
    """The emoji on a transparent square, PNG bytes (the same bytes on every run)."""
    g = pictures.glyph(emoji)
    if g is None:
        raise ValueError("the emoji font has no picture for %r" % emoji)
    inner = PICTURE_SIZE - 16
    scale = inner / float(max(g.size))
    g = g.resize((max(1, round(g.size[0] * scale)), max(1, round(g.size[1] * scale))), Image.LANCZOS)
    canvas = Image.new("RGBA", (PICTURE_SIZE, PICTURE_SIZE), (0, 0, 0, 0))
    canvas.alpha_composite(g, ((PICTURE_SIZE - g.size[0]) // 2, (PICTURE_SIZE - g.size[1]) // 2))
    out = io.BytesIO()
    canvas.save(out, "PNG", optimize=True)
    return out.getvalue()


def group_names(source, lang):
    """String id -> text of the group titles in `lang`."""
    return {group_name_id(g["key"]): g["names"][lang] for g in source["groups"]}
