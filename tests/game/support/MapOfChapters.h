#pragma once
// A generated classic map for tests and benchmarks that need more chapters than the content has yet.
#include "puzzle/MapAsset.h"

#include <memory>
#include <numeric>

// A classic map of `chapters` chapters of 16 puzzles each, newest first as shipped.
inline std::shared_ptr<MapAsset> MapOfChapters(int chapters) {
    auto map = std::make_shared<MapAsset>();
    for (int number = chapters; number >= 1; --number) {
        MapAsset::Chapter chapter;
        chapter.number = number;
        chapter.puzzles.resize(16);
        std::iota(chapter.puzzles.begin(), chapter.puzzles.end(), 16 * (number - 1) + 1);
        chapter.bossPuzzle = 16 * number;
        map->chapters.push_back(chapter);
    }
    return map;
}
