#pragma once
// Rewarded videos that pay a currency reward.
#include "economy/CurrencyType.h"

#include <functional>

class VideoAds {
public:
    static constexpr int CurrencyPopup = 0;
    static constexpr int WatchVideoPopup = 1;
    static constexpr int NotEnoughCurrencyPopup = 2;
    static constexpr int WatchVideoToPlayPopup = 3;
    static constexpr int CompletedBonusPuzzlePopup = 5;
    static constexpr int ChapterRewardsPopup = 6;
    static constexpr int CompletedPuzzlePopup = 7;

    // The callback (may be empty) is told exactly once: true when the video paid, false when it could
    // not start (nothing is credited then).
    static void ShowVideoForCurrencyReward(int videoId, CurrencyType type, bool extra,
                                           std::function<void(bool)> callback);
};
