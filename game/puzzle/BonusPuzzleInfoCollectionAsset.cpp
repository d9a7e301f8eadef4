/*
 * Builds the lookup afresh at each load, so loading again leaves no old rows. On a repeated puzzle
 * number emplace keeps the first row and points at it, which is how the log can name the bonus
 * puzzle kept.
 */
#include "puzzle/BonusPuzzleInfoCollectionAsset.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"

void BonusPuzzleInfoCollectionAsset::OnLoaded() {
    lut.clear();
    lut.reserve(collection.list.size());
    for (const BonusPuzzleInfo& row : collection.list) {
        auto [it, added] = lut.emplace(row.puzzleNumber, row);
        if (!added)
            engine::Debug::LogError(engine::Format("[BonusPuzzleInfoCollectionAsset] Puzzle {0} already "
                                                   "carries bonus puzzle {1}; row for {2} skipped",
                                                   row.puzzleNumber, it->second.bonusPuzzleNumber,
                                                   row.bonusPuzzleNumber));
    }
}
