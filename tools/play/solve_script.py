#!/usr/bin/env python3
"""Writes an input script that solves one classic puzzle by taps, as a player would: tap a square of a
word, then the pool letters that spell it. It follows the screen's own rules (the word a tap selects,
letters shown from the start, tiles of revealed letters left out of the pool, crossings solved for free).

    /usr/bin/python3 tools/play/solve_script.py 1 > tests/play/solve-puzzle.txt
"""
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
GAP = 8  # frames between taps


def cells_of(word):
    r, c = word["row"], word["col"]
    out = []
    for _ in word["letters"]:
        out.append((r, c))
        if word["orientation"] == 0:
            c += 1
        else:
            r += 1
    return out


def main():
    number = int(sys.argv[1]) if len(sys.argv) > 1 else 1
    catalogue = json.loads((ROOT / "assets/Resources/PuzzlesAsset/english.json").read_text(encoding="utf-8"))
    puzzle = next(p for p in catalogue["puzzles"] if p["number"] == number)
    words = puzzle["words"]
    cells = [cells_of(w) for w in words]
    permanent = set()
    for w, cs in zip(words, cells):
        for i, rc in enumerate(cs):
            if i < len(w["start"]) and w["start"][i].isupper():
                permanent.add(rc)
    solved = [False] * len(words)

    def best(rc):
        found = [(i, cells[i].index(rc)) for i in range(len(words)) if not solved[i] and rc in cells[i]]
        if not found:
            return -1
        if len(found) == 1:
            return found[0][0]
        (a, pa), (b, pb) = found[0], found[-1]
        if pa != pb:
            return a if pa < pb else b
        return a if len(words[a]["letters"]) < len(words[b]["letters"]) else b

    def solve_crossings():
        for i in range(len(words)):
            if not solved[i] and all(rc in permanent for rc in cells[i]):
                solved[i] = True

    lines = [f"# Solves puzzle {number} ('{puzzle['image']}') by taps; written by tools/play/solve_script.py"]
    frame = 20
    solve_crossings()
    while not all(solved):
        progressed = False
        for i, w in enumerate(words):
            if solved[i]:
                continue
            tap = next((rc for rc in cells[i] if rc not in permanent and best(rc) == i), None)
            if tap is None:
                continue
            lines.append(f"{frame} tap Cell_{tap[0]}_{tap[1]}")
            frame += GAP
            pool = list(w["anagram"])
            for rc in cells[i]:
                if rc in permanent:
                    letter = w["letters"][cells[i].index(rc)]
                    pool.remove(letter) if letter in pool else None
            used = [False] * len(pool)
            for k, rc in enumerate(cells[i]):
                if rc in permanent:
                    continue
                letter = w["letters"][k]
                t = next(j for j, l in enumerate(pool) if l == letter and not used[j])
                used[t] = True
                lines.append(f"{frame} tap Letter{t}")
                frame += GAP
            for rc in cells[i]:
                permanent.add(rc)
            solved[i] = True
            solve_crossings()
            frame += 3 * GAP  # let the word's flash play
            progressed = True
        if not progressed:
            sys.exit("no square selects the remaining words")
    frame += 300  # the grid's completion wave, and the save at the end of the frame
    lines.append(f"{frame} quit")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
