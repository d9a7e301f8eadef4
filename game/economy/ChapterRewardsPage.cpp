// The chapter rewards' debug page: any kind of reward given to the current chapter, and the reward's
// videos started again.
#include "devtools/CP.h"
#include "economy/ChapterRewards.h"
#include "puzzle/Progress.h"

#include "engine/gui/Gui.h"

#include <algorithm>

// ActivateReward takes a chapter, not a kind, so the first entry in rewards with this kind
// supplies the chapter. A kind that no entry has changes nothing and saves nothing.
void ChapterRewards::Debug_ActivateReward(RewardType kind) {
    auto it = std::find_if(rewards.begin(), rewards.end(),
                           [kind](const Reward& r) { return r.rewardType == kind; });
    if (it == rewards.end()) return;
    ActivateReward(it->chapter);
    // Runs after ActivateReward, so the saved chapter is the player's current one even when the
    // reward was listed under another chapter. Without a Progress the chapter stays as it is.
    if (Progress* progress = Progress::Find()) gameSaveData->chapter = progress->GetCurrentChapter();
    Save(true);
}

// Clears the count, the wait and the currency amount together, so no part of an earlier round of
// videos carries over. The active reward and its chapter are left alone.
void ChapterRewards::Debug_ResetVideos() {
    gameSaveData->videoCount = 0;
    gameSaveData->nextVideoTime.reset();
    gameSaveData->videoCurrencyQty = 0;
    Save(true);
}

void ChapterRewards::Draw(const engine::Rect& /*rect*/) {
    using engine::Gui;
    static const std::pair<RewardType, const char*> kinds[] = {
        {RewardType::Tokens, "Tokens"},
        {RewardType::Coins, "Coins"},
        {RewardType::DoublePuzzleRewards, "DoublePuzzleRewards"},
        {RewardType::FreeHintPerPuzzle, "FreeHintPerPuzzle"},
        {RewardType::FreePuzzles, "FreePuzzles"},
        {RewardType::PuzzleCost, "PuzzleCost"},
        {RewardType::DoubleBonusPuzzleRewards, "DoubleBonusPuzzleRewards"},
        {RewardType::VideoAdLuckyDip, "VideoAdLuckyDip"},
    };
    for (const auto& [kind, name] : kinds)
        if (Gui::Button(std::string("Activate ") + name, CP::LO(0.99f, 0.04f))) Debug_ActivateReward(kind);
    Gui::Space(CP::PH(0.02f));
    if (Gui::Button("Reset videos", CP::LO(0.99f, 0.04f))) Debug_ResetVideos();
}
