#pragma once
// Rewarded videos that pay a currency reward: behind the privacy step, and paid on the video's
// dismissal.
#include "economy/CurrencyType.h"

#include <functional>

class VideoAds {
public:
    static constexpr int CurrencyPopup = 0;
    static constexpr int WatchVideoPopup = 1;
    static constexpr int NotEnoughCurrencyPopup = 2;
    static constexpr int WatchVideoToPlayPopup = 3;
    static constexpr int VCOfferPopup = 4;
    static constexpr int CompletedBonusPuzzlePopup = 5;
    static constexpr int ChapterRewardsPopup = 6;
    static constexpr int CompletedPuzzlePopup = 7;

    static bool CanShowVideo(int videoId);
    // The callback (may be empty) is told exactly once: true when the video was watched and paid, false
    // when it could not start or failed (nothing is credited then). The touch input is on while the
    // privacy step may ask, and back as it was before the video.
    static void ShowVideoForCurrencyReward(int videoId, CurrencyType type, bool extra,
                                           std::function<void(bool)> callback);
};
