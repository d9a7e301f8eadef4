/*
 * Tests the reward that comes with entering a chapter: which kind becomes current, how long it
 * applies, and what it does to prices, hints, boss rewards, the home screen text and the badge. A
 * test starts a ProgressWorld from stored progress and reward records, then either activates a
 * chapter or raises the events that the game would raise, and reads the answers from
 * ChapterRewards, the economy, the progress or the saved text. The table tests rebuild the world
 * for each case, so nothing but the text they pass on goes from one case to the next. The wall
 * clock is set by hand, which makes waiting times exact.
 */
#include "game/puzzle/ProgressWorld.h"
#include "game/support/MapOfChapters.h"

#include "ads/AdWrapper.h"
#include "economy/ChapterRewards.h"
#include "economy/UIChapterRewardsPopup.h"
#include "foundation/text/StringTable.h"
#include "puzzle/UIPuzzle.h"
#include "ui/UIPopups.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>

namespace {

using Kind = ChapterRewards::RewardType;
using engine::DateTime;
using engine::TimeSpan;
using engine::WallClock;

// Eight chapters; the eighth holds puzzles 17..32 (priced as the shipped table), the others puzzles of
// their own from 1001 on.
std::shared_ptr<MapAsset> EightChapters() {
    auto map = std::make_shared<MapAsset>();
    // Chapters are added from 8 down to 1, so a chapter's place in the list says nothing about its
    // number.
    for (int number = 8; number >= 1; --number) {
        MapAsset::Chapter chapter;
        chapter.number = number;
        chapter.puzzles.resize(16);
        // A chapter n below 8 gets 16 ids from 1001 + 16n: chapter 1 has 1017 to 1032 and chapter
        // 7 has 1113 to 1128, so no two chapters share a puzzle. The last id is the boss, which is
        // 32 in chapter 8.
        std::iota(chapter.puzzles.begin(), chapter.puzzles.end(), number == 8 ? 17 : 1001 + 16 * number);
        chapter.bossPuzzle = chapter.puzzles.back();
        map->chapters.push_back(chapter);
    }
    return map;
}

// The pointers to the rewards and the popup are set by Start. Fresh destroys the world they belong
// to, so after it they may not be used until Start has run again.
class ChapterRewardsTest : public ::testing::Test {
protected:
    std::unique_ptr<ProgressWorld> w = std::make_unique<ProgressWorld>();
    ChapterRewards* rewards = nullptr;
    UIChapterRewardsPopup* popup = nullptr;

    // With a fixed local time the clock moves only when a test advances it, so the wait between
    // videos can be compared to the tick.
    void SetUp() override { WallClock::SetLocalNow(DateTime(2026, 5, 4, 18, 0, 0), TimeSpan::FromHours(2)); }
    void TearDown() override {
        // The active popup is held statically and may be the one from this test's world.
        UIPopup::activePopup.Reset();
        WallClock::UseSystemClock();
    }

