#!/usr/bin/python3
"""Checks that assets/Sprites/sprites.json and the PNG files beside it agree: every listed sprite exists
as an RGBA PNG of the stated size with nine-slice borders that fit, every PNG is listed, and every
animation frame is a sprite, and the middle of every nine-slice sprite stretches cleanly (its stretched
columns and rows are all alike, so a panel drawn at any size shows no smeared corner or shadow). Usage: check_sprites.py SPRITES_DIR"""

import json
import os
import re
import sys

from PIL import Image

NAME = re.compile(r"^[a-z][a-z0-9_]*$")
# Channel difference allowed between stretched columns or rows: anti-aliasing rounds by a unit or two.
STRETCH_TOLERANCE = 2


def stretch_problem(img, border):
    """Says where a nine-slice sprite's stretched middle is not uniform, or None. An axis whose two
    borders are 0 simply scales and is not checked."""
    left, bottom, right, top = border
    w, h = img.size
    px = img.load()

    def differs(a, b):
        return max(abs(x - y) for x, y in zip(a, b)) > STRETCH_TOLERANCE

    if left or right:
        for x in range(left + 1, w - right):
            if any(differs(px[x, y], px[left, y]) for y in range(h)):
                return f"column {x} differs from column {left}; widen the left or right border"
    if top or bottom:
        for y in range(top + 1, h - bottom):
            if any(differs(px[x, y], px[x, top]) for x in range(w)):
                return f"row {y} differs from row {top}; widen the top or bottom border"
    return None



def problems(sprites_dir):
    found = []
    try:
        with open(os.path.join(sprites_dir, "sprites.json"), encoding="utf-8") as f:
            manifest = json.load(f)
    except (OSError, ValueError) as e:
        return [f"sprites.json unreadable: {e}"]
    sprites = manifest.get("sprites")
    if not isinstance(sprites, dict) or not sprites:
        return ["sprites.json: 'sprites' must be a non-empty object"]
    res = manifest.get("referenceResolution")
    if not (isinstance(res, list) and len(res) == 2 and all(isinstance(v, int) and v > 0 for v in res)):
        found.append("sprites.json: 'referenceResolution' must be two positive integers")
    for name, info in sorted(sprites.items()):
        if not NAME.match(name):
            found.append(f"{name}: name must be lower case letters, digits and underscores")
        size = info.get("size")
        border = info.get("border")
        if not (isinstance(size, list) and len(size) == 2 and all(isinstance(v, int) and v > 0 for v in size)):
            found.append(f"{name}: size must be two positive integers")
            continue
        w, h = size
        if not (isinstance(border, list) and len(border) == 4 and all(isinstance(v, int) and v >= 0 for v in border)):
            found.append(f"{name}: border must be four integers >= 0 (left, bottom, right, top)")
            border = None
        else:
            left, bottom, right, top = border
            if left + right > w or bottom + top > h:
                found.append(f"{name}: border {border} does not fit in {w}x{h}")
                border = None
        path = os.path.join(sprites_dir, name + ".png")
        if not os.path.isfile(path):
            found.append(f"{name}: {name}.png is missing")
            continue
        try:
            with Image.open(path) as img:
                if img.format != "PNG":
                    found.append(f"{name}: not a PNG file")
                elif img.size != (w, h):
                    found.append(f"{name}: PNG is {img.size[0]}x{img.size[1]}, manifest says {w}x{h}")
                elif img.mode != "RGBA":
                    found.append(f"{name}: PNG is {img.mode}, expected RGBA")
                elif border and any(border):
                    problem = stretch_problem(img, border)
                    if problem:
                        found.append(f"{name}: middle does not stretch cleanly: {problem}")
        except OSError as e:
            found.append(f"{name}: PNG unreadable: {e}")
    for file in sorted(os.listdir(sprites_dir)):
        if file.endswith(".png") and file[:-4] not in sprites:
            found.append(f"{file}: not listed in sprites.json")
    for anim, spec in sorted(manifest.get("animations", {}).items()):
        frames = spec.get("frames") if isinstance(spec, dict) else None
        if not frames:
            found.append(f"animation {anim}: no frames")
            continue
        for frame in frames:
            if frame not in sprites:
                found.append(f"animation {anim}: frame {frame} is not a sprite")
    return found


def main(argv):
    if len(argv) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    found = problems(argv[0])
    for p in found:
        print(p, file=sys.stderr)
    if not found:
        print(f"sprites in {argv[0]} match their manifest")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
