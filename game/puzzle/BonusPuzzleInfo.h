#pragma once
// One row of the bonus table: which classic puzzle carries which bonus puzzle.
#include <string>

struct BonusPuzzleInfo {
    std::string s; // label for the content tools
    int bonusPuzzleNumber = 0;
    int puzzleNumber = 0;

    template <class V> void Fields(V& v) {
        v("s", s);
        v("bonusPuzzleNumber", bonusPuzzleNumber);
        v("puzzleNumber", puzzleNumber);
    }
};