    void Start(const std::string& progress, const std::string& record = "",
               std::shared_ptr<MapAsset> map = TwoChapterMap()) {
        // Both texts have to be in the store before the world is built and started, because they
        // are what the run loads. An empty record is not stored at all, which stands for a player
        // without one.
        w->Stored("Progress.8", progress);
        if (!record.empty()) w->Stored("ChapterRewards", record);
        w->Build(std::move(map));
        w->world->Add<StringTable>("StringTable")->Init("english");
        rewards = w->world->Add<ChapterRewards>("ChapterRewards");
        auto* popups = w->world->Add<UIPopups>("Popups");
        popup = w->world->Add<UIChapterRewardsPopup>("ChapterRewardsPopup");
        popups->chapterRewardsPopup = popup;
        w->Start();
    }
    // A new run on an empty store, for the next case of a table.
    void Fresh() {
        UIPopup::activePopup.Reset();
        // The old world goes before the new one is made; assigning directly would construct the
        // second while the first still exists.
        w.reset();
        w = std::make_unique<ProgressWorld>();
    }
    const ChapterRewards::GameSaveData& Data() const { return *rewards->gameSaveData; }
    // Uses find rather than indexing, so asking about a gift that isn't there gives 0 and leaves
    // the table unchanged.
    int PendingGift(CurrencyType type) const {
        const auto& table = type == CurrencyType::Coins ? w->currency->gameSaveData->pendingCoins
                                                        : w->currency->gameSaveData->pendingTokens;
        auto it = table.find(Currency::PendingId::ChapterReward);
        return it == table.end() ? 0 : it->second;
    }
    // A rewarded video dismissed while the popup is the one on screen.
    void VideoWatched() {
        // A video counts for the rewards only while this popup is active, so it is made active
        // before the event is raised.
        UIPopup::activePopup = popup;
        AdWrapper::OnDidShowRewardedVideoEvent.Raise(true);
    }
};

TEST_F(ChapterRewardsTest, EachActivationMakesItsChaptersRowCurrentWhileThePlayerStaysThere) {
    struct Case {
        const char* name;
        int current, activated;
        Kind kind;
        int context;
        const char* homeText;
        int pendingTokens;
    };
    // The first two cases activate the chapter the player is in, and having no row for it still
    // reads as "already received". In the third the player is in chapter 2 while chapter 8 is
    // activated, so nothing becomes current and the text says that no reward is active.
    const Case cases[] = {
        {"chapter 2's gift of tokens", 2, 2, Kind::Tokens, 20, "reward_already_received", 20},
        {"chapter 75 has no row", 75, 75, Kind::None, 0, "reward_already_received", 0},
        {"the player has moved on without one", 2, 8, Kind::None, 0, "no_reward_active", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case begins with chapter 1's doubling on record, which the activation must move
        // into previousRewardType.
        Fresh();
        Start(R"({"currentChapter":)" + std::to_string(c.current) + "}", R"({"rewardType":3,"chapter":1})",
              MapOfChapters(74));
        rewards->ActivateReward(c.activated);
        EXPECT_EQ(rewards->GetCurrentRewardType(), c.kind);
        EXPECT_EQ(Data().previousRewardType, Kind::DoublePuzzleRewards);
        Kind kind = Kind::DoublePuzzleRewards;
        // No case expects -1, so a context of 0 after a false return shows that the call wrote it.
        int context = -1;
        EXPECT_EQ(rewards->GetCurrentReward(kind, context), c.kind != Kind::None);
        EXPECT_EQ(context, c.context);
        EXPECT_EQ(rewards->HomeScreenTextId(), c.homeText);
        EXPECT_EQ(PendingGift(CurrencyType::Tokens), c.pendingTokens) << "held until collected";
        EXPECT_FALSE(rewards->ArePuzzleRewardsDoubled());
        EXPECT_FALSE(rewards->DoPuzzlesHaveFixedCost());
        EXPECT_EQ(rewards->GetNumVideosRemaining(), 0);
        w->world->Frames(1); // the flush asked for
        EXPECT_NE(w->Stored("ChapterRewards").find("\"chapter\":" + std::to_string(c.activated)),
                  std::string::npos);
    }
}

// A boss doubles its rewards only when its own chapter's doubling was the reward that the boss's
// activation replaced: a doubling left from a chapter long before (chapters skipped on the way) doesn't.
TEST_F(ChapterRewardsTest, ABossDoublesOnlyUnderItsOwnChaptersDoubling) {
    struct Case {
        const char* name;
        int current;
        const char* record;
        int activated; // 0: none in this run
        int boss;      // the chapter whose boss was just beaten
        bool doubled;
    };
    // In the first case chapter 20 replaces chapter 19's own doubling, so boss 19 pays double;
    // with chapter 4's doubling replaced instead, it doesn't. Chapter 5 is refused even with a
    // doubling on record. The last two records name no previous chapter, so the answer rests on
    // the chapter they do name: 20 directly follows boss 19's chapter, 5 doesn't.
    const Case cases[] = {
        {"chapter 19's own doubling", 20, R"({"rewardType":3,"chapter":19})", 20, 19, true},
        {"chapter 4's doubling, chapters skipped since", 20, R"({"rewardType":3,"chapter":4})", 20, 19,
         false},
        {"a doubling row under another reward", 20, R"({"rewardType":5,"chapter":19})", 20, 19, false},
        {"a chapter that doesn't double", 6, R"({"rewardType":3,"chapter":5})", 6, 5, false},
        {"a record kept before the previous chapter was", 20,
         R"({"previousRewardType":3,"rewardType":9,"chapter":20})", 0, 19, true},
        {"the same record after skipped chapters", 20,
         R"({"previousRewardType":3,"rewardType":9,"chapter":5})", 0, 19, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Start(R"({"currentChapter":)" + std::to_string(c.current) + "}", c.record, MapOfChapters(74));
        if (c.activated) rewards->ActivateReward(c.activated);
        EXPECT_EQ(rewards->AreBossRewardsDoubled(c.boss), c.doubled);
        if (!c.activated) continue;
        w->world->Frames(1);
        // The next run reads the same answer from the record.
        std::string saved = w->Stored("ChapterRewards");
        // The store goes with the world, so the text was copied out first and is handed to the new
        // run as its record.
        Fresh();
        Start(R"({"currentChapter":)" + std::to_string(c.current) + "}", saved, MapOfChapters(74));
        EXPECT_EQ(rewards->AreBossRewardsDoubled(c.boss), c.doubled) << saved;
    }
}

TEST_F(ChapterRewardsTest, PerksAnswerOnlyForTheirKindAndChapter) {
    struct Case {
        const char* name;
        std::string record;
        bool doubled, bonusDoubled, fixedCost, hintFree;
        const char* homeText;
    };
    // The last case has the same kind as the first but belongs to chapter 1 while the player is in
    // chapter 2, so every perk is off.
    const Case cases[] = {
        {"doubled puzzle rewards", R"({"rewardType":3,"chapter":2})", true, false, false, false,
         "double_reward2"},
        {"doubled bonus rewards", R"({"rewardType":8,"chapter":2})", false, true, false, false,
         "bonus_double_reward"},
        {"one price", R"({"rewardType":6,"context":10,"chapter":2})", false, false, true, false,
         "puzzle_cost2"},
        {"a free hint", R"({"rewardType":4,"chapter":2})", false, false, false, true, "free_hint2"},
        {"a perk of a chapter left behind", R"({"rewardType":3,"chapter":1})", false, false, false, false,
         "no_reward_active"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Start(R"({"currentChapter":2})", c.record);
        EXPECT_EQ(rewards->ArePuzzleRewardsDoubled(), c.doubled);
        EXPECT_EQ(rewards->AreBonusPuzzleRewardsDoubled(), c.bonusDoubled);
        EXPECT_EQ(rewards->DoPuzzlesHaveFixedCost(), c.fixedCost);
        EXPECT_EQ(rewards->IsHintFree(), c.hintFree);
        EXPECT_EQ(rewards->HomeScreenTextId(), c.homeText);
        // Puzzle 17 costs 2 tokens by the table. Only the one-price reward changes that, to the 10
        // stored as the record's context.
        EXPECT_EQ(w->economy->GetPuzzleTokenCost(17), c.fixedCost ? 10 : 2);
    }
}

TEST_F(ChapterRewardsTest, TheFixedPriceChargesPuzzlesWhoseRowIsFree) {
    // Chapter 1's first four puzzles cost nothing by the table.
    Start(R"({"currentChapter":1})", R"({"rewardType":6,"context":10,"chapter":1})");
    // The one price takes precedence over a free row, so these puzzles stop being free while the
    // reward applies.
    EXPECT_FALSE(w->economy->IsFreePuzzle(1));
    EXPECT_EQ(w->economy->GetPuzzleTokenCost(1), 10);
    EXPECT_EQ(rewards->GetPuzzleScreenText(), *StringTable::Get("puzzle_cost1", 10));
}

TEST_F(ChapterRewardsTest, TheFirstHintOfEachPuzzleIsFreeOnceAndAReplayDoesNotUseItUp) {
    Start(R"({"currentChapter":2})", R"({"rewardType":4,"chapter":2})");
    ASSERT_TRUE(rewards->IsHintFree());
    // The event's argument says whether the puzzle is being replayed. Add and Bin both count as
    // hints, so the first use of either outside a replay takes the free one.
    UIPuzzle::onAddUsed.Raise(true); // a replay
    EXPECT_TRUE(rewards->IsHintFree());
    UIPuzzle::onBinUsed.Raise(false);
    EXPECT_FALSE(rewards->IsHintFree());
    // One entry after two events: the replay left no mark.
    EXPECT_EQ(Data().firstHintUsedList.size(), 1u);
}

TEST_F(ChapterRewardsTest, FreePuzzlesOpenTheCheapestLockedOnesAndStopWhenNoneAreLeft) {
    // Chapter 8 (puzzles 17..32): all done but 30 (3 tokens) and 31 (4 tokens); its row opens three.
    Start(R"({"currentChapter":8,"completedPuzzles":[17,18,19,20,21,22,23,24,25,26,27,28,29]})", "",
          EightChapters());
    // The row would open three, but just 30 and 31 are locked for tokens, so both open and the
    // rest of the reward lapses.
    rewards->ActivateReward(8);
    EXPECT_EQ(rewards->GetCurrentRewardType(), Kind::FreePuzzles);
    EXPECT_TRUE(w->progress->IsUnlockedPuzzle(30));
    EXPECT_TRUE(w->progress->IsUnlockedPuzzle(31));
    EXPECT_FALSE(w->progress->IsUnlockedPuzzle(32)) << "the boss isn't token-locked";
    EXPECT_EQ(w->progress->GetNumUnlockedPuzzles(), 2);
}

TEST_F(ChapterRewardsTest, TheBadgeShowsAfterThePuzzleModeShowingUntilTheHomeShowing) {
    Start(R"({"currentChapter":2})");
    rewards->ActivateReward(2);
    rewards->gameSaveData->rewardType = Kind::DoublePuzzleRewards; // chapter 2's row is a gift
    EXPECT_FALSE(rewards->CanShowBadge());
    // Each onShow for this popup counts as one showing. The badge is due after the first and gone
    // after the second.
    UIPopup::onShow.Raise(popup);
    EXPECT_EQ(Data().popupCount, 1);
    EXPECT_TRUE(rewards->CanShowBadge());
    UIPopup::onShow.Raise(popup);
    EXPECT_FALSE(rewards->CanShowBadge());
}

TEST_F(ChapterRewardsTest, TheLuckyDipPaysFivePrizesHalfAnHourApartAndNeverOverwritesOne) {
    Start(R"({"currentChapter":2})", R"({"rewardType":9,"chapter":2})");
    // A fixed seed repeats the same prizes on every run, though the checks below accept any roll
    // within the ranges.
    engine::Random::InitState(11);
    EXPECT_TRUE(rewards->CanShowBadge());
    std::set<int> tokens, coins;
    for (int video = 1; video <= ChapterRewards::MaxNumVideos; ++video) {
        SCOPED_TRACE(video);
        VideoWatched();
        ASSERT_TRUE(rewards->CanCollectVideoPrize());
        int qty = rewards->GetVideoPrizeQty();
        (rewards->GetVideoPrizeCurrencyType() == CurrencyType::Tokens ? tokens : coins).insert(qty);
        // This second video comes while a prize is still waiting, so it changes neither the
        // quantity nor the video count.
        VideoWatched();
        EXPECT_EQ(rewards->GetVideoPrizeQty(), qty) << "a waiting prize is never rolled over";
        EXPECT_EQ(Data().videoCount, video);
        rewards->DidCollectVideoPrize();
        EXPECT_EQ(rewards->GetNumVideosRemaining(), ChapterRewards::MaxNumVideos - video);
        // The first four videos each start a wait of 1800 seconds. The fifth leaves none, because
        // no further video is to come.
        if (video < ChapterRewards::MaxNumVideos) {
            std::optional<TimeSpan> wait = rewards->GetTimeUntilNextVideo();
            ASSERT_TRUE(wait);
            EXPECT_EQ(wait->Ticks(), TimeSpan::FromSeconds(1800).Ticks());
            EXPECT_FALSE(rewards->CanShowBadge()) << "no badge while the wait runs";
            // Advancing by exactly the wait is enough: at 1800 seconds there is already no time
            // left.
            WallClock::Advance(TimeSpan::FromSeconds(1800));
            EXPECT_FALSE(rewards->GetTimeUntilNextVideo());
            EXPECT_TRUE(rewards->CanShowBadge());
        }
    }
    EXPECT_FALSE(rewards->GetTimeUntilNextVideo()) << "the fifth video leaves no wait";
    EXPECT_FALSE(rewards->CanShowBadge());
    VideoWatched();
    EXPECT_FALSE(rewards->CanCollectVideoPrize()) << "no sixth prize";
    // Prizes are 10 to 15 tokens, or 100 to 150 coins in tens. One of the sets may be empty if the
    // rolls all gave the other currency, and its loop then checks nothing, so the last line asks
    // for at least one prize overall.
    for (int t : tokens) {
        EXPECT_GE(t, 10);
        EXPECT_LE(t, 15);
    }
    for (int c : coins) {
        EXPECT_GE(c, 100);
        EXPECT_LE(c, 150);
        EXPECT_EQ(c % 10, 0);
    }
    EXPECT_FALSE(tokens.empty() && coins.empty());
}

TEST_F(ChapterRewardsTest, AVideoWatchedElsewhereWinsNothing) {
    Start(R"({"currentChapter":2})", R"({"rewardType":9,"chapter":2})");
    // With no popup active, the same event that pays out in VideoWatched belongs to another
    // screen, so it must neither make a prize nor use up one of the five videos.
    UIPopup::activePopup.Reset();
    AdWrapper::OnDidShowRewardedVideoEvent.Raise(true);
    EXPECT_FALSE(rewards->CanCollectVideoPrize());
    EXPECT_EQ(Data().videoCount, 0);
}

} // namespace
