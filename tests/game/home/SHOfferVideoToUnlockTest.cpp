/*
 * Plays a stuck player through the offer of a rewarded video that unlocks a split-word puzzle. The
 * fixture stores a save, builds the home screen, waits for an advert to load and has the offer
 * choose its candidate, so a test needs little more than a token balance to get an offer. From
 * there control runs from CanOffer to Offer, the popup's answer, the video and its close. The
 * outcome is read from the progress record, the home screen's input state and the reported events.
 */
#include "HomeFixture.h"

#include "ads/SHOfferVideoToUnlock.h"
#include "economy/Currency.h"
#include "economy/Sale.h"
#include "foundation/Settings.h"
#include "game/support/TelemetryStandIns.h"
#include "game/support/TestAdverts.h"
#include "puzzle/Map2.h"
#include "telemetry/Analytics.h"
#include "telemetry/Frbs.h"
#include "telemetry/FrbsAnalytics.h"

#include "engine/core/WallClock.h"

#include <functional>
#include <string>

namespace {

// A player past the classic map, stuck in split-word chapter 15 with one puzzle done, on the home screen.
class SHOfferVideoToUnlockTest : public HomeFixture {
protected:
    TelemetryStandIns telemetry;
    std::unique_ptr<TestAdverts> adverts;
    SHOfferVideoToUnlock* offer = nullptr;
    Settings* settings = nullptr;
    Sale* sale = nullptr;

