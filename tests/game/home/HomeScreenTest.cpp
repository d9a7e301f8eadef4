/*
 * Plays the home screen through whole user actions: tapping puzzles, paying with tokens or a
 * video, finishing puzzles, and watching the badges, adverts and offer wall react. A test writes
 * its save records first, creates the extra managers it needs, builds the world and then steps
 * past start-up to the first showing. Time moves only as the tests drive it, by stepping frames or
 * by moving the wall clock, so delays can be checked just before and just after their end. The
 * wall clock and the offer-wall service are global, so the tests that replace them put them back.
 */
#include "HomeFixture.h"

#include "ads/AdWrapper.h"
#include "ads/Interstitials.h"
#include "ads/TJ.h"
#include "ads/TapjoyController.h"
#include "ads/VideoAdsThrottle.h"
#include "economy/ChapterRewards.h"
#include "economy/Currency.h"
#include "economy/Economy.h"
#include "economy/Sale.h"
#include "economy/UIChapterRewardsPopup.h"
#include "economy/WOTD.h"
#include "game/support/TestAdverts.h"
#include "online/FacebookConnectAssistant.h"
#include "puzzle/BonusPuzzles.h"
#include "ui/UIHomeScreen.h"
#include "ui/UIPopups.h"

#include "platform/offerwall/ScriptedOfferWallService.h"

#include "engine/core/WallClock.h"
#include "engine/io/Folders.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

class HomeScreenTest : public HomeFixture {
protected:
    // Set by BuildHome, and null in tests that build their world themselves.
    Interstitials* interstitials = nullptr;

    // A returning player in chapter 1 with puzzles 1 and 8 done; puzzle 5 costs 3 tokens, 16 is the boss.
    void BuildHome(int tokens) {
        // The record goes into the store before Build, so that the start-up reads this player and
        // not a new one.
        Stored(Progress::GameSaveKey,
               "{\"currentChapter\":1,\"completedPuzzles\":[1,8],\"unlockedPuzzles\":[]}");
        interstitials = Manager<Interstitials>("Interstitials");
        Build(ChaptersMap({1, 2}), Prices({{5, 3}, {16, 4}}));
        // Set after the start: a low balance at start is refilled by the catch-up.
        currency->tokens(tokens);
        PastStartUp();
        // A failed ASSERT leaves only this helper; the calling test would still go on.
        ASSERT_TRUE(home->visible());
    }

    void PlayForAVideo(bool facadeGoes);

    // Searches the saved text for the whole list, so it is true only when the puzzle is the sole
    // unlocked one: [5] matches for 5, but [5,16] does not.
    bool UnlockSaved(int puzzle) const {
        return Stored(Progress::GameSaveKey).find("\"unlockedPuzzles\":[" + std::to_string(puzzle) + "]") !=
               std::string::npos;
    }
};

TEST_F(HomeScreenTest, ClosedBossGetsTheMessageAndNoPuzzlePopup) {
    // Ten tokens cover the boss's price of 4, so it is the closed boss and not the balance that
    // brings up the message.
    BuildHome(10);
    TapPuzzle(16);
    StepSeconds(0.3);
    EXPECT_EQ(Active(), basicPopup);
    EXPECT_EQ(basicPopup->message, StringTable::Get("boss_popup_message", 1).value());
    EXPECT_FALSE(puzzlePopup->CanHide());

    // Once the boss is open the same tap opens the puzzle popup.
    Answer(basicPopup, UIBasicPopup::OK);
    progress->SetUnlockedPuzzle(16);
    TapPuzzle(16);
    StepSeconds(0.3);
    EXPECT_EQ(Active(), puzzlePopup);
}

TEST_F(HomeScreenTest, PricedPuzzleShowsThePopupWithItsPrice) {
    BuildHome(10);
    TapPuzzle(5);
    StepSeconds(0.3);
    ASSERT_EQ(Active(), puzzlePopup);
    EXPECT_EQ(puzzlePopup->puzzleNumber, 5);
    EXPECT_FALSE(puzzlePopup->shardplay);
    EXPECT_EQ(puzzlePopup->tokenText->text, "3");
}

