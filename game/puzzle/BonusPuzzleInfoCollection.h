#pragma once
// The bonus table's rows; their order is the order in which found bonus puzzles enter the slots.
#include "puzzle/BonusPuzzleInfo.h"

#include <vector>

struct BonusPuzzleInfoCollection {
    std::vector<BonusPuzzleInfo> list;

    template <class V> void Fields(V& v) { v("list", list); }
};
