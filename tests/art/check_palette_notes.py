#!/usr/bin/python3
"""Checks that the palette in game/ui/Palette.h and the palette table of assets/README.md name the same
colours with the same values, so the design notes never describe colours the game no longer uses.
Usage: check_palette_notes.py PALETTE_H README_MD"""

import re
import sys

HEADER_COLOUR = re.compile(r"static constexpr Rgba (\w+)\{0x(\w\w), 0x(\w\w), 0x(\w\w), 0x(\w\w)\};")
HEADER_ROW = re.compile(r"^\s*\{0x(\w\w), 0x(\w\w), 0x(\w\w), 0x(\w\w)\}, //")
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


def notes_colours(text):
    return {m.group(1): m.group(2).upper() for m in map(NOTES_ROW.match, text.splitlines()) if m}


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    with open(argv[0], encoding="utf-8") as f:
        header = header_colours(f.read())
    with open(argv[1], encoding="utf-8") as f:
        notes = notes_colours(f.read())
    found = []
    for name, value in sorted(header.items()):
        if name not in notes:
            found.append(f"{name} (#{value}) is missing from the README's palette")
        elif notes[name] != value:
            found.append(f"{name}: Palette.h has #{value}, the README #{notes[name]}")
    for name in sorted(set(notes) - set(header)):
        found.append(f"{name}: in the README's palette but not in Palette.h")
    if not header:
        found.append("no colours found in Palette.h")
    for p in found:
        print(p, file=sys.stderr)
    if not found:
        print(f"{len(header)} palette colours agree")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
