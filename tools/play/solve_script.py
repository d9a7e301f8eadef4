#!/usr/bin/env python3
"""Writes an input script that solves one classic or bonus puzzle (5001 and up) by taps, as a player
would: tap a square of a word, then the pool letters that spell it. It follows the screen's own rules (the
word a tap selects, letters shown from the start, tiles of revealed letters left out of the pool, crossings
solved for free).

    /usr/bin/python3 tools/play/solve_script.py 1 > tests/play/solve-puzzle.txt
    /usr/bin/python3 tools/play/solve_script.py 5001 --from 900 --no-quit   # a part of a longer script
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


class Board:
    """One puzzle as the screen sees it while it is solved: which squares show their letter for good and
    which words are solved; it writes the taps that fill a word."""

    def __init__(self, number, first_frame=20, language="english"):
        folder = "Bonus/" if number > 5000 else ""
        catalogue = json.loads((ROOT / f"assets/Resources/PuzzlesAsset/{folder}{language}.json").read_text(encoding="utf-8"))
        self.puzzle = next(p for p in catalogue["puzzles"] if p["number"] == number)
        self.words = self.puzzle["words"]
        self.cells = [cells_of(w) for w in self.words]
        self.permanent = set()
        for w, cs in zip(self.words, self.cells):
            for i, rc in enumerate(cs):
                if i < len(w["start"]) and w["start"][i].isupper():
                    self.permanent.add(rc)
        self.solved = [False] * len(self.words)
        self.lines = []
        self.frame = first_frame
        self.solve_crossings()

    def best(self, rc):
        words, cells = self.words, self.cells
        found = [(i, cells[i].index(rc)) for i in range(len(words)) if not self.solved[i] and rc in cells[i]]
        if not found:
            return -1
        if len(found) == 1:
            return found[0][0]
        (a, pa), (b, pb) = found[0], found[-1]
        if pa != pb:
            return a if pa < pb else b
        return a if len(words[a]["letters"]) < len(words[b]["letters"]) else b

    def solve_crossings(self):
        for i in range(len(self.words)):
            if not self.solved[i] and all(rc in self.permanent for rc in self.cells[i]):
                self.solved[i] = True

    def tap(self, what, wait=GAP):
        self.lines.append(f"{self.frame} tap {what}")
        self.frame += wait

    def fill(self, i):
        """Taps the pool letters of word i (already selected) and marks it solved."""
        w, cells = self.words[i], self.cells[i]
        pool = list(w["anagram"])
        for rc in cells:
            if rc in self.permanent:
                letter = w["letters"][cells.index(rc)]
                if letter in pool:
                    pool.remove(letter)
        used = [False] * len(pool)
        for k, rc in enumerate(cells):
            if rc in self.permanent:
                continue
            t = next(j for j, letter in enumerate(pool) if letter == w["letters"][k] and not used[j])
            used[t] = True
            self.tap(f"Letter{t}")
        for rc in cells:
            self.permanent.add(rc)
        self.solved[i] = True
        self.solve_crossings()

    def solve_rest(self):
        """Every word left, each selected by a square that picks it."""
        while not all(self.solved):
            progressed = False
            for i in range(len(self.words)):
                if self.solved[i]:
                    continue
                tap = next((rc for rc in self.cells[i] if rc not in self.permanent and self.best(rc) == i), None)
                if tap is None:
                    continue
                self.tap(f"Cell_{tap[0]}_{tap[1]}")
                self.fill(i)
                self.frame += 3 * GAP  # let the word's flash play
                progressed = True
            if not progressed:
                sys.exit("no square selects the remaining words")


def main():
    args = sys.argv[1:]
    quit_after = "--no-quit" not in args
    args = [a for a in args if a != "--no-quit"]
    first_frame = 20
    if "--from" in args:
        at = args.index("--from")
        first_frame = int(args[at + 1])
        del args[at:at + 2]
    number = int(args[0]) if args else 1
    board = Board(number, first_frame)
    board.lines.append(f"# Solves puzzle {number} ('{board.puzzle['image']}') by taps; written by tools/play/solve_script.py")
    board.solve_rest()
    if quit_after:
        board.frame += 300  # the grid's completion wave, and the save at the end of the frame
        board.lines.append(f"{board.frame} quit")
    print("\n".join(board.lines))


if __name__ == "__main__":
    main()
