#include "HomeFixture.h"

#include "ads/SHOfferVideoToUnlock.h"
#include "economy/Currency.h"
#include "foundation/Settings.h"
#include "game/support/TestAdverts.h"
#include "puzzle/Map2.h"

#include <string>

namespace {

// A player past the classic map, stuck in split-word chapter 15 with one puzzle done, on the home screen.
class SHOfferVideoToUnlockTest : public HomeFixture {
protected:
    std::unique_ptr<TestAdverts> adverts;
    SHOfferVideoToUnlock* offer = nullptr;

    void SetUp() override {
        HomeFixture::SetUp();
        const int first = *Map2::GetPuzzleNumberForChapterAndIndex(15, 0);
        Stored(Progress::GameSaveKey, R"({"currentChapter":3,"completedPuzzles":[],"unlockedPuzzles":[],)"
                                      R"("shardplay":{"open":true,"currentChapter":15,"completedPuzzles":[)" +
                                          std::to_string(first) + "]}}");
        adverts = std::make_unique<TestAdverts>(player);
        adverts->CloseOnCommand();
        Manager<Map2>("Map2");
        Settings* settings = Manager<Settings>("Settings");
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
        ASSERT_TRUE(adverts->RunUntilReady([this] { Step(); }));
        offer->config.minTokens = 0;
        offer->ChooseCandidate();
        ASSERT_GT(offer->puzzleCost, 2);
    }
    void TearDown() override {
        adverts.reset();
        HomeFixture::TearDown();
    }
};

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

} // namespace
