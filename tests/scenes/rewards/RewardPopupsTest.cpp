// The daily-reward and chapter-rewards popups as the game builds them (their templates), opened through
// the facade over the real managers.
#include "game/rewards/RewardsWorld.h"

#include "ads/AdWrapper.h"
#include "economy/ChapterRewards.h"
#include "economy/DailyReward.h"
#include "economy/UIChapterRewardsPopup.h"
#include "economy/UIDailyRewardPopup.h"
#include "game/support/TestAdverts.h"
#include "scenes/RewardPopupsLayout.h"
#include "ui/PopupAssistant.h"
#include "ui/UIMain.h"
#include "ui/UIPopups.h"
#include "ui/UIRewardBox.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Kind = ChapterRewards::RewardType;
using PA = PopupAssistant;

// An id without an entry reads as 0, so a check against 0 holds whether a credit was erased from
// the map or set to zero.
int PendingOf(const IntKeyedMap<Currency::PendingId, int>& map, Currency::PendingId id) {
    auto it = map.find(id);
    return it == map.end() ? 0 : it->second;
}

// Shared by both popup suites. Records passed to Stored() go in before BuildPopups(), and
// WithVideos() comes after it because the adverts are made for the player of the built world.
struct PopupsWorld : RewardsWorld {
    DailyReward* daily = nullptr;
    ChapterRewards* rewards = nullptr;
    AdWrapper* ads = nullptr;
    // A member of the derived struct, so it is destroyed before the world in the base that it was
    // made for.
    std::unique_ptr<TestAdverts> adverts;
    UIDailyRewardPopup* dailyPopup = nullptr;
    UIChapterRewardsPopup* chapterPopup = nullptr;

    // Both popups are built under the canvas that BuildAll() made and are handed to UIPopups
    // before Start() runs, so the managers start with the popups already in place.
    void BuildPopups() {
        BuildAll(false);
        daily = world->Add<DailyReward>("DailyReward");
        rewards = world->Add<ChapterRewards>("ChapterRewards");
        world->Add<PopupAssistant>("PopupAssistant");
        auto* popups = world->Add<UIPopups>("Popups");
        dailyPopup = scenes::RewardPopupsLayout::BuildDailyRewardPopup(canvas);
        chapterPopup = scenes::RewardPopupsLayout::BuildChapterRewardsPopup(canvas);
        popups->dailyRewardPopup = dailyPopup;
        popups->chapterRewardsPopup = chapterPopup;
        Start();
    }
    int Pending(CurrencyType type, Currency::PendingId id) const {
        const auto& d = *currency->gameSaveData;
        return PendingOf(type == CurrencyType::Coins ? d.pendingCoins : d.pendingTokens, id);
    }
    // True when the main button is active, takes clicks and shows exactly the string of that id.
    // The tests wait on it as the sign that a popup has reached a step; a label that has changed
    // while its button is still disabled does not count, so a tap made right after the wait is one
    // the player could make.
    bool MainButtonReads(UIPopup* popup, const char* id) {
        engine::GameObject* label = popup->gameObject()->Find("Body/Content/MainButton/Label");
        engine::GameObject* button = popup->gameObject()->Find("Body/Content/MainButton");
        return button && button->ActiveInHierarchy() &&
               button->GetComponent<engine::Button>()->IsInteractable() &&
               label->GetComponent<engine::Text>()->text == *StringTable::Get(id);
    }
    // Real rewarded videos from here on, shown and dismissed a frame after each show.
    bool WithVideos() {
        adverts = std::make_unique<TestAdverts>(world->player);
        ads = adverts->facade;
        // Pumps the world a frame at a time until a video is ready. The result is returned so that
        // a test can assert it and stop there instead of waiting for an offer without adverts
        // behind it.
        return adverts->RunUntilReady([this] { world->Frames(1); });
    }
    void Tap(UIPopup* popup, const std::string& path) {
        popup->gameObject()->Find(path)->GetComponent<engine::Button>()->Click();
    }
};

// ---- Daily reward ----

class DailyRewardPopupTest : public ::testing::Test {
protected:
    PopupsWorld w;
    // One entry for each callback. Comparing the whole vector with a single expected result
    // therefore also shows that the popup reported once.
    std::vector<PA::DailyRewardPopupResult> results;

