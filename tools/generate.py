#!/usr/bin/python3
"""Regenerates the game's content from the authored themes and fixed seeds.

    tools/generate.py                 write everything into the repository's assets/
    tools/generate.py --out DIR       write into DIR/assets/ instead
    tools/generate.py --check         regenerate into a scratch folder and compare byte for byte

Run it with Debian's /usr/bin/python3 (it needs python3-pil and fonts-noto-color-emoji).
"""

import argparse
import filecmp
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from contentlib import catalogue, chaptermap, jsonout, moregames, paths, pictures, shardplay, sounds, stickers, wotd  # noqa: E402

LANGUAGES = ["english"]


def _write_bytes(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def generate(out):
    """Writes every content file below `out` and returns their paths relative to it."""
    written = []

    def emit(rel, obj=None, data=None):
        path = os.path.join(out, rel)
        if data is None:
            jsonout.write(path, obj)
        else:
            _write_bytes(path, data)
        written.append(rel)

    pictures_by_number = {}
    for lang in LANGUAGES:
        content = paths.load_content(lang)
        classic = catalogue.build_classic(content)
        emit(paths.resource(paths.CLASSIC, lang), classic)
        emit(paths.resource(paths.BONUS, lang), catalogue.build_bonus(content))
        split = shardplay.build(content, len(classic["puzzles"]))
        emit(paths.resource(paths.SHARDPLAY, lang), split)
        if lang == "english":
            # The map, the bonus table and the economy rows are shared by every language.
            emit(paths.resource(paths.MAP), chaptermap.build_map(content))
            emit(paths.resource(paths.BONUS_TABLE), catalogue.build_bonus_table(content))
            emit(paths.resource(paths.ECONOMY), catalogue.build_economy(content))
            themes = {t["key"]: t for t in content["themes"]}
            for p in classic["puzzles"]:
                pictures_by_number[p["number"]] = themes[p["image"]]
            for p in split["puzzles"]:
                pictures_by_number.setdefault(p["number"], themes[p["image"]])

    # The word of the day and the sticker album exist in every language; both show the English
    # catalogue's pictures, which every language shares.
    image_names = {n: t["key"] for n, t in pictures_by_number.items()}
    wotd_source = paths.load_source("wotd")
    sticker_source = paths.load_source("stickers")
    for lang in wotd.LANGUAGES:
        emit(paths.resource(paths.WOTD, lang), wotd.build(wotd_source, lang, image_names))
        emit(paths.resource(paths.STICKERS, lang), stickers.build(sticker_source, lang))
    for g in sticker_source["groups"]:
        for s in g["stickers"]:
            emit(paths.sticker_picture(stickers.sprite_name(s["word"])), data=stickers.render(s["emoji"]))

    for number in sorted(pictures_by_number):
        theme = pictures_by_number[number]
        emit(paths.picture(number), data=pictures.render(theme["key"], theme["emoji"], "picture:%d" % number))

    for name in paths.SFX_CLIPS:
        emit(paths.clip(name), data=sounds.effect(name))
    emit(paths.clip(paths.MUSIC_CLIP), data=sounds.music())

    # The label's other apps, as the cross-promotion screen downloads them.
    more, icons = moregames.build(paths.load_source("moregames"))
    emit(os.path.join(moregames.FOLDER, moregames.CATALOGUE), more)
    for name in sorted(icons):
        emit(os.path.join(moregames.FOLDER, name), data=icons[name])
    return written


def check(repo):
    scratch = tempfile.mkdtemp(prefix="pictogrid-content-")
    try:
        written = generate(scratch)
        differ = [rel for rel in written
                  if not os.path.exists(os.path.join(repo, rel))
                  or not filecmp.cmp(os.path.join(scratch, rel), os.path.join(repo, rel), shallow=False)]
        for rel in differ:
            print("%s: differs from what the generator makes (run tools/generate.py)" % rel)
        if differ:
            return 1
        print("generate: %d files match their seeds" % len(written))
        return 0
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", default=paths.REPO_DIR, help="folder that receives assets/ (default: the repository)")
    ap.add_argument("--check", action="store_true", help="compare a fresh generation with the files in --out")
    args = ap.parse_args(argv)
    if args.check:
        return check(args.out)
    written = generate(args.out)
    print("generate: wrote %d files below %s" % (len(written), os.path.join(args.out, "assets")))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
