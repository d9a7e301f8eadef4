/*
 * Asks the wrapper, the helper and the currency-reward call for a rewarded video in a started
 * progress world, and checks that the answer is no, with no coins credited.
 */
#include "game/puzzle/ProgressWorld.h"

#include "game/LogCapture.h"

#include "ads/AdWrapper.h"
#include "ads/RewardedVideoHelper.h"
#include "ads/VideoAds.h"
#include "ads/VideoAdsThrottle.h"

#include <gtest/gtest.h>

namespace {

// No video is ever available yet: every way of showing one answers at once, and exactly once.
TEST(VideoAdsTest, EveryShowPathAnswersNoVideoExactlyOnce) {
    LogCapture quiet;
    ProgressWorld w;
    w.Build();
    w.world->Add<AdWrapper>("AdWrapper");
    w.world->Add<VideoAdsThrottle>("VideoAdsThrottle");
    w.Start();
    int coins = w.currency->coins();

    // The wrapper refuses through its return value alone, so its callback has to stay silent. The
    // helper and the currency call answer through their callbacks, which must run once with false.
    int dismissed = 0;
    EXPECT_FALSE(AdWrapper::Instance()->CanShowRewardedVideo());
    EXPECT_FALSE(AdWrapper::Instance()->ShowRewardedVideo(0, [&](bool) { ++dismissed; }));

    std::vector<bool> started, completed;
    EXPECT_FALSE(RewardedVideoHelper::CanShow("quickstart"));
    RewardedVideoHelper::Show(
        "quickstart", [&](bool s) { started.push_back(s); }, [&](bool c) { completed.push_back(c); });

    std::vector<bool> paid;
    VideoAds::ShowVideoForCurrencyReward(VideoAds::CurrencyPopup, CurrencyType::Coins, false,
                                         [&](bool ok) { paid.push_back(ok); });
    // Passes an empty callback, so the refusal also has to cope with having nobody to tell.
    VideoAds::ShowVideoForCurrencyReward(VideoAds::CompletedPuzzlePopup, CurrencyType::Tokens, true, {});
    // Extra frames give a late or repeated answer time to show up before the counts are checked.
    w.world->Frames(3);

    EXPECT_EQ(dismissed, 0);
    EXPECT_EQ(started, std::vector<bool>{false});
    EXPECT_TRUE(completed.empty()) << "a video that never started is never completed";
    EXPECT_EQ(paid, std::vector<bool>{false});
    EXPECT_EQ(w.currency->coins(), coins) << "nothing is credited";
    EXPECT_FALSE(VideoAdsThrottle::Instance()->CanWatchVideoToPlayPuzzle(1));
}

} // namespace