    void SetUp() override {
        w.Stored("Progress.8", R"({"currentChapter":2})");
        w.BuildPopups();
    }
    // Today's reward, drawn as the facade draws it: coins only while a puzzle is affordable.
    void ShowReward() {
        PA::ShowDailyRewardPopup(PA::DailyRewardMode::Reward, [this](auto r) { results.push_back(r); });
    }
    bool AtCollect() { return w.MainButtonReads(w.dailyPopup, "collect"); }
    bool AtContinue() { return w.MainButtonReads(w.dailyPopup, "continue"); }
};

TEST_F(DailyRewardPopupTest, TheRewardIsHeldFromTheRevealAndCreditedInTheSameStepAsItIsCleared) {
    w.currency->tokens(0);
    w.currency->coins(40); // nothing affordable, coins low: tokens and coins
    w.daily->gameSaveData->count = 1;
    ShowReward();
    // The amounts are fixed inside the show call: they are read, and found in the pending maps,
    // before a single frame has run.
    const int coins = w.dailyPopup->coins, tokens = w.dailyPopup->tokens;
    ASSERT_GT(coins, 0);
    ASSERT_GT(tokens, 0);
    EXPECT_EQ(w.Pending(CurrencyType::Coins, Currency::PendingId::DailyReward), coins);
    EXPECT_EQ(w.Pending(CurrencyType::Tokens, Currency::PendingId::DailyReward), tokens);

    ASSERT_TRUE(w.RunUntil([&] { return AtCollect(); }));
    EXPECT_EQ(w.dailyPopup->coinText->text, "+" + std::to_string(coins));
    EXPECT_EQ(w.currency->coins(), 40) << "nothing credited before collect";
    // First of two taps on the same button. It reads "collect" now and "continue" later, and only
    // the first tap may change the balance.
    w.Tap(w.dailyPopup, "Body/Content/MainButton");
    w.world->Frames(1);
    // Credit and clear in one step: no frame in which the reward is in both or in neither.
    EXPECT_EQ(w.currency->coins(), 40 + coins);
    EXPECT_EQ(w.currency->tokens(), tokens);
    EXPECT_EQ(w.Pending(CurrencyType::Coins, Currency::PendingId::DailyReward), 0);
    EXPECT_EQ(w.Pending(CurrencyType::Tokens, Currency::PendingId::DailyReward), 0);
    // The stored record must hold the new balance as well. With a reward of 25, for example, it
    // has to contain "coins":65, so a restart at this point would keep the credit.
    EXPECT_NE(w.Stored("Currency.5").find("\"coins\":" + std::to_string(40 + coins)), std::string::npos);

    ASSERT_TRUE(w.RunUntil([&] { return AtContinue(); }));
    w.Tap(w.dailyPopup, "Body/Content/MainButton");
    w.Seconds(0.5);
    EXPECT_EQ(results, std::vector<PA::DailyRewardPopupResult>{PA::DailyRewardPopupResult::Continue});
    EXPECT_EQ(w.currency->coins(), 40 + coins) << "credited once";
}

TEST_F(DailyRewardPopupTest, AnAppClosedBeforeCollectCreditsTheRewardOnceAtTheNextStart) {
    w.daily->gameSaveData->active = true;         // today's reward waits
    ASSERT_TRUE(w.daily->PuzzleCompletedCheck()); // as the completion flow claims it
    ShowReward();
    ASSERT_TRUE(w.RunUntil([&] { return AtCollect(); }));
    const int coins = w.dailyPopup->coins, tokens = w.dailyPopup->tokens;
    // Balances from before any credit: the reward is still pending here, so the next start has to
    // arrive at these numbers plus the held amounts.
    const int balanceCoins = w.currency->coins(), balanceTokens = w.currency->tokens();
    // What a kill leaves behind: the records as last flushed.
    const std::string currency = w.Stored("Currency.5"), dailyRecord = w.Stored("DailyReward.1");

    // The amounts and records were copied into locals first, because the managers and popups that
    // the fixture points to belong to this world and cannot be used after it is gone.
    w.world.reset();

    // A second run fed with nothing but the saved records. It opens no reward popup, so a higher
    // balance after Start() can come only from the pending credit in the currency record.
    ProgressWorld next;
    next.Stored("Progress.8", R"({"currentChapter":2})");
    next.Stored("Currency.5", currency);
    next.Stored("DailyReward.1", dailyRecord);
    next.Build();
    DailyReward* again = next.world->Add<DailyReward>("DailyReward");
    next.Start();
    EXPECT_EQ(next.currency->coins(), balanceCoins + coins);
    EXPECT_EQ(next.currency->tokens(), balanceTokens + tokens);
    EXPECT_FALSE(again->IsActive()) << "the claim was saved with the reveal: no second popup";
    EXPECT_EQ(again->gameSaveData->count, 1);
}

