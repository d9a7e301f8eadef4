#!/usr/bin/python3
"""Lays the rendered sprites out on one sheet, nine-slice sprites stretched to a few sizes, so the set can
be judged together before the views use it. Writes a PNG (default /tmp/sprites-preview.png).

    /usr/bin/python3 tools/art/preview.py [--out FILE] [--scale 0.5]
"""

import argparse
import json
import os

from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SPRITES = os.path.join(ROOT, "assets", "Sprites")


def nine_slice(img, border, w, h):
    """Stretches the middle row and column of a sprite the way the renderer draws panels."""
    left, bottom, right, top = border
    sw, sh = img.size
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    xs = [(0, left, 0, left), (left, sw - right, left, w - right), (sw - right, sw, w - right, w)]
    ys = [(0, top, 0, top), (top, sh - bottom, top, h - bottom), (sh - bottom, sh, h - bottom, h)]
    for sx0, sx1, dx0, dx1 in xs:
        for sy0, sy1, dy0, dy1 in ys:
            if sx1 <= sx0 or sy1 <= sy0 or dx1 <= dx0 or dy1 <= dy0:
                continue
            part = img.crop((sx0, sy0, sx1, sy1)).resize((dx1 - dx0, dy1 - dy0), Image.BILINEAR)
            out.alpha_composite(part, (dx0, dy0))
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default="/tmp/sprites-preview.png")
    parser.add_argument("--scale", type=float, default=0.5, help="scale of the sheet (0.5 = a 540-wide window)")
    parser.add_argument("names", nargs="*", help="only these sprites")
    args = parser.parse_args()
    with open(os.path.join(SPRITES, "sprites.json"), encoding="utf-8") as f:
        manifest = json.load(f)["sprites"]
    names = args.names or list(manifest)
    tiles = []
    for name in names:
        info = manifest[name]
        img = Image.open(os.path.join(SPRITES, name + ".png")).convert("RGBA")
        tiles.append(img)
        if any(info["border"]):
            w, h = info["size"]
            tiles.append(nine_slice(img, info["border"], w * 2 + 60, h + 40))
    width = 1080
    bg_path = os.path.join(SPRITES, "background.png")
    x = y = 20
    row_h = 0
    placed = []
    for t in tiles:
        if x + t.width > width - 20:
            x, y = 20, y + row_h + 20
            row_h = 0
        placed.append((t, x, y))
        x += t.width + 20
        row_h = max(row_h, t.height)
    height = y + row_h + 20
    if os.path.exists(bg_path):
        sheet = Image.open(bg_path).convert("RGBA").resize((width, height))
    else:
        sheet = Image.new("RGBA", (width, height), (255, 247, 236, 255))
    for t, px, py in placed:
        sheet.alpha_composite(t, (px, py))
    if args.scale != 1:
        sheet = sheet.resize((int(width * args.scale), int(height * args.scale)), Image.LANCZOS)
    sheet.save(args.out)
    print(args.out)


if __name__ == "__main__":
    main()
