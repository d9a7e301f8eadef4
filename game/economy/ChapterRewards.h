#pragma once
// The chapter rewards, in their least form until the feature lands: no reward is ever current, so every
// question answers "no perk" and prices follow the economy table.
#include "foundation/Singleton.h"

class ChapterRewards : public Singleton<ChapterRewards> {
public:
    // True while the current chapter's reward sets one token price for every puzzle.
    bool DoPuzzlesHaveFixedCost() const { return false; }
    // That price (the saved reward's context).
    int GetPuzzlesFixedCost() const { return 0; }
    bool ArePuzzleRewardsDoubled() const { return false; }
    bool AreBonusPuzzleRewardsDoubled() const { return false; }
    // True while the current chapter's reward gives this puzzle one free hint.
    bool IsHintFree() const { return false; }
    // Makes the reward of a newly opened chapter the current one (nothing to activate yet).
    void ActivateReward(int chapterNumber) { (void)chapterNumber; }
};