TEST_F(DailyRewardPopupTest, AnAcceptedVideoDoublesWhatIsHeldShownAndCredited) {
    w.currency->tokens(10); // an affordable puzzle: coins only
    ASSERT_TRUE(w.WithVideos());
    ShowReward();
    // The single amount, read before the video is accepted. A reward of 30 must then be held as
    // 60, shown as "+60" and credited as 60.
    const int coins = w.dailyPopup->coins;
    ASSERT_TRUE(w.RunUntil([&] { return w.Shown(w.dailyPopup->watchVideo); }));
    const int before = w.currency->coins();
    w.Tap(w.dailyPopup, "Body/Content/WatchVideo/YesButton");
    // Checked straight after the tap, with no frame in between: the doubled amount is already
    // pending before the video ends, so closing the app during the video would leave the larger
    // amount on record.
    EXPECT_EQ(w.Pending(CurrencyType::Coins, Currency::PendingId::DailyReward), 2 * coins)
        << "held doubled while the video plays";
    ASSERT_TRUE(w.RunUntil([&] { return AtCollect(); }));
    EXPECT_EQ(w.dailyPopup->coinText->text, "+" + std::to_string(2 * coins));
    w.Tap(w.dailyPopup, "Body/Content/MainButton");
    w.world->Frames(1);
    EXPECT_EQ(w.currency->coins(), before + 2 * coins);
    EXPECT_EQ(w.Pending(CurrencyType::Coins, Currency::PendingId::DailyReward), 0);
}

// Info mode has no reward to collect: the coin scene stays hidden, the one button reads "ok", and
// the callback gets Ok instead of Continue.
TEST_F(DailyRewardPopupTest, TheInfoPopupClosesOnOk) {
    PA::ShowDailyRewardPopup(PA::DailyRewardMode::Info, [this](auto r) { results.push_back(r); });
    w.Seconds(0.3);
    EXPECT_TRUE(w.MainButtonReads(w.dailyPopup, "ok"));
    EXPECT_EQ(w.dailyPopup->messageText->text, *StringTable::Get("daily_reward_1"));
    EXPECT_FALSE(w.Shown(w.dailyPopup->coinSceneObject));
    w.Tap(w.dailyPopup, "Body/Content/MainButton");
    w.Seconds(0.5);
    EXPECT_EQ(results, std::vector<PA::DailyRewardPopupResult>{PA::DailyRewardPopupResult::Ok});
}

// ---- Chapter rewards ----

class ChapterRewardsPopupTest : public ::testing::Test {
protected:
    PopupsWorld w;
    // This popup's callback carries no result, so the tests count the calls; 1 means it closed
    // once.
    int closed = 0;

    // The wall clock is global and the lucky-dip test sets it. Restoring it after each test keeps
    // a fixed time from leaking into the next one.
    void TearDown() override { engine::WallClock::UseSystemClock(); }
    // Each test brings its own progress record, which has to be stored before the world is built.
    void Start(const std::string& progress) {
        w.Stored("Progress.8", progress);
        w.BuildPopups();
    }
    void Show(PA::ChapterRewardsMode mode) {
        PA::ShowChapterRewardsPopup(mode, [this] { ++closed; });
    }
    bool At(const char* id) { return w.MainButtonReads(w.chapterPopup, id); }
    void Main() { w.Tap(w.chapterPopup, "Body/Content/MainButton"); }
    std::string Info() const { return w.chapterPopup->infoText->text; }
    bool IconShown(const engine::Ref<engine::GameObject>& icon) { return w.Shown(icon); }
};