    void SetUp() override {
        HomeFixture::SetUp();
        // A fixed time lets the interval be tested to the minute.
        engine::WallClock::SetUtcNow(engine::DateTime(2026, 3, 10, 12, 0, 0));
        Manager<Common::Frbs>("Frbs");
        Manager<Common::FrbsAnalytics>("FrbsAnalytics");
        sale = Manager<Sale>("Sale");
        const int first = *Map2::GetPuzzleNumberForChapterAndIndex(15, 0);
        // Chapter 3 lies beyond the two chapters of the map built below, which puts the player
        // past the classic map. The save goes in ahead of Build, so the game starts from it.
        Stored(Progress::GameSaveKey, R"({"currentChapter":3,"completedPuzzles":[],"unlockedPuzzles":[],)"
                                      R"("shardplay":{"open":true,"currentChapter":15,"completedPuzzles":[)" +
                                          std::to_string(first) + "]}}");
        adverts = std::make_unique<TestAdverts>(player);
        // The video stays up until a test calls Close, which leaves room to change things while it
        // plays.
        adverts->CloseOnCommand();
        Manager<Map2>("Map2");
        settings = Manager<Settings>("Settings");
        offer = Manager<SHOfferVideoToUnlock>("SHOfferVideoToUnlock");
        Build(ChaptersMap({1, 2}));
        // Chapter 15's puzzles are in the split-word set (a number it lacks is never offered).
        auto set = std::make_shared<SHPuzzlesAsset>();
        for (int i = 0; i < Map2::PuzzlesPerChapter; ++i) {
            SHPuzzlesAsset::Puzzle puzzle;
            puzzle.number = *Map2::GetPuzzleNumberForChapterAndIndex(15, i);
            puzzle.words = {{u"SUN", {{u"SUN", 0}}}};
            puzzle.grid = {0};
            set->puzzles.push_back(puzzle);
        }
        SHPuzzles::Find()->SetAsset(set);
        settings->mapMode(Settings::MapMode::Mixup);
        PastStartUp();
        ASSERT_TRUE(home->visible());
        // CanOffer refuses while no video is ready, so frames run until one is.
        ASSERT_TRUE(adverts->RunUntilReady([this] { Step(); }));
        offer->config.minTokens = 0;
        offer->ChooseCandidate();
        // The tests set the balance to cost / 2 - 1, and a price above 2 keeps that from going
        // negative (3 / 2 - 1 = 0).
        ASSERT_GT(offer->puzzleCost, 2);
    }
    void TearDown() override {
        // The adverts were built on the fixture's player, so they go before the fixture does. The
        // clock is shared by the whole process and would stay fixed for later tests if it were not
        // handed back.
        adverts.reset();
        HomeFixture::TearDown();
        engine::WallClock::UseSystemClock();
    }
};

// The limit is exclusive and uses integer division: at a price of 25, 12 tokens hold the offer
// back and 11 let it through.
TEST_F(SHOfferVideoToUnlockTest, TheOfferNeedsTokensBelowHalfThePriceAndUnlocksTheOfferedPuzzle) {
    const int cost = offer->puzzleCost;
    currency->tokens(cost / 2);
    EXPECT_FALSE(offer->CanOffer()) << "half the price, rounded down, is enough to wait for";
    currency->tokens(cost / 2 - 1);
    ASSERT_TRUE(offer->CanOffer());

    const int offered = offer->puzzleNumber;
    offer->Offer();
    Step();
    ASSERT_EQ(Active(), basicPopup);
    Answer(basicPopup, UIBasicPopup::OK);
    EXPECT_FALSE(offer->WaitingForAnswer());
    EXPECT_TRUE(adverts->facade->IsShowingRewardedVideo());
    EXPECT_FALSE(home->canvasGroup->blocksRaycasts) << "no taps on the home screen during the video";

    // The loop's candidate moves on while the video plays; the puzzle offered is the one unlocked.
    offer->puzzleNumber = offered + 1;
    adverts->Close();
    Step(3);
    EXPECT_TRUE(progress->IsUnlockedPuzzleSH(offered));
    EXPECT_FALSE(progress->IsUnlockedPuzzleSH(offered + 1));
    EXPECT_TRUE(home->canvasGroup->blocksRaycasts) << "input is back";
    offer->ChooseCandidate();
    EXPECT_FALSE(offer->CanOffer()) << "no second offer within the interval";
}

// The puzzle is completed after the player accepts and before the video closes, so the unlock has
// to go by the progress at the close, not at the offer.
TEST_F(SHOfferVideoToUnlockTest, APuzzleDoneWhileTheVideoPlaysIsNotUnlockedAgain) {
    currency->tokens(offer->puzzleCost / 2 - 1);
    ASSERT_TRUE(offer->CanOffer());
    const int offered = offer->puzzleNumber;
    offer->Offer();
    Step();
    Answer(basicPopup, UIBasicPopup::OK);
    ASSERT_TRUE(adverts->facade->IsShowingRewardedVideo());
    progress->SetCompletedPuzzleSH(offered);
    adverts->Close();
    Step(3);
    EXPECT_FALSE(progress->IsUnlockedPuzzleSH(offered));
}

// Each condition on its own holds the offer back, and the offer comes again once it is lifted.
TEST_F(SHOfferVideoToUnlockTest, EachConditionHoldsTheOfferBack) {
    const int cost = offer->puzzleCost;
    currency->tokens(cost / 2 - 1);
    auto& sh = progress->gameSaveData->shardplay;
    // A copy, not a reference, because the rows clear and extend the live list and put it back
    // from here.
    const std::vector<int> done = sh.completedPuzzles;
    const int other = *Map2::GetPuzzleNumberForChapterAndIndex(15, 5);
    // The candidate is chosen afresh for each question, so that a change to the config or the save
    // is taken into account.
    const auto offered = [&] {
        offer->ChooseCandidate();
        return offer->CanOffer();
    };
    ASSERT_TRUE(offered());

    struct Row {
        const char* name;
        std::function<void()> on, off;
    };
    // Each off lifts what its on set up, because the rows share one game and the next row counts
    // on an offer being possible. The interval ends between 719 and 721 minutes, and its row
    // leaves the last offer 721 minutes back.
    const Row rows[] = {
        {"a chapter below the configured one", [&] { offer->config.minChapter = 16; },
         [&] { offer->config.minChapter = 15; }},
        {"nothing done in the chapter", [&] { sh.completedPuzzles.clear(); },
         [&] { sh.completedPuzzles = done; }},
        {"15 done in the chapter",
         [&] {
             // Indexes 1 to 14 join the one puzzle done in SetUp, which makes 15.
             for (int i = 1; i < 15; ++i)
                 sh.completedPuzzles.push_back(*Map2::GetPuzzleNumberForChapterAndIndex(15, i));
         },
         [&] { sh.completedPuzzles = done; }},
        {"a puzzle open to play", [&] { sh.unlockedPuzzles = {other}; }, [&] { sh.unlockedPuzzles.clear(); }},
        {"the classic map", [&] { settings->mapMode(Settings::MapMode::Classic); },
         [&] { settings->mapMode(Settings::MapMode::Mixup); }},
        {"offered within the interval",
         [&] { offer->gameSaveData->whenLastOffered = engine::DateTime::UtcNow().AddMinutes(-719); },
         [&] { offer->gameSaveData->whenLastOffered = engine::DateTime::UtcNow().AddMinutes(-721); }},
        {"fewer tokens than the minimum", [&] { offer->config.minTokens = cost / 2; },
         [&] { offer->config.minTokens = 0; }},
        {"tokens enough to wait for", [&] { currency->tokens(cost / 2); },
         [&] { currency->tokens(cost / 2 - 1); }},
        {"a popup open", [&] { UIPopup::activePopup = basicPopup; }, [&] { UIPopup::activePopup.Reset(); }},
        {"no video", [&] { adverts->sdk->SetAnswer("isReady", TestAdverts::RewardedId, false); },
         [&] { adverts->sdk->SetAnswer("isReady", TestAdverts::RewardedId, true); }},
        {"a sale, and no offers during sales",
         [&] {
             sale->Begin();
             offer->config.offerWhenSaleOn = false;
         },
         [&] { sale->End(); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        r.on();
        EXPECT_FALSE(offered());
        r.off();
        EXPECT_TRUE(offered());
    }
    // The last row ended its sale but left offerWhenSaleOn false, so it is switched on here.
    sale->Begin();
    offer->config.offerWhenSaleOn = true;
    EXPECT_TRUE(offered()) << "offers go on during a sale by default";
    sale->End();
}

TEST_F(SHOfferVideoToUnlockTest, ADeclinedOfferIsReportedAndComesBackOnlyAfterTheInterval) {
    currency->tokens(offer->puzzleCost / 2 - 1);
    ASSERT_TRUE(offer->CanOffer());
    const int offered = offer->puzzleNumber;
    Analytics::ClearLoggedEvents();
    telemetry.events->Clear();
    offer->Offer();
    Step();
    ASSERT_EQ(Active(), basicPopup);
    Answer(basicPopup, UIPopup::CLOSE);
    EXPECT_FALSE(offer->WaitingForAnswer());
    EXPECT_FALSE(adverts->facade->IsShowingRewardedVideo());
    EXPECT_TRUE(adverts->sdk->CallsNamed("showAd").empty()) << "no video for a decline";
    EXPECT_FALSE(progress->IsUnlockedPuzzleSH(offered));
    ASSERT_FALSE(Analytics::LoggedEvents().empty());
    const auto& event = Analytics::LoggedEvents().back();
    EXPECT_EQ(event.name, "dev.SHOfferVideoToUnlock");
    EXPECT_EQ(event.parameters, (std::map<std::string, std::string>{{"result", "False"}}));
    EXPECT_EQ(telemetry.events->EventNames(),
              (std::vector<std::string>{"SHVideoToUnlockOffer", "SHWatchVideoToUnlockDecline"}));

    // 719 minutes fall short of the interval; 2 more make 721 and pass it.
    engine::WallClock::Advance(engine::TimeSpan::FromMinutes(719));
    offer->ChooseCandidate();
    EXPECT_FALSE(offer->CanOffer()) << "a declined offer waits the whole interval too";
    engine::WallClock::Advance(engine::TimeSpan::FromMinutes(2));
    offer->ChooseCandidate();
    EXPECT_TRUE(offer->CanOffer());
}

} // namespace
