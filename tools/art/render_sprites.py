#!/usr/bin/python3
"""Renders the game's hand-written SVG art to the PNG sprites the views draw.

Reads assets/art/catalogue.json, renders every entry with rsvg-convert at its stated pixel size,
strips everything from the PNG but the image itself (so a render is byte for byte the same on every
run and every machine with the same librsvg), and writes assets/Sprites/<name>.png plus the manifest
assets/Sprites/sprites.json that the renderer reads for sizes, nine-slice borders and animations. It also
rewrites the sprite table of assets/README.md from the catalogue.

    tools/art/render                 render into assets/Sprites (stale sprites are removed)
    tools/art/render --out DIR       render into DIR instead
    tools/art/render --check         render into a temporary folder and compare with assets/Sprites
"""

import argparse
import io
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join(ROOT, "assets", "art")
SPRITES = os.path.join(ROOT, "assets", "Sprites")
NAME = re.compile(r"^[a-z][a-z0-9_]*$")

# Chunks that carry the picture; everything else (time stamps, text, background hints) is dropped.
KEPT_CHUNKS = {b"IHDR", b"PLTE", b"tRNS", b"IDAT", b"IEND"}


class ArtError(Exception):
    pass


def load_catalogue(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    sprites = data.get("sprites")
    if not isinstance(sprites, list) or not sprites:
        raise ArtError(f"{path}: 'sprites' must be a non-empty list")
    seen = set()
    for entry in sprites:
        name = entry.get("name", "")
        if not NAME.match(name):
            raise ArtError(f"{path}: bad sprite name {name!r}")
        if name in seen:
            raise ArtError(f"{path}: sprite {name!r} listed twice")
        seen.add(name)
        w, h = entry.get("size", [0, 0])
        if not (isinstance(w, int) and isinstance(h, int) and w > 0 and h > 0):
            raise ArtError(f"{name}: size must be two positive integers")
        border = entry.get("border", [0, 0, 0, 0])
        if len(border) != 4 or any(not isinstance(b, int) or b < 0 for b in border):
            raise ArtError(f"{name}: border must be four integers >= 0 (left, bottom, right, top)")
        left, bottom, right, top = border
        if left + right > w or bottom + top > h:
            raise ArtError(f"{name}: border {border} does not fit in {w}x{h}")
        if not os.path.isfile(os.path.join(ART, entry.get("source", ""))):
            raise ArtError(f"{name}: source {entry.get('source')!r} not found in assets/art")
    for anim, frames in data.get("animations", {}).items():
        for frame in frames.get("frames", []):
            if frame not in seen:
                raise ArtError(f"animation {anim}: frame {frame!r} is not a sprite")
    return data


def svg_text(entry):
    """The source with the entry's replacements applied (colour swaps, frame angles)."""
    with open(os.path.join(ART, entry["source"]), encoding="utf-8") as f:
        text = f.read()
    for old, new in entry.get("replace", []):
        if old not in text:
            raise ArtError(f"{entry['name']}: {old!r} does not occur in {entry['source']}")
        text = text.replace(old, new)
    return text


def strip_png(data):
    """Keeps only the chunks that make up the image."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ArtError("rsvg-convert did not write a PNG")
    out = [data[:8]]
    i = 8
    while i < len(data):
        (length,) = struct.unpack(">I", data[i : i + 4])
        kind = data[i + 4 : i + 8]
        chunk = data[i : i + 12 + length]
        if kind in KEPT_CHUNKS:
            out.append(chunk)
        i += 12 + length
    return b"".join(out)


def as_rgba(png):
    """Cairo writes a fully opaque picture without alpha; every sprite gets four channels all the same."""
    colour_type = png[25]
    if colour_type == 6:
        return png
    from PIL import Image  # only needed for opaque sprites such as the background

    with Image.open(io.BytesIO(png)) as img:
        out = io.BytesIO()
        img.convert("RGBA").save(out, format="PNG", optimize=False, compress_level=9)
    return strip_png(out.getvalue())


def render_one(rsvg, entry, out_dir, work_dir):
    w, h = entry["size"]
    src = os.path.join(work_dir, entry["name"] + ".svg")
    with open(src, "w", encoding="utf-8") as f:
        f.write(svg_text(entry))
    raw = os.path.join(work_dir, entry["name"] + ".raw.png")
    # Fixed DPI and explicit size so nothing depends on the machine's defaults.
    subprocess.run(
        [rsvg, "--format=png", "--dpi-x=96", "--dpi-y=96", f"--width={w}", f"--height={h}", "--output", raw, src],
        check=True,
    )
    with open(raw, "rb") as f:
        png = strip_png(f.read())
    png = as_rgba(png)
    check_png_size(png, w, h, entry["name"])
    with open(os.path.join(out_dir, entry["name"] + ".png"), "wb") as f:
        f.write(png)


def check_png_size(png, w, h, name):
    got_w, got_h = struct.unpack(">II", png[16:24])
    if (got_w, got_h) != (w, h):
        raise ArtError(f"{name}: rendered {got_w}x{got_h}, expected {w}x{h}")


def manifest(data):
    out = {
        "referenceResolution": data["referenceResolution"],
        "pixelsPerUnit": data["pixelsPerUnit"],
        "sprites": {},
        "animations": data.get("animations", {}),
    }
    for entry in sorted(data["sprites"], key=lambda e: e["name"]):
        out["sprites"][entry["name"]] = {
            "size": entry["size"],
            "border": entry.get("border", [0, 0, 0, 0]),
        }
    return json.dumps(out, indent=2, sort_keys=False) + "\n"


README = os.path.join(ROOT, "assets", "README.md")
TABLE_START = "<!-- sprite table: written by tools/art/render -->"
TABLE_END = "<!-- end of sprite table -->"


def sprite_table(data):
    """The README's list of sprites, with the catalogue's sizes, borders and uses."""
    rows = ["| Sprite | Size (px) | Nine-slice border l, b, r, t | Use |", "|---|---|---|---|"]
    for e in data["sprites"]:
        border = e.get("border")
        shown = ", ".join(map(str, border)) if border else "-"
        rows.append(f"| `{e['name']}` | {e['size'][0]} x {e['size'][1]} | {shown} | {e.get('use', '')} |")
    return "\n".join(rows)


def readme_with_table(text, data):
    start, end = text.find(TABLE_START), text.find(TABLE_END)
    if start < 0 or end < start:
        raise ArtError("assets/README.md lacks the sprite table markers")
    return text[: start + len(TABLE_START)] + "\n" + sprite_table(data) + "\n" + text[end:]


def render_all(data, out_dir):
    rsvg = shutil.which("rsvg-convert")
    if not rsvg:
        raise ArtError("rsvg-convert not found (Debian package librsvg2-bin; scripts/setup installs it)")
    os.makedirs(out_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for entry in data["sprites"]:
            render_one(rsvg, entry, out_dir, work)
    with open(os.path.join(out_dir, "sprites.json"), "w", encoding="utf-8") as f:
        f.write(manifest(data))


def remove_stale(data, out_dir):
    wanted = {e["name"] + ".png" for e in data["sprites"]}
    for file in sorted(os.listdir(out_dir)):
        if file.endswith(".png") and file not in wanted:
            os.remove(os.path.join(out_dir, file))
            print(f"removed stale sprite {file}")


def compare(a_dir, b_dir):
    """Lists every file that differs between two sprite folders."""
    names = sorted(set(os.listdir(a_dir)) | set(os.listdir(b_dir)))
    diffs = []
    for n in names:
        a, b = os.path.join(a_dir, n), os.path.join(b_dir, n)
        if not os.path.isfile(a) or not os.path.isfile(b):
            diffs.append(f"{n}: only in {'rendered' if os.path.isfile(a) else 'committed'} sprites")
            continue
        with open(a, "rb") as fa, open(b, "rb") as fb:
            if fa.read() != fb.read():
                diffs.append(f"{n}: differs")
    return diffs


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", help="folder to render into (default assets/Sprites)")
    parser.add_argument("--check", action="store_true", help="compare a fresh render with assets/Sprites")
    args = parser.parse_args(argv)
    try:
        data = load_catalogue(os.path.join(ART, "catalogue.json"))
        if args.check:
            with tempfile.TemporaryDirectory() as fresh:
                render_all(data, fresh)
                diffs = compare(fresh, SPRITES)
            with open(README, encoding="utf-8") as f:
                text = f.read()
            if readme_with_table(text, data) != text:
                diffs.append("assets/README.md: sprite table differs from the catalogue")
            if diffs:
                print("sprites are out of date with assets/art (run tools/art/render):", file=sys.stderr)
                for d in diffs:
                    print("  " + d, file=sys.stderr)
                return 1
            print(f"{len(data['sprites'])} sprites match their sources")
            return 0
        out_dir = os.path.abspath(args.out) if args.out else SPRITES
        render_all(data, out_dir)
        if out_dir == SPRITES:
            remove_stale(data, out_dir)
            with open(README, encoding="utf-8") as f:
                text = f.read()
            with open(README, "w", encoding="utf-8") as f:
                f.write(readme_with_table(text, data))
        print(f"rendered {len(data['sprites'])} sprites into {os.path.relpath(out_dir, os.getcwd())}")
        return 0
    except (ArtError, subprocess.CalledProcessError, OSError, ValueError) as e:
        print(f"art: {e}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