TEST_F(ChapterRewardsPopupTest, ABossOpensTheBoxAndTheGiftIsCollectedOnceFromItsPendingCredit) {
    Start(R"({"currentChapter":2})");
    // Gives chapter 2 its reward from the table, which the checks below expect to be 20 free
    // tokens.
    w.rewards->ActivateReward(2);
    const int tokens = w.currency->tokens();
    Show(PA::ChapterRewardsMode::Puzzle);
    ASSERT_TRUE(w.RunUntil([&] { return At("continue") && w.Shown(w.chapterPopup->rewardBox); }));
    EXPECT_FALSE(w.Shown(w.chapterPopup->closeButton)) << "left only through its main button";
    EXPECT_FALSE(w.Shown(w.chapterPopup->touchBoxObject));
    w.Seconds(1.5);
    EXPECT_TRUE(w.Shown(w.chapterPopup->rewardBoxImage)) << "the box waits to be opened";
    // The first press opens the box, the second collects and the third closes. The balance is
    // compared around each of them, and only the second may move it.
    Main();
    ASSERT_TRUE(w.RunUntil([&] { return At("collect"); }));
    EXPECT_TRUE(IconShown(w.chapterPopup->tokens));
    EXPECT_EQ(w.chapterPopup->tokensText->text, "+20");
    EXPECT_EQ(Info(), *StringTable::Get("free_tokens", 20));
    EXPECT_EQ(w.currency->tokens(), tokens);
    Main();
    // The credit may come some frames after the press, within one second. The wait ends as soon as
    // the balance changes, so the pending check that follows sees the same moment and would catch
    // a credit still held beside the paid tokens.
    ASSERT_TRUE(w.RunUntil([&] { return w.currency->tokens() != tokens; }, 1.0));
    EXPECT_EQ(w.currency->tokens(), tokens + 20);
    EXPECT_EQ(w.Pending(CurrencyType::Tokens, Currency::PendingId::ChapterReward), 0)
        << "cleared with the credit";
    ASSERT_TRUE(w.RunUntil([&] { return At("continue"); }));
    Main();
    w.Seconds(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(w.currency->tokens(), tokens + 20);

    // The same chapter opened again from home: the reward is not offered a second time, and this
    // view does have a close button. The popup count is 2, one for each showing.
    Show(PA::ChapterRewardsMode::Home);
    w.Seconds(0.3);
    EXPECT_EQ(Info(), *StringTable::Get("reward_already_received"));
    EXPECT_TRUE(w.Shown(w.chapterPopup->closeButton));
    EXPECT_EQ(w.rewards->gameSaveData->popupCount, 2);
}

TEST_F(ChapterRewardsPopupTest, AChapterWithoutARowRevealsNothingAndHomeSaysSo) {
    Start(R"({"currentChapter":3})");
    w.rewards->ActivateReward(3);
    // Set after ActivateReward(), which would otherwise leave the reward type it chose itself in
    // the record.
    w.rewards->gameSaveData->rewardType = Kind::None; // as a chapter beyond the table
    Show(PA::ChapterRewardsMode::Puzzle);
    ASSERT_TRUE(w.RunUntil([&] { return At("continue") && w.Shown(w.chapterPopup->rewardBox); }));
    Main(); // at once, before the box has paused itself
    ASSERT_TRUE(w.RunUntil([&] { return !w.Shown(w.chapterPopup->rewardBoxImage); }, 3.0));
    w.Seconds(0.1);
    EXPECT_EQ(Info(), "");
    // Each of the five reward icons has to stay hidden, since an empty text alone would not show
    // that nothing was revealed.
    for (auto* icon : {&w.chapterPopup->tokens, &w.chapterPopup->coins, &w.chapterPopup->doublePuzzleRewards,
                       &w.chapterPopup->freePuzzles, &w.chapterPopup->puzzleCost})
        EXPECT_FALSE(IconShown(*icon));
    Main();
    w.Seconds(0.5);
    EXPECT_EQ(closed, 1);

    Show(PA::ChapterRewardsMode::Home);
    w.Seconds(0.3);
    EXPECT_TRUE(w.Shown(w.chapterPopup->noReward));
    EXPECT_EQ(Info(), *StringTable::Get("reward_already_received"));
}

TEST_F(ChapterRewardsPopupTest, TheLuckyDipPaysAPrizeOnCollectAndThenWaitsHalfAnHour) {
    // The countdown is worked out from the wall clock, so the time is fixed before the world is
    // built.
    engine::WallClock::SetLocalNow(engine::DateTime(2026, 5, 4, 18, 0, 0), engine::TimeSpan());
    Start(R"({"currentChapter":2})");
    w.rewards->gameSaveData->rewardType = Kind::VideoAdLuckyDip;
    w.rewards->gameSaveData->chapter = 2;
    ASSERT_TRUE(w.WithVideos());
    // A fixed seed makes the drawn prize the same on each run. The test still asks the manager for
    // its type and size, so it does not depend on which prize the seed gives.
    engine::Random::InitState(5);
    Show(PA::ChapterRewardsMode::Home);
    w.Seconds(0.3);
    auto& dip = w.chapterPopup->videoLuckyDip;
    EXPECT_EQ(dip.text1->text, *StringTable::Get("x_of_x_prizes_remaining", 5, 5));
    ASSERT_TRUE(dip.button->IsInteractable());
    w.chapterPopup->OnVideoAdLuckyDipButton();
    EXPECT_FALSE(UIMain::IsEventSystemEnabled()) << "no input while the video plays";
    ASSERT_TRUE(w.RunUntil([&] { return w.rewards->CanCollectVideoPrize(); }, 3.0));
    EXPECT_TRUE(UIMain::IsEventSystemEnabled());
    w.world->Frames(1);
    EXPECT_FALSE(w.Shown(w.chapterPopup->closeButton)) << "a waiting prize holds the popup open";
    EXPECT_EQ(dip.buttonText->text, *StringTable::Get("collect_prize"));
    // Type, size and balance are read before collecting, because collecting clears the prize.
    CurrencyType type = w.rewards->GetVideoPrizeCurrencyType();
    int qty = w.rewards->GetVideoPrizeQty();
    int before = type == CurrencyType::Coins ? w.currency->coins() : w.currency->tokens();
    w.chapterPopup->OnVideoAdLuckyDipButton();
    // No frame runs between the button call and this check, so credit and clearing have to happen
    // inside the handler.
    EXPECT_EQ(type == CurrencyType::Coins ? w.currency->coins() : w.currency->tokens(), before + qty)
        << "credited as the prize is cleared";
    EXPECT_FALSE(w.rewards->CanCollectVideoPrize());
    w.Seconds(2.2);
    EXPECT_TRUE(w.Shown(w.chapterPopup->closeButton));
    EXPECT_FALSE(w.Shown(dip.button)) << "no button while the half hour runs";
    EXPECT_EQ(dip.text2->text, *StringTable::Get("watch_next_video", 30, "00"));
    // The frames run so far did not move the wall clock, which is why the text still read 30:00
    // after 2.2 seconds. Moving it on by 61 seconds leaves 30:00 - 1:01 = 28:59.
    engine::WallClock::Advance(engine::TimeSpan::FromSeconds(61));
    w.world->Frames(1);
    EXPECT_EQ(dip.text2->text, *StringTable::Get("watch_next_video", 28, "59"));

    // The fifth prize collected: nothing more to win in this chapter.
    w.Tap(w.chapterPopup, "Body/Content/XButton");
    w.Seconds(0.5);
    // The record is changed while the popup is closed, and the next showing reads it. The waiting
    // time is cleared too, so the missing button comes from the used-up count and not from a
    // running countdown.
    w.rewards->gameSaveData->videoCount = ChapterRewards::MaxNumVideos;
    w.rewards->gameSaveData->nextVideoTime.reset();
    Show(PA::ChapterRewardsMode::Home);
    w.Seconds(0.3);
    EXPECT_EQ(dip.text1->text, *StringTable::Get("no_more_prizes"));
    EXPECT_FALSE(w.Shown(dip.button));
}

// Input is switched off globally for the video, so each way out has to switch it on again. A video
// that does not start gives no callback, and the button handler must restore input before it
// returns; a started one restores it when it is dismissed.
TEST(LuckyDipButton, InputComesBackWhetherTheVideoStartsOrNot) {
    PopupsWorld w;
    w.Stored("Progress.8", R"({"currentChapter":2})");
    w.Stored("ChapterRewards", R"({"rewardType":9,"chapter":2})");
    w.BuildPopups();
    auto* popup = w.world->Add<ScriptedVideo<UIChapterRewardsPopup>>("ScriptedDipPopup", w.canvas);
    popup->starts = false; // gone during the consent step: it never calls back
    popup->OnVideoAdLuckyDipButton();
    EXPECT_TRUE(UIMain::IsEventSystemEnabled());
    popup->starts = true;
    popup->OnVideoAdLuckyDipButton();
    EXPECT_FALSE(UIMain::IsEventSystemEnabled());
    popup->Dismiss(true);
    EXPECT_TRUE(UIMain::IsEventSystemEnabled());
}

} // namespace