TEST_F(HomeScreenTest, TooFewTokensKeepThePuzzleShut) {
    // One token short of the price of 3. The refusal must leave the balance, the lock and the
    // visible screen as they were.
    BuildHome(2);
    TapPuzzle(5);
    StepSeconds(0.3);
    Answer(puzzlePopup, UIPuzzlePopup::PLAY);
    EXPECT_EQ(Active(), notEnoughPopup);
    EXPECT_EQ(notEnoughPopup->currencyType, CurrencyType::Tokens);
    EXPECT_FALSE(progress->IsUnlockedPuzzle(5));
    EXPECT_EQ(currency->tokens(), 2);
    EXPECT_TRUE(home->visible());
    EXPECT_FALSE(puzzleScreen->isShowing);
}

TEST_F(HomeScreenTest, PayingSavesTheUnlockTakesTheTokensAndOpensThePuzzle) {
    // Exactly the price, the lowest balance that still pays: 3 - 3 leaves 0.
    BuildHome(3);
    TapPuzzle(5);
    StepSeconds(0.3);
    Answer(puzzlePopup, UIPuzzlePopup::PLAY);
    // The unlock, its saved record and the payment are checked before any further wait, so they do
    // not depend on the screen change that follows.
    EXPECT_TRUE(progress->IsUnlockedPuzzle(5));
    EXPECT_TRUE(UnlockSaved(5));
    EXPECT_EQ(currency->tokens(), 0);
    StepSeconds(0.6);
    EXPECT_TRUE(puzzleScreen->visible());
    EXPECT_FALSE(home->visible());

    // An opened puzzle is not paid for twice.
    screens->ShowHomeScreen();
    StepSeconds(0.6);
    // The first payment left 0, so a fresh balance is needed to notice a second charge, which
    // would turn 5 into 2.
    currency->tokens(5);
    TapPuzzle(5);
    StepSeconds(0.3);
    Answer(puzzlePopup, UIPuzzlePopup::PLAY);
    EXPECT_EQ(currency->tokens(), 5);
}

TEST_F(HomeScreenTest, TheDebugPageOpensCompletedPuzzlesToViewOrReplayAndOthersToPlay) {
    BuildHome(0);
    using Open = UIHomeScreen::DebugOpen;
    // Viewing and replaying need a completed puzzle, playing needs one that is not completed, and
    // 999 is not on the map. Puzzle 5 may be played with no tokens although it costs 3, so the
    // price does not count here.
    struct Case {
        Open kind;
        int puzzle;
        bool allowed;
    } cases[] = {{Open::View, 1, true},  {Open::Replay, 1, true}, {Open::Play, 1, false},
                 {Open::View, 5, false}, {Open::Play, 5, true},   {Open::Play, 999, false}};
    for (const Case& c : cases)
        EXPECT_EQ(home->DebugCanOpen(c.kind, c.puzzle), c.allowed)
            << static_cast<int>(c.kind) << " " << c.puzzle;
    screens->ShowPuzzleScreen();
    StepSeconds(0.6);
    EXPECT_FALSE(home->DebugCanOpen(Open::Play, 5)) << "only from the home screen";
}

// Puzzle 5 is offered for a video; `facadeGoes` takes the ad facade away while the video plays.
void HomeScreenTest::PlayForAVideo(bool facadeGoes) {
    TestAdverts adverts(player);
    // The video stays up until Close is called, which leaves time to look at the home screen while
    // it plays.
    adverts.CloseOnCommand();
    auto* throttle = Manager<VideoAdsThrottle>("VideoAdsThrottle");
    // With no tokens the price of 3 cannot be paid, so only the video can open puzzle 5.
    BuildHome(0);
    // The advert has to be loaded before the tap, since the offer depends on a video that can
    // play.
    ASSERT_TRUE(adverts.RunUntilReady([this] { Step(); }));
    throttle->watchVideoToPlay = 5;
    TapPuzzle(5);
    StepSeconds(0.3);
    Answer(puzzlePopup, UIPuzzlePopup::PLAY);
    EXPECT_FALSE(throttle->CanWatchVideoToPlayPuzzle(5)) << "the offer is used up at once";
    EXPECT_FALSE(home->canvasGroup->blocksRaycasts) << "no taps on the home screen during the video";
    EXPECT_FALSE(progress->IsUnlockedPuzzle(5));
    if (facadeGoes) {
        // No Close is sent on this path, so input has to come back without the video's end being
        // reported.
        engine::Object::Destroy(adverts.facade->gameObject());
        Step();
    } else {
        adverts.Close();
        Step(3);
    }
    EXPECT_TRUE(home->canvasGroup->blocksRaycasts) << "input is back";
    EXPECT_EQ(progress->IsUnlockedPuzzle(5), !facadeGoes)
        << "only a video watched to its end opens the puzzle";
    EXPECT_EQ(currency->tokens(), 0) << "and takes no tokens";
}

