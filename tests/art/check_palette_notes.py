#!/usr/bin/python3
"""Checks that the palette and the font sizes in game/ui/Palette.h and the palette and type tables of
assets/README.md name the same entries with the same values, so the design notes never describe colours
or sizes the game no longer uses.
Usage: check_palette_notes.py PALETTE_H README_MD"""

import re
import sys

HEADER_COLOUR = re.compile(r"static constexpr Rgba (\w+)\{0x(\w\w), 0x(\w\w), 0x(\w\w), 0x(\w\w)\};")
HEADER_ROW = re.compile(r"^\s*\{0x(\w\w), 0x(\w\w), 0x(\w\w), 0x(\w\w)\}, //")
HEADER_SIZE = re.compile(r"static constexpr int (\w+) = (\d+);")
NOTES_SIZE_ROW = re.compile(r"^\|\s*`(\w+)`\s*\|\s*(\d+)\s*\|")
NOTES_ROW = re.compile(r"^\|\s*`([\w\[\]]+)`\s*\|\s*`#([0-9A-Fa-f]{6}(?:[0-9A-Fa-f]{2})?)`\s*\|")


def hex_of(r, g, b, a):
    value = (r + g + b).upper()
    return value if a.upper() == "FF" else value + a.upper()


def header_colours(text):
    colours = {m.group(1): hex_of(*m.group(2, 3, 4, 5)) for m in HEADER_COLOUR.finditer(text)}
    rows = text[text.index("gridRowColours") :].split("}};")[0].splitlines()
    index = 0
    for line in rows:
        m = HEADER_ROW.match(line)
        if m:
            colours[f"gridRowColours[{index}]"] = hex_of(*m.groups())
            index += 1
    return colours


def header_sizes(text):
    block = text[text.index("struct FontSize") :].split("};")[0]
    return {m.group(1): m.group(2) for m in HEADER_SIZE.finditer(block)}


def notes_sizes(text):
    return {m.group(1): m.group(2) for m in map(NOTES_SIZE_ROW.match, text.splitlines()) if m}


def compare(kind, header, notes):
    found = []
    for name, value in sorted(header.items()):
        if name not in notes:
            found.append(f"{kind} {name} ({value}) is missing from the README")
        elif notes[name] != value:
            found.append(f"{kind} {name}: Palette.h has {value}, the README {notes[name]}")
    for name in sorted(set(notes) - set(header)):
        found.append(f"{kind} {name}: in the README but not in Palette.h")
    if not header:
        found.append(f"no {kind} entries found in Palette.h")
    return found


def notes_colours(text):
    return {m.group(1): m.group(2).upper() for m in map(NOTES_ROW.match, text.splitlines()) if m}


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    with open(argv[0], encoding="utf-8") as f:
        header_text = f.read()
    with open(argv[1], encoding="utf-8") as f:
        notes_text = f.read()
    colours = header_colours(header_text)
    found = compare("colour", colours, notes_colours(notes_text))
    found += compare("font size", header_sizes(header_text), notes_sizes(notes_text))
    for p in found:
        print(p, file=sys.stderr)
    if not found:
        print(f"{len(colours)} palette colours and the type scale agree")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
