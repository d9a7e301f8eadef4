#!/usr/bin/env python3
"""Writes the input script of a first launch that plays the tutorial on puzzle 8 to its end: the five
taught words in the tutorial's order (a tap on one of the word's own squares, the bright ones), each
after the tutorial has moved on, then the rest of the puzzle, the completed popup collected, and a
puzzle tapped on the chapter map. The language (English by default) picks the catalogue and the
tutorial's words for it.

    /usr/bin/python3 tools/play/tutorial_script.py > tests/play/tutorial.txt
    /usr/bin/python3 tools/play/tutorial_script.py german > tests/play/tutorial-german.txt
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from contentlib.catalogue import TUTORIAL_WORDS  # noqa: E402
from solve_script import Board  # noqa: E402

PUZZLE = 8
SELECT_WAIT = 45  # the tutorial's half second before the taught word is to be filled
STEP_WAIT = 120  # it moves to the next word 1.5 s after a solved one


def main():
    language = sys.argv[1] if len(sys.argv) > 1 else "english"
    board = Board(PUZZLE, language=language)
    board.lines.append("# A first launch: the tutorial on puzzle 8 played to its end; written by "
                       "tools/play/tutorial_script.py" + ("" if language == "english" else " " + language))
    board.frame = 300  # the boot overlay has gone and the tutorial puzzle is open
    for i in TUTORIAL_WORDS[language]:
        if board.solved[i]:
            continue  # a crossing filled it: the tutorial counts it as done
        square = next(rc for rc in board.cells[i] if rc not in board.permanent)
        board.tap(f"Cell_{square[0]}_{square[1]}", SELECT_WAIT)
        board.fill(i)
        board.frame += STEP_WAIT
    board.solve_rest()
    board.frame += 420  # the completion wave and the completed popup
    board.tap("PuzzleCompletedPopup/Body/Content/MainButton", 70)
    board.tap("PuzzleCompletedPopup/Body/Content/MainButton", 240)  # home, and the map step a second later
    board.tap("Puzzle_9", 60)
    board.lines.append(f"{board.frame} quit")
    print("\n".join(board.lines))


if __name__ == "__main__":
    main()
