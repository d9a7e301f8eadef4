#!/usr/bin/env python3
"""Writes the input script of the word-of-the-day play-through: the home screen's button opens today's
word (selected at once, so no square is tapped), its pool letters are tapped in answer order, the
completed popup's collect and continue follow, and the game goes home.

    /usr/bin/python3 tools/play/wotd_script.py 1 > tests/play/wotd.txt   # word 1 of the English list

The word is given by its place in the list (tests/play/wotd.setup leaves the list's second word, 1, as
today's)."""
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
GAP = 8  # frames between taps


def main():
    place = int(sys.argv[1]) if len(sys.argv) > 1 else 1
    words = json.loads((ROOT / "assets/Resources/WOTDAsset/english.json").read_text(encoding="utf-8"))["obj"]["words"]
    word = words[place]
    pool = list(word["anagram"])
    used = [False] * len(pool)
    lines = [f"# The word of the day from a second launch (data folder from wotd.setup): the home button opens",
             f"# today's word ({word['letters']}, pool {word['anagram']}), its letters solve it, the completed popup's",
             f"# collect flies the day-1 tokens and its continue leads home. Written by tools/play/wotd_script.py.",
             "180 tap ModeButtons/Classic",
             "400 tap WordOfTheDayButton"]
    frame = 520
    for letter in word["letters"]:
        t = next(j for j, c in enumerate(pool) if c == letter and not used[j])
        used[t] = True
        lines.append(f"{frame} tap Letter{t}")
        frame += GAP
    # the completion waits 2 s, the popup shows its rosette, tokens and "collect" over 3 s more
    collect = frame + 360
    lines.append(f"{collect} tap WOTDCompletedPopup/Body/Content/MainButton")
    lines.append(f"{collect + 300} tap WOTDCompletedPopup/Body/Content/MainButton")
    lines.append(f"{collect + 700} quit")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
