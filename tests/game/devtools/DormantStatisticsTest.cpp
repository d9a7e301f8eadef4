/*
 * Checks that two ad statistics components report no start date, revenue or impressions when just
 * added, and that the native log's switch stays off after EnableLogging.
 */
#include "ads/networks/AppLovinMaxStats.h"
#include "ads/networks/IronSourceStats.h"
#include "ads/networks/NativeLog.h"

#include "game/support/World.h"

#include <gtest/gtest.h>

namespace {

template <class Stats> void ExpectEmpty(const Stats& s) {
    EXPECT_FALSE(s.HasStartDate());
    EXPECT_EQ(s.GetTotalRevenue(), 0);
    EXPECT_EQ(s.GetBannerCount() + s.GetInterstitialCount() + s.GetRewardedCount(), 0);
}

TEST(DormantStatisticsTest, StatisticsStayZeroAndTheLogSwitchIgnoresItsOperations) {
    World world;
    auto* a = world.Add<Common::Modules::AppLovinMaxStats>("A");
    auto* b = world.Add<Common::Modules::IronSourceStats>("B");
    ExpectEmpty(*a);
    ExpectEmpty(*b);
    // A second component of the same type replaces the first as Instance, so the latest one added
    // wins.
    auto* later = world.Add<Common::Modules::AppLovinMaxStats>("Later");
    EXPECT_EQ(Common::Modules::AppLovinMaxStats::Instance(), later);
    Common::Modules::NativeLog::EnableLogging();
    EXPECT_FALSE(Common::Modules::NativeLog::IsLoggingEnabled);
}

} // namespace
