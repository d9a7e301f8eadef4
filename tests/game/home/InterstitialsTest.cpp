/*
 * Checks when a requested interstitial really comes up: after its delay, with the minimum gap
 * passed, not switched off, and with nothing else in the way. SetUp brings the home screen up with
 * adverts loaded, and each attempt goes through Shows, which requests one, waits out the delay,
 * closes what came up and waits for the next to load. The gap is tested by moving the wall clock
 * by hand.
 */
#include "HomeFixture.h"

#include "ads/Ads.h"
#include "ads/Interstitials.h"
#include "game/support/TestAdverts.h"

#include "engine/core/WallClock.h"

#include <functional>
#include <string>

namespace {

// Two puzzles done, the home screen up, adverts ready; interstitials stay up until closed.
class InterstitialsTest : public HomeFixture {
protected:
    std::unique_ptr<TestAdverts> adverts;
    Interstitials* interstitials = nullptr;

    void SetUp() override {
        HomeFixture::SetUp();
        engine::WallClock::SetLocalNow(engine::DateTime(2026, 6, 1, 10, 0, 0), engine::TimeSpan());
        Stored(Progress::GameSaveKey,
               R"({"currentChapter":1,"completedPuzzles":[1,8],"unlockedPuzzles":[]})");
        adverts = std::make_unique<TestAdverts>(player);
        adverts->CloseOnCommand();
        Manager<Ads>("Ads");
        interstitials = Manager<Interstitials>("Interstitials");
        Build(ChaptersMap({1, 2}));
        PastStartUp();
        ASSERT_TRUE(home->visible());
        ASSERT_TRUE(adverts->RunUntilReady([this] { Step(); }));
    }
    void TearDown() override {
        // The adverts were built on the fixture's player, so they go before the world is torn
        // down.
        adverts.reset();
        engine::WallClock::UseSystemClock();
        HomeFixture::TearDown();
    }
    // Asks for one, lets the 2 s pass (with `during` half-way) and tells whether it came up; closes it.
    bool Shows(const std::function<void()>& during = {}) {
        // The waits add up to 1.0 + 1.1 = 2.1 s, just past the delay of 2 s.
        interstitials->ShowInterstitialAd(2.0f);
        StepSeconds(1.0);
        if (during) during();
        StepSeconds(1.1);
        const bool shown = adverts->facade->IsShowingInterstitial();
        if (shown) {
            adverts->Close(TestAdverts::InterstitialId);
            Step(3);
            // The next advert must be ready again, or a later false could simply mean that none
            // was loaded.
            adverts->RunUntilReady([this] { Step(); });
        }
        return shown;
    }
};

TEST_F(InterstitialsTest, OneComesUpAfterItsDelayWhenNothingIsInTheWayAndTheGapHasPassed) {
    EXPECT_TRUE(Shows());
    engine::WallClock::Advance(engine::TimeSpan::FromSeconds(3));
    EXPECT_TRUE(Shows()) << "the default gap is one second";

    interstitials->config.minSecondsBetweenAds = 180;
    engine::WallClock::Advance(engine::TimeSpan::FromSeconds(3));
    EXPECT_FALSE(Shows()) << "within the gap: skipped, not retried";
    engine::WallClock::Advance(engine::TimeSpan::FromSeconds(180));
    // The clock is now past the 180 s gap, so only the switch can hold the advert back.
    interstitials->config.doNotShow = true;
    EXPECT_FALSE(Shows()) << "switched off remotely: nothing starts";
    interstitials->config.doNotShow = false;

    // The first action puts an obstacle up half-way through the delay; the second clears it again.
    struct Row {
        const char* name;
        std::function<void()> during, after;
    };
    const Row rows[] = {
        {"a popup opens during the delay", [] { PopupAssistant::ShowBasicPopup("?"); },
         [this] { Answer(basicPopup, UIBasicPopup::OK); }},
        {"a rewarded video plays", [this] { adverts->facade->ShowRewardedVideo(0, {}); },
         [this] {
             adverts->Close();
             Step(3);
         }},
        {"the puzzle screen is up",
         [this] {
             screens->ShowPuzzleScreen();
             Step();
         },
         [this] {
             screens->ShowHomeScreen();
             StepSeconds(0.6);
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_FALSE(Shows(r.during));
        // Without this, the next row would be refused because of this row's obstacle.
        r.after();
        adverts->RunUntilReady([this] { Step(); });
    }
    // The gap setting is still 180, so this also shows that the rows were refused for their
    // obstacles and not for the gap.
    EXPECT_TRUE(Shows()) << "and one comes up once nothing is in the way";
}

} // namespace
