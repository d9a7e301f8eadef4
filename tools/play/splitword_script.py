#!/usr/bin/env python3
"""Writes the input script of the split-word play-through: Mixup picked on the boot overlay, the welcome
accepted, a split-word puzzle paid for from its map button, the how-to-play accepted, one add hint (its
explanation accepted: it places the first word's first fragment), the rest solved by tapping each word's
own fragments in order, the rewards collected, home, and the top bar's mode button back to the classic map.

    /usr/bin/python3 tools/play/splitword_script.py 1 > tests/play/splitword.txt
"""
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
GAP = 8          # frames between taps
WORD_GAP = 40    # a solved word takes the play area's input for half a second
OK = "BasicPopup/Body/Content/Buttons/OkButton"


def main():
    number = int(sys.argv[1]) if len(sys.argv) > 1 else 1
    catalogue = json.loads((ROOT / "assets/Resources/SHPuzzlesAsset/Shardplay/english.json").read_text(encoding="utf-8"))
    puzzle = next(p for p in catalogue["puzzles"] if p["number"] == number)
    slot_of = {code: slot for slot, code in enumerate(puzzle["grid"])}
    lines = [
        (180, "tap ModeButtons/Mixup"),
        (250, f"tap {OK}"),                                    # the welcome
        (300, f"tap SHPuzzle_{number}"),
        (350, "tap PuzzlePopup/Body/Content/PlayButton"),      # pays the tokens
        (440, f"tap {OK}"),                                    # how to play
        (480, "tap PuzzleScreen2/Body/AddButton"),
        (520, f"tap {OK}"),                                    # the add hint's explanation: yes
    ]
    frame = 560
    for w, word in enumerate(puzzle["words"]):
        # the hint placed the first word's first fragment
        for k in range(1 if w == 0 else 0, len(word["bits"])):
            lines.append((frame, f"tap PuzzleScreen2/Body/Fragments/Slot_{slot_of[10 * w + k]}"))
            frame += GAP
        frame += WORD_GAP
    # the completed popup a second after the last word; its count-up, then collect and continue
    lines += [(frame + 250, "tap PuzzleCompletedPopup/Body/Content/MainButton"),
              (frame + 320, "tap PuzzleCompletedPopup/Body/Content/MainButton"),
              (frame + 560, "tap ModeButton"),
              (frame + 640, "quit")]
    print(f"# The split-word road from a second launch (data folder from splitword.setup: the mode open, "
          f"20 tokens),\n# written by tools/play/splitword_script.py {number}: Mixup on the boot overlay, "
          f"the welcome, puzzle {number}\n# paid for, how to play, one add hint, the words solved, the rewards "
          f"collected, home, and the\n# mode button back to the classic map.")
    for f, line in lines:
        print(f"{f} {line}")


main()