TEST_F(HomeScreenTest, AVideoToPlayEndsAndGivesInputBack) {
    PlayForAVideo(false);
}

TEST_F(HomeScreenTest, AVideoToPlayEndsEvenWhenTheAdFacadeGoesAway) {
    PlayForAVideo(true);
}

TEST_F(HomeScreenTest, ProgressAnimationLengths) {
    using PC = UIHomeScreen::PuzzleCompleted;
    // Puzzle 3 is fixed; the arguments vary only what else its completion brought about.
    auto completed = [](int boss, int chapter, int w1, int w2) {
        PC c;
        c.puzzle = 3;
        c.bossUnlocked = boss;
        c.chapterUnlocked = chapter;
        c.word1 = w1;
        c.word2 = w2;
        return c;
    };
    struct Case {
        PC completed;
        bool splitWord;
        float seconds;
    };
    // A plain completion takes 2 s. The first word adds 2 and the second 1 more, where -1 means
    // none and 0 is already a word. A boss or a new chapter adds 7, so a boss with two words takes
    // 5 + 7 = 12. A split word adds 2.5, but only together with a new chapter: 9 becomes 11.5,
    // while the plain 2 stays 2.
    const std::vector<Case> cases = {
        {completed(0, 0, -1, -1), false, 2}, {completed(0, 0, 0, -1), false, 4},
        {completed(0, 0, 0, 1), false, 5},   {completed(16, 0, 0, 1), false, 12},
        {completed(0, 2, -1, -1), false, 9}, {completed(0, 2, -1, -1), true, 11.5f},
        {completed(0, 0, -1, -1), true, 2},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(UIHomeScreen::ProgressAnimationSeconds(c.completed, c.splitWord), c.seconds);
}

TEST_F(HomeScreenTest, AFinishedMapWordsCoinsAreSavedBeforeTheHomeScreenShows) {
    // chapter 1 spells one map word over puzzles 1 to 3
    auto asset = ChaptersMap({1, 2});
    MapAsset::Chapter::Localisation english;
    english.key = "english";
    // The save already has puzzles 1 and 2, so completing 3 is what finishes the word.
    english.words.push_back({"SUN", 0, {1, 2, 3}});
    asset->chapters.back().localisations.push_back(english);
    Stored(Progress::GameSaveKey, "{\"currentChapter\":1,\"completedPuzzles\":[1,2],\"unlockedPuzzles\":[]}");
    Build(asset);
    PastStartUp();
    // Both are read before the completion, so the checks below compare with the state that the
    // reward was earned in.
    int reward = economy->GetMapWordReward();
    int coins = currency->coins();
    progress->SetCompletedPuzzle(3);
    home->PuzzleWasCompleted(3, 0, 0);
    Step(); // the end-of-frame flush
    // the app may close now: the saved record owes the coins, which the next start pays
    auto saved = nlohmann::json::parse(Stored(Currency::GameSaveKey));
    // A missing entry reads as 0 and would not match a real reward.
    EXPECT_EQ(saved["pendingCoins"].value("6", 0), reward);
    // The balance has not moved yet: the coins are only owed at this point.
    EXPECT_EQ(currency->coins(), coins);
}

TEST_F(HomeScreenTest, InterstitialWaitsForTheAnimationFromTheSecondShowing) {
    BuildHome(10);
    EXPECT_EQ(interstitials->requests, 0) << "the first showing asks for no advert";

    // Home has to be hidden and shown again, because the first showing asks for no advert and the
    // progress animation starts with a showing.
    puzzleScreen->Show(false);
    home->Hide(false);
    Step();
    progress->SetCompletedPuzzle(2);
    // Reported while home is hidden; the Show that follows picks it up and animates it.
    home->PuzzleWasCompleted(2, 0, 0);
    home->Show(false);
    Step();
    EXPECT_TRUE(home->isAnimatingProgress);
    EXPECT_EQ(home->puzzleCompleted.puzzle, 0) << "the chapters have read the completion";
    // This completion has no word, boss or chapter, so its animation lasts 2 s. At 1.9 s nothing
    // may have been requested, and at 2.1 s there is exactly one request.
    StepSeconds(1.9);
    EXPECT_EQ(interstitials->requests, 0);
    StepSeconds(0.2);
    EXPECT_FALSE(home->isAnimatingProgress);
    EXPECT_EQ(interstitials->requests, 1);
    EXPECT_FLOAT_EQ(interstitials->lastDelay, UIHomeScreen::InterstitialDelay);
}

} // namespace

