#!/usr/bin/python3
"""Regenerates the game's content from the authored themes and fixed seeds.

    tools/generate.py                 write everything into the repository's assets/
    tools/generate.py --out DIR       write into DIR/assets/ instead
    tools/generate.py --check         regenerate into a scratch folder and compare byte for byte

Run it with Debian's /usr/bin/python3 (it needs python3-pil and fonts-noto-color-emoji).
"""

import argparse
import filecmp
import multiprocessing
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from contentlib import (catalogue, chaptermap, jsonout, moregames, paths, pictures, shardplay,  # noqa: E402
                        sounds, sources, stickers, wotd)


def _write_bytes(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def _jobs():
    # Every result depends on its own seed only, so any number of workers makes the same files.
    wanted = os.environ.get("PICTOGRID_CONTENT_JOBS")
    return max(1, int(wanted)) if wanted else min(4, os.cpu_count() or 1)


def _run(task):
    kind, args = task
    if kind == "puzzle":
        return catalogue.build_puzzle(**args)
    if kind == "picture":
        return pictures.render(*args)
    if kind == "sticker":
        return stickers.render(args)
    if kind == "effect":
        return sounds.effect(args)
    if kind == "music":
        return sounds.music()
    if kind == "shardplay":
        plan, lang = args
        return shardplay.build(plan, lang)
    raise ValueError(kind)


def generate(out, content_dir=paths.CONTENT_DIR, jobs=None):
    """Writes every content file below `out` and returns their paths relative to it."""
    plan = sources.load(content_dir)
    written = []

    def emit(rel, obj=None, data=None):
        path = os.path.join(out, rel)
        if data is None:
            jsonout.write(path, obj)
        else:
            _write_bytes(path, data)
        written.append(rel)

    # Everything slow is a task; the pool hands the results back in task order.
    tasks, files = [], []
    for lang in plan.languages:
        for n in range(1, plan.classic_count + 1):
            tasks.append(("puzzle", catalogue.classic_task(plan, lang, n)))
            files.append((paths.resource(paths.CLASSIC, lang), "classic"))
        for b in plan.bonus_in(lang):
            tasks.append(("puzzle", catalogue.bonus_task(b, lang)))
            files.append((paths.resource(paths.BONUS, lang), "bonus"))
        tasks.append(("shardplay", (plan, lang)))
        files.append((paths.resource(paths.SHARDPLAY, lang), "whole"))
    for n in plan.numbers():
        theme = plan.by_number[n]
        tasks.append(("picture", (theme["key"], theme["emoji"], "picture:%d" % n)))
        files.append((paths.picture(n), "bytes"))
    sticker_source = paths.load_source("stickers", content_dir)
    for g in sticker_source["groups"]:
        for s in g["stickers"]:
            tasks.append(("sticker", s["emoji"]))
            files.append((paths.sticker_picture(stickers.sprite_name(s["word"])), "bytes"))
    for name in paths.SFX_CLIPS:
        tasks.append(("effect", name))
        files.append((paths.clip(name), "bytes"))
    tasks.append(("music", None))
    files.append((paths.clip(paths.MUSIC_CLIP), "bytes"))

    # The slowest tasks first (whole split-word sets, the tutorial puzzle that can fail the run), so no
    # worker is left with a long one at the end; the results go back to task order.
    def first(i):
        kind, args = tasks[i]
        return 0 if kind == "shardplay" else 1 if kind == "puzzle" and args.get("tutorial") else 2
    order = sorted(range(len(tasks)), key=first)
    jobs = jobs or _jobs()
    if jobs > 1:
        with multiprocessing.get_context("fork").Pool(jobs) as pool:
            done = pool.map(_run, [tasks[i] for i in order], chunksize=4)
    else:
        done = [_run(tasks[i]) for i in order]
    results = [None] * len(tasks)
    for i, result in zip(order, done):
        results[i] = result

    catalogues = {}
    for (rel, kind), result in zip(files, results):
        if kind in ("classic", "bonus"):
            catalogues.setdefault(rel, []).append(result)
        elif kind == "whole":
            emit(rel, result)
        else:
            emit(rel, data=result)
    for rel, puzzles in catalogues.items():
        emit(rel, {"puzzles": puzzles})
    words_on_map = {lang: {w["letters"] for p in catalogues[paths.resource(paths.CLASSIC, lang)] for w in p["words"]}
                    for lang in plan.languages}

    # The map (every language's letters and words), the bonus table and the economy rows are shared.
    emit(paths.resource(paths.MAP), chaptermap.build_map(plan))
    emit(paths.resource(paths.BONUS_TABLE), catalogue.build_bonus_table(plan))
    emit(paths.resource(paths.ECONOMY), catalogue.build_economy(plan))

    # The word of the day and the sticker album exist in every language; both show the classic
    # pictures, which every language shares.
    image_names = {n: plan.by_number[n]["key"] for n in range(1, plan.classic_count + 1)}
    wotd_source = paths.load_source("wotd", content_dir)
    for lang in wotd.LANGUAGES:
        emit(paths.resource(paths.WOTD, lang), wotd.build(wotd_source, lang, image_names))
        played = lang if lang in plan.languages else "english"
        emit(paths.resource(paths.STICKERS, lang), stickers.build(sticker_source, lang, played, words_on_map[played]))

    # The label's other apps, as the cross-promotion screen downloads them.
    more, icons = moregames.build(paths.load_source("moregames", content_dir))
    emit(os.path.join(moregames.FOLDER, moregames.CATALOGUE), more)
    for name in sorted(icons):
        emit(os.path.join(moregames.FOLDER, name), data=icons[name])
    return sorted(written)


def _stale(root, written):
    """Generated pictures in `root` that the sources no longer make."""
    folder = os.path.join("assets", paths.PICTURES)
    have = os.listdir(os.path.join(root, folder)) if os.path.isdir(os.path.join(root, folder)) else []
    made = set(written)
    return sorted(os.path.join(folder, f) for f in have if os.path.join(folder, f) not in made)


def check(repo, content_dir=paths.CONTENT_DIR):
    scratch = tempfile.mkdtemp(prefix="pictogrid-content-")
    try:
        written = generate(scratch, content_dir)
        differ = [rel for rel in written
                  if not os.path.exists(os.path.join(repo, rel))
                  or not filecmp.cmp(os.path.join(scratch, rel), os.path.join(repo, rel), shallow=False)]
        for rel in differ:
            print("%s: differs from what the generator makes (run tools/generate.py)" % rel)
        for rel in _stale(repo, written):
            print("%s: no longer made by the generator (run tools/generate.py)" % rel)
            differ.append(rel)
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
    ap.add_argument("--content", default=paths.CONTENT_DIR, help="folder of the hand-written sources")
    args = ap.parse_args(argv)
    if args.check:
        return check(args.out, args.content)
    written = generate(args.out, args.content)
    for rel in _stale(args.out, written):
        os.remove(os.path.join(args.out, rel))
    print("generate: wrote %d files below %s" % (len(written), os.path.join(args.out, "assets")))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
