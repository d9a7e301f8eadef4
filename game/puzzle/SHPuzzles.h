#pragma once
// The split-word catalogue of the player's language. Not every number of the split-word map has a
// puzzle in every catalogue: a missing number answers null and the callers skip it.
#include "foundation/Singleton.h"
#include "puzzle/SHPuzzlesAsset.h"

#include <memory>
#include <string>
#include <unordered_map>

class SHPuzzles : public Singleton<SHPuzzles> {
public:
    using Puzzle = SHPuzzlesAsset::Puzzle;

    // Loaded in the start step unless given before it.
    std::shared_ptr<const SHPuzzlesAsset> asset;
    // Puzzle number -> record.
    std::unordered_map<int, const Puzzle*> dic;

    int ExecutionOrder() const override { return -500; }
    void Start() override;

    // Loads "Shardplay/" + the language, or the English set when that one is missing; a language's set
    // is completed with the English puzzles of the numbers it lacks.
    void Load(const std::string& language);
    static std::shared_ptr<const SHPuzzlesAsset> WithEnglishBeyond(std::shared_ptr<const SHPuzzlesAsset> own);
    // Indexes the given set (tests hand in their own); a repeated number keeps its first record, and a
    // record that can't be played is left out (logged), so it counts as missing.
    void SetAsset(std::shared_ptr<const SHPuzzlesAsset> loaded);

    const Puzzle* GetPuzzleWithNumber(int number) const;
    // A number the map may offer: listed in the set (every number counts while no set is in the scene).
    static bool IsPlayable(int number);
    // Why a record can't be played, empty when it can: every grid code names a fragment or decoy that
    // exists, at most 30 codes, 9 words and 4 fragments a word, a word's fragments join to its letters
    // at their offsets, and every word fragment and decoy is placed exactly once.
    static std::string Problem(const Puzzle& puzzle);
    int GetNumPuzzles() const;
    // Null outside the list.
    const Puzzle* GetPuzzleWithIndex(int index) const;
};