namespace {

TEST_F(HomeScreenTest, TheChapterRewardsBadgeShowsUntilThePerkIsSeenFromHome) {
    Stored(ChapterRewards::GameSaveKey, R"({"rewardType":3,"chapter":1,"popupCount":1})");
    Stored(Progress::GameSaveKey, R"({"currentChapter":1,"completedPuzzles":[8],"unlockedPuzzles":[]})");
    auto* rewards = Manager<ChapterRewards>("ChapterRewards");
    auto* popup = Manager<UIChapterRewardsPopup>("ChapterRewardsPopup");
    Build(ChaptersMap({1, 2}), Prices({{5, 3}, {16, 4}}));
    // The popup and the two badges are attached after Build but before the first showing, which is
    // what sets the badges.
    popups->chapterRewardsPopup = popup;
    home->chapterRewardsBadge = MakeRect("ChapterRewardsBadge", home->gameObject())->gameObject();
    home->dropdownBadge = MakeRect("DropdownBadge", home->gameObject())->gameObject();
    PastStartUp();
    ASSERT_TRUE(home->visible());
    EXPECT_TRUE(home->chapterRewardsBadge->ActiveSelf()) << "seen after the boss only";
    EXPECT_TRUE(home->dropdownBadge->ActiveSelf());

    // Only the events are raised, with no real popup on screen: a show followed by a hide is what
    // counts as having seen the perk.
    UIPopup::onShow.Raise(popup); // opened from the dropdown
    UIPopup::onHide.Raise(popup);
    EXPECT_FALSE(home->chapterRewardsBadge->ActiveSelf());
    EXPECT_FALSE(home->dropdownBadge->ActiveSelf());

    // A cloud copy merged in can bring the count back.
    rewards->gameSaveData->popupCount = 1;
    // Changing the count by itself tells nobody; the sync event makes the badge read it again,
    // with no frame in between.
    FacebookConnectAssistant::OnDidSyncProgressEvent.Raise();
    EXPECT_TRUE(home->chapterRewardsBadge->ActiveSelf());
}

// The badge follows the word of the day at once, with no frame in between: solved, a new day, a changed
// language; while the screen is hidden it waits, and the next showing sets it.
TEST_F(HomeScreenTest, TheWordOfTheDayBadgeFollowsTheWordAsItChanges) {
    // A fixed morning hour makes each 24-hour advance land on the next calendar day.
    engine::WallClock::SetLocalNow(engine::DateTime(2026, 3, 10, 9, 0, 0), engine::TimeSpan());
    Stored(Progress::GameSaveKey, R"({"currentChapter":2,"completedPuzzles":[],"unlockedPuzzles":[]})");
    auto* wotd = Manager<WOTD>("WOTD");
    // Each list holds a single word, so the id tells which list the word of the day came from.
    auto list = [](int id) {
        auto asset = std::make_shared<WOTDAsset>();
        WOTDWord word;
        word.id = id;
        word.letters = u"CAT";
        word.lettersLength = 3;
        asset->obj.words.push_back(word);
        return asset;
    };
    wotd->wotdAsset = list(1001);
    Build();
    home->wotdBadge = MakeRect("WOTDBadge", home->gameObject())->gameObject();
    PastStartUp();
    ASSERT_TRUE(home->visible());
    ASSERT_TRUE(wotd->HasWord());
    EXPECT_TRUE(home->wotdBadge->ActiveSelf()) << "today's word waits";

    wotd->SetComplete();
    EXPECT_FALSE(home->wotdBadge->ActiveSelf()) << "solved while home shows";
    // Moving the clock does not solve or replace anything by itself; the Refresh after it picks up
    // the new day.
    engine::WallClock::Advance(engine::TimeSpan::FromHours(24));
    wotd->Refresh();
    EXPECT_TRUE(home->wotdBadge->ActiveSelf()) << "a new day's word";
    wotd->LoadList(list(7007));
    EXPECT_FALSE(home->wotdBadge->ActiveSelf()) << "a changed language counts today as solved";
    // A refresh on the same day must not bring the new list's word back as unsolved.
    wotd->Refresh();
    EXPECT_FALSE(home->wotdBadge->ActiveSelf());

    home->Hide(false);
    engine::WallClock::Advance(engine::TimeSpan::FromHours(24));
    wotd->Refresh();
    EXPECT_FALSE(home->wotdBadge->ActiveSelf()) << "left alone while hidden";
    // The word became due while home was hidden, so this showing has to catch up without another
    // Refresh.
    home->Show(false);
    EXPECT_TRUE(home->wotdBadge->ActiveSelf()) << "set by the showing";
    // The clock is shared by the whole process, and a later test would otherwise run on this date.
    engine::WallClock::UseSystemClock();
}

TEST_F(HomeScreenTest, TheOfferWallPromotionHoldsBackWhileASaleRuns) {
    Stored(Progress::GameSaveKey, R"({"currentChapter":2,"completedPuzzles":[],"unlockedPuzzles":[]})");
    auto* sale = Manager<Sale>("Sale");
    Build();
    PastStartUp();
    ASSERT_TRUE(home->visible());
    EXPECT_FALSE(TapjoyController::PromotionHoldsBack());
    // The answer follows the sale at once: true right after Begin and false right after End, with
    // no frame stepped.
    sale->Begin();
    EXPECT_TRUE(TapjoyController::PromotionHoldsBack());
    sale->End();
    EXPECT_FALSE(TapjoyController::PromotionHoldsBack());
}

// The first-time placement of the offer wall shows once, at the moment the last of its conditions comes
// true: the home screen showing, or the placement's content arriving.
class HomeFirstTimePlacementTest : public HomeFixture {
protected:
    // Does not own the service: Install takes the unique_ptr, and the pointer holds until TearDown
    // installs null.
    platform::ScriptedOfferWallService* sdk = nullptr;
    TJ* tj = nullptr;

