#include "game/support/World.h"

#include "ads/networks/ATTManager.h"
#include "ads/networks/AdCarousel.h"
#include "ads/networks/AdMobAssistant.h"
#include "ads/networks/AmazonMobileAdsAssistant.h"
#include "ads/networks/BannerCarousel.h"
#include "ads/networks/ChartboostAssistant.h"
#include "ads/networks/EngineAdsAutoInit.h"
#include "ads/networks/FacebookAudienceNetworkAssistant.h"
#include "ads/networks/InMobiAssistant.h"
#include "ads/networks/OdeeoPlayOnManager.h"
#include "ads/networks/QAdsDisplay.h"
#include "ads/networks/VungleAutoInit.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Source = AdCarousel::Source;

struct TestCarousel : AdCarousel {
    std::set<Source> ready;
    std::vector<Source> shown;
    std::function<void(bool)> pending;

    bool CanShowAdFromSource(int, Source s) const override { return ready.count(s) > 0; }
    bool ShowAdFromSource(int, Source s, std::function<void(bool)> done) override {
        shown.push_back(s);
        pending = std::move(done);
        return true;
    }
};

// The highest priority first; within one priority the sources take turns; an override moves a source.
TEST(AdCarouselTest, SourcesByPriorityInTurnsWithOverrides) {
    World world;
    auto asset = std::make_shared<AdCarouselSourceListAsset>();
    asset->platform = AdCarouselSourceListAsset::Platform::Google;
    asset->sources = {{Source::AdMob, 2}, {Source::Vungle, 2}, {Source::InMobi, 1}, {Source::Tapjoy, 0}};
    // Set up before it wakes.
    engine::GameObject* host = engine::GameObject::Create("Carousel");
    host->SetActive(false);
    auto* carousel = host->AddComponent<TestCarousel>();
    carousel->sourceListAssets = {asset};
    carousel->overrideSourcePriorities = [](AdCarousel::OverrideSourcePrioritiesObject& o) {
        o.priorities[Source::Chartboost] = 2;
    };
    carousel->ready = {Source::AdMob, Source::Vungle, Source::InMobi, Source::Chartboost, Source::Tapjoy};
    host->SetActive(true);
    world.Frames(1);
    ASSERT_EQ(carousel->priorityLists.size(), 2u) << "a priority of 0 drops the source";
    std::vector<bool> results;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(carousel->ShowAd(0, [&](bool r) { results.push_back(r); }));
        EXPECT_FALSE(carousel->CanShowAd(0)) << "one at a time";
        carousel->pending(true);
    }
    EXPECT_EQ(carousel->shown,
              (std::vector<Source>{Source::AdMob, Source::Vungle, Source::Chartboost, Source::AdMob}));
    EXPECT_EQ(results.size(), 4u);
    carousel->ready = {Source::InMobi};
    EXPECT_TRUE(carousel->ShowAd(0, {}));
    EXPECT_EQ(carousel->shown.back(), Source::InMobi);
}

} // namespace
