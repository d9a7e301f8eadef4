/*
 * Covers two things: how an ad carousel picks its next source, and how the banner carousel's
 * settings page draws and edits its settings. The first test replaces the networks with a set of
 * ready sources and records which one is picked in each round. The second draws the page through a
 * GUI context frame by frame, finds controls among the items of the last frame, and presses them
 * by moving the pointer.
 */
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

#include "game/support/GuiPress.h"
#include "game/support/World.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiContext.h"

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
        // Kept rather than called, so the carousel stays busy until the test calls it with the
        // result.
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
    // Chartboost is not in the asset; the override adds it to priority 2, where it takes its turn
    // after AdMob and Vungle.
    carousel->overrideSourcePriorities = [](AdCarousel::OverrideSourcePrioritiesObject& o) {
        o.priorities[Source::Chartboost] = 2;
    };
    carousel->ready = {Source::AdMob, Source::Vungle, Source::InMobi, Source::Chartboost, Source::Tapjoy};
    host->SetActive(true);
    world.Frames(1);
    // Priority 2 holds AdMob, Vungle and Chartboost, priority 1 InMobi alone.
    ASSERT_EQ(carousel->priorityLists.size(), 2u) << "a priority of 0 drops the source";
    std::vector<bool> results;
    // Three sources share the top priority, so the fourth round comes back to AdMob; InMobi is
    // ready all along but is not reached.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(carousel->ShowAd(0, [&](bool r) { results.push_back(r); }));
        EXPECT_FALSE(carousel->CanShowAd(0)) << "one at a time";
        carousel->pending(true);
    }
    EXPECT_EQ(carousel->shown,
              (std::vector<Source>{Source::AdMob, Source::Vungle, Source::Chartboost, Source::AdMob}));
    EXPECT_EQ(results.size(), 4u);
    // With nothing of priority 2 ready the choice falls to the next list.
    carousel->ready = {Source::InMobi};
    EXPECT_TRUE(carousel->ShowAd(0, {}));
    EXPECT_EQ(carousel->shown.back(), Source::InMobi);
}

// The banner carousel's page: its two states, the sliders and switches acting on the chosen settings,
// and the suppression buttons each usable only in the other state.
TEST(AdCarouselTest, TheBannerCarouselsPageShowsAndChangesItsSettings) {
    World world;
    auto* carousel = world.Add<BannerCarousel>("BannerCarousel");
    world.Frames(1);
    engine::GuiContext gui{800, 1000};
    // The drawer holds a bare pointer to the carousel, so it is removed at the end, before the
    // world goes.
    engine::GuiDrawerToken token =
        engine::Gui::AddDrawer([carousel] { carousel->Draw(engine::Rect(0, 0, 800, 1000)); });
    auto enabled = [&](std::string_view text) {
        // Draws afresh first, because the items describe the last frame; a button that is not
        // found counts as disabled.
        gui.Frame(1.0f / 60);
        const engine::GuiItem* item = gui.Find(text, engine::GuiItem::Kind::Button);
        return item && item->enabled;
    };
    gui.Frame(1.0f / 60);
    EXPECT_NE(gui.Find("Do not show: True"), nullptr) << "no do-not-show function was given";
    EXPECT_NE(gui.Find("Supress: False"), nullptr);
    for (const char* label : {"Interval", "AdMob", "Amazon", "AppLovin", "Facebook"})
        EXPECT_NE(gui.Find(label, engine::GuiItem::Kind::Label), nullptr) << label;
    // Copies, so that their rectangles stay usable while later frames are drawn.
    std::vector<engine::GuiItem> sliders, toggles;
    for (const engine::GuiItem& item : gui.Items()) {
        if (item.kind == engine::GuiItem::Kind::Slider) sliders.push_back(item);
        // Both lists are in drawing order, but the interval has no switch: Amazon is sliders[2]
        // and AppLovin toggles[2], though AppLovin comes after Amazon.
        if (item.kind == engine::GuiItem::Kind::Toggle && item.text == "Enabled") toggles.push_back(item);
    }
    ASSERT_EQ(sliders.size(), 5u) << "the interval and four durations";
    ASSERT_EQ(toggles.size(), 4u);
    EXPECT_TRUE(enabled("Supress ON"));
    EXPECT_FALSE(enabled("Supress OFF"));

    // The interval's slider pressed at its left end, Amazon's duration at its right end, AppLovin off.
    auto press = [&](engine::Vector2 at) {
        // Down and up take a frame apiece, since the page reads the pointer while it is drawn.
        gui.PointerPosition(at);
        gui.PointerDown(true);
        gui.Frame(1.0f / 60);
        gui.PointerDown(false);
        gui.Frame(1.0f / 60);
    };
    // One unit inside the edge still gives the end of the range, 0 here and 60 for the duration
    // below.
    press({sliders[0].rect.x + 1, sliders[0].rect.Center().y});
    press({sliders[2].rect.x + sliders[2].rect.width - 1, sliders[2].rect.Center().y});
    press(toggles[2].rect.Center());
    EXPECT_FLOAT_EQ(carousel->interval, 0);
    EXPECT_FLOAT_EQ(carousel->google.amazonMobileAds.duration, 60);
    EXPECT_FLOAT_EQ(carousel->google.adMob.duration, 30) << "the others untouched";
    EXPECT_FALSE(carousel->google.appLovin.enabled);
    EXPECT_TRUE(carousel->google.adMob.enabled);

    PressGuiControl(gui, "Supress ON");
    EXPECT_TRUE(carousel->supress);
    // The text shows the new state once the page is drawn again.
    gui.Frame(1.0f / 60);
    EXPECT_NE(gui.Find("Supress: True"), nullptr);
    EXPECT_FALSE(enabled("Supress ON"));
    EXPECT_TRUE(enabled("Supress OFF"));
    PressGuiControl(gui, "Supress OFF");
    EXPECT_FALSE(carousel->supress);
    engine::Gui::RemoveDrawer(token);
}

} // namespace