    void BuildWithOfferWall() {
        Stored(Progress::GameSaveKey, R"({"currentChapter":2,"completedPuzzles":[],"unlockedPuzzles":[]})");
        auto scripted = std::make_unique<platform::ScriptedOfferWallService>();
        sdk = scripted.get();
        // Content becomes ready some frames after a request, so arrival is a separate moment that
        // a test can place before or after the showing.
        sdk->scripts[TapjoyController::FirstTimePlacement].readyAfterFrames = 5;
        platform::OfferWallService::Install(std::move(scripted));
        const auto assets = engine::Folders::AssetsPath();
        engine::Folders::SetAssetsPath(std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets");
        tj = Manager<TJ>("TJ"); // wakes with the game's offer-wall settings
        engine::Folders::SetAssetsPath(assets);
        Manager<TapjoyController>("TapjoyController");
        Build();
        tj->SetUserConsent(true);
        PastStartUp();
        StepSeconds(1.5); // past the controller's settling second
        ASSERT_TRUE(tj->IsInitialised());
    }
    // The world goes first, so that objects which reach for the offer wall while being destroyed
    // still find it installed.
    void TearDown() override {
        HomeFixture::TearDown();
        platform::OfferWallService::Install(nullptr);
    }
    // Counts the show calls recorded by the scripted service, which tells one showing from two.
    int Shown() const {
        return sdk->Count(std::string("ShowContent ") + TapjoyController::FirstTimePlacement);
    }
    void ContentArrives() {
        ASSERT_TRUE(tj->RequestPlacement(TapjoyController::FirstTimePlacement, {}));
        // Eight frames leave room beyond the five the script needs.
        Step(8);
    }
};

TEST_F(HomeFirstTimePlacementTest, ShowsOnceWhenTheContentArrivesLast) {
    BuildWithOfferWall();
    ASSERT_TRUE(home->visible());
    // Home is up but no content has come, so one of the two conditions is still open.
    EXPECT_EQ(Shown(), 0);
    ContentArrives();
    EXPECT_EQ(Shown(), 1);
    // Once per run: content that comes again stays unshown.
    sdk->Dismiss(TapjoyController::FirstTimePlacement);
    Step(3);
    ContentArrives();
    // Both triggers are repeated, content arriving and home showing, and the count must stay at 1.
    home->Hide(false);
    home->Show(false);
    EXPECT_EQ(Shown(), 1);
}

TEST_F(HomeFirstTimePlacementTest, ShowsOnceWhenTheHomeScreenShowsLast) {
    BuildWithOfferWall();
    // Hidden first, so that the content arrives with home's condition unmet.
    home->Hide(false);
    ContentArrives();
    StepSeconds(1);
    EXPECT_EQ(Shown(), 0) << "the home screen is hidden";
    home->Show(false);
    EXPECT_EQ(Shown(), 1) << "at the showing, with no frame in between";
    Step(3);
    EXPECT_EQ(Shown(), 1);
}

class HomeBonusBadgeTest : public HomeFixture {};

TEST_F(HomeBonusBadgeTest, TheBadgeLightsForASlotToPlayOrStartAndFollowsTheTimer) {
    engine::WallClock::SetLocalNow(engine::DateTime(2026, 3, 1, 12, 0, 0), engine::TimeSpan());
    // A returning player, so the home screen opens rather than the tutorial.
    Stored(Progress::GameSaveKey, "{\"currentChapter\":1,\"completedPuzzles\":[1,8]}");
    BonusPuzzles* bonus = Manager<BonusPuzzles>("BonusPuzzles");
    Build();
    auto bonusCatalogue = std::make_shared<PuzzlesAsset>();
    bonusCatalogue->puzzles.resize(1);
    bonusCatalogue->puzzles[0].number = 5001;
    // The main catalogue is handed back unchanged; only the bonus one is replaced.
    puzzles->SetCatalogues(puzzles->puzzlesAsset, bonusCatalogue);
    auto table = std::make_shared<BonusPuzzleInfoCollectionAsset>();
    table->collection.list = {{"", 5001, 3}};
    bonus->SetTable(table);
    home->bonusPuzzlesBadge = MakeRect("BonusBadge", home->gameObject()->Find("Body"))->gameObject();
    PastStartUp();
    ASSERT_TRUE(home->visible());
    auto lit = [&] { return home->bonusPuzzlesBadge->ActiveSelf(); };
    // Nothing has been found yet, so there is no slot to play or start.
    EXPECT_FALSE(lit());

    // Found while away: the next showing puts it in a slot that can be started.
    bonus->FoundBonusPuzzle(5001);
    // Showing home again is what moves the found puzzle into a slot.
    home->Show(false);
    Step();
    EXPECT_EQ(bonus->GetSlotState(0), BonusPuzzles::SlotState::Open);
    EXPECT_TRUE(lit());

    bonus->OpenSlot(0);
    home->Show(false);
    Step();
    EXPECT_FALSE(lit()) << "a slot on its timer has nothing to do yet";

    // One second past the timer's length, so the check does not sit on the boundary. Home is not
    // shown again here; it has to notice the end by itself during the two frames.
    engine::WallClock::Advance(engine::TimeSpan::FromSeconds(BonusPuzzles::TimerDurationSeconds + 1));
    Step(2);
    EXPECT_TRUE(lit()) << "the timer's end lights it while the screen shows";
    engine::WallClock::UseSystemClock();
}

} // namespace
