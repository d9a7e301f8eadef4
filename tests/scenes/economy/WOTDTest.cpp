// The word of the day over a fixed wall clock: the streak, the walk through the list, the language change,
// the video threshold, the streak panel and the completed popup's two clicks.
#include "game/LogCapture.h"
#include "game/rewards/RewardsWorld.h"

#include "economy/UIWOTD.h"
#include "economy/UIWOTDCompletedPopup.h"
#include "economy/UIWOTDDay.h"
#include "economy/WOTD.h"
#include "scenes/SceneBuilding.h"
#include "ui/PopupAssistant.h"
#include "ui/UIPopups.h"

#include "engine/core/WallClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::DateTime;
using engine::TimeSpan;
using engine::WallClock;

// The words differ only in id, so a test recognises a word by its id alone, and the order of ids
// is the order the manager walks. The anagram is the three letters of CAT plus the two extra ones,
// which is why its length is 5.
std::shared_ptr<WOTDAsset> List(std::vector<int> ids) {
    auto asset = std::make_shared<WOTDAsset>();
    for (int id : ids) {
        WOTDWord w;
        w.id = id;
        w.letters = u"CAT";
        w.lettersLength = 3;
        w.extra = u"XY";
        w.extraLength = 2;
        w.anagram = u"TXAYC";
        w.anagramLength = 5;
        asset->obj.words.push_back(w);
    }
    return asset;
}

// A manager whose rewarded video is the test's.
struct ScriptedWOTD : WOTD {
    // Off until a test turns it on, so a test that says nothing about videos has no offer.
    bool videoReady = false;
    bool CanShowVideo() const override { return videoReady; }
    // Neither callback is ever run: the tests here ask only whether a video is offered, not what
    // watching it pays.
    void ShowVideo(std::function<void(bool)>, std::function<void(bool)>) override {}
};

// The wall clock is shared by the whole process, so it is pinned before each test and handed back
// after it; otherwise later tests would run on 10 March 2026. The world exists from construction,
// but the manager is null until the test calls Start.
class WOTDTest : public ::testing::Test {
protected:
    RewardsWorld w;
    ScriptedWOTD* wotd = nullptr;
    UIWOTDCompletedPopup* popup = nullptr;

    void SetUp() override { WallClock::SetLocalNow(DateTime(2026, 3, 10, 9, 0, 0), TimeSpan::FromHours(1)); }
    void TearDown() override { WallClock::UseSystemClock(); }

    // Order matters: the popup, when asked for, and the manager both join the world before
    // w.Start() runs it. A test that needs another date must set the clock before calling this,
    // because the start already settles the word and the day.
    void Start(std::shared_ptr<WOTDAsset> list = List({1001, 2002, 3003}), bool withPopup = false) {
        w.BuildAll(false);
        if (withPopup) {
            w.world->Add<PopupAssistant>("PopupAssistant");
            auto* popups = w.world->Add<UIPopups>("Popups");
            engine::GameObject* root = scenes::FromTemplate("Popups/WOTDCompletedPopup", w.canvas);
            popup = root->GetComponent<UIWOTDCompletedPopup>();
            popups->wotdCompletedPopup = popup;
        }
        wotd = w.world->Add<ScriptedWOTD>("WOTD");
        // The list has to be in place before w.Start(), which chooses the word from it.
        wotd->wotdAsset = std::move(list);
        w.Start();
    }
    const WOTD::GameSaveData& Data() const { return *wotd->gameSaveData; }
    // Moving the clock alone changes nothing in the manager; the Refresh makes it see the new
    // date. NextDay(2) lands two dates on with no refresh in between, so one whole day goes
    // unsolved.
    void NextDay(int days = 1) {
        WallClock::Advance(TimeSpan::FromHours(24 * days));
        wotd->Refresh();
    }
};

TEST_F(WOTDTest, TheStreakPaysTwoToTenOverFiveDaysStaysAtTenAndASkippedDayStartsAgain) {
    Start();
    struct Step {
        int daysLater;
        int pays;
    };
    // Day by day: the first five pay 2..10, the sixth 10 again; skipping a day starts at 2.
    const std::vector<Step> steps = {{0, 2}, {1, 4}, {1, 6}, {1, 8}, {1, 10}, {1, 10}, {2, 2}, {1, 4}};
    int solved = 0;
    for (const Step& s : steps) {
        // The first step has 0 days and is played on the day Start already refreshed.
        if (s.daysLater) NextDay(s.daysLater);
        EXPECT_FALSE(wotd->IsComplete());
        EXPECT_EQ(wotd->GetRewardForToday(), s.pays) << "after " << solved << " words";
        wotd->SetComplete();
        ++solved;
        EXPECT_TRUE(wotd->IsComplete());
    }
    // The total counts all eight solved words across the gap, while the streak counts only the
    // last two steps: the restart that pays 2 and the day after it that pays 4.
    EXPECT_EQ(Data().totalDays, solved);
    EXPECT_EQ(Data().consecutiveDays, 2) << "the run since the skipped day";
}

TEST_F(WOTDTest, NewYearContinuesTheStreakAndTomorrowsRewardFollowsTodaysState) {
    // Set before Start so that the first refresh is stamped 31 December, day 365 of 2026. The next
    // day is day 1, so simply comparing day numbers would take the turn of the year for a missed
    // day.
    WallClock::SetLocalNow(DateTime(2026, 12, 31, 20, 0, 0), TimeSpan::FromHours(1));
    Start();
    // Written straight into the record to save playing four days; solving day 4 and moving on one
    // date must give day 5.
    wotd->gameSaveData->currentDay = 4;
    wotd->SetComplete();
    NextDay();
    EXPECT_EQ(wotd->GetCurrentDay(), 5) << "1 January follows 31 December";
    EXPECT_EQ(wotd->GetRewardForTomorrow(), 2) << "today unsolved: a miss would start again";
    wotd->SetComplete();
    EXPECT_EQ(wotd->GetRewardForTomorrow(), 10) << "day 5 solved: tomorrow stays at day 5";
}

TEST_F(WOTDTest, TheWordWalksTheListWrapsAndAMissingIdPaysAtMostOncePerDay) {
    struct Case {
        const char* name;
        std::string stored; // the record a previous run left, "" for a first run
        std::vector<int> ids;
        int expectId;
        int expectTokens; // paid by the start, a second later
    };
    // Taken from the pinned clock: 10 March 2026 is day 31 + 28 + 10 = 69. Records stamped with
    // day 1 are therefore from an earlier day, and those stamped with this value are from today.
    const int today = DateTime::Now().DayOfYear();
    const std::string solvedToday = std::to_string(today);
    // An id that is not in the list stands for a changed language. What it pays follows the stored
    // streak day, two tokens a day: day 3 pays 6 and day 2 pays 4, even though the latter record
    // is weeks old. The replacement word is 6006 in all three such cases.
    const std::vector<Case> cases = {
        {"new day: the next id",
         R"({"id":1001,"dayOfYearLastRefreshed":1,"currentDay":1})",
         {1001, 2002, 3003},
         2002,
         0},
        {"after the last: the first",
         R"({"id":3003,"dayOfYearLastRefreshed":1,"currentDay":1})",
         {1001, 2002, 3003},
         1001,
         0},
        {"same day: the word stays",
         R"({"id":2002,"dayOfYearLastRefreshed":)" + solvedToday + R"(,"currentDay":2})",
         {1001, 2002, 3003},
         2002,
         0},
        {"language changed, unsolved today: paid once",
         R"({"id":5005,"dayOfYearLastRefreshed":)" + solvedToday + R"(,"currentDay":3})",
         {1001, 6006},
         6006,
         6},
        {"language changed, already solved and paid today: nothing more",
         R"({"id":5005,"dayOfYearLastRefreshed":)" + solvedToday + R"(,"dayOfYearCompleted":)" + solvedToday +
             R"(,"completed":true,"currentDay":3})",
         {1001, 6006},
         6006,
         0},
        {"language changed on a new day: paid once, no second refresh",
         R"({"id":5005,"dayOfYearLastRefreshed":1,"currentDay":2})",
         {1001, 6006},
         6006,
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RewardsWorld fresh;
        // The record goes in before the world is built and started, so the manager finds it as if
        // left by an earlier run.
        fresh.Stored("WOTD.1", c.stored);
        fresh.BuildAll(false);
        auto* day = fresh.world->Add<ScriptedWOTD>("WOTD");
        day->wotdAsset = List(c.ids);
        fresh.Start();
        const int before = fresh.currency->tokens(); // the credit lands a second after the start
        // Sums the pending tokens under every id, so a payment booked under the wrong one would
        // also show.
        auto pending = [&] {
            int sum = 0;
            for (const auto& [id, amount] : fresh.currency->gameSaveData->pendingTokens)
                sum += amount;
            return sum;
        };
        EXPECT_EQ(pending(), c.expectTokens) << "owed from the start: a quit before the credit keeps them";
        fresh.Seconds(1.5);
        EXPECT_EQ(day->GetId(), c.expectId);
        EXPECT_EQ(fresh.currency->tokens(), before + c.expectTokens);
        EXPECT_EQ(pending(), 0);
        // Waits past the one-second delay again, since a wrongly repeated payment would only reach
        // the balance then.
        day->Refresh();
        fresh.Seconds(1.5);
        EXPECT_EQ(fresh.currency->tokens(), before + c.expectTokens) << "a refresh the same day pays nothing";
    }
}

TEST_F(WOTDTest, AFirstRunDrawsAWordAndPlaysTheOneAfterIt) {
    Start(List({1001, 2002, 3003, 4004}));
    // The draw is random; whatever it was, the word shown is the list's next one after it.
    ASSERT_NE(wotd->GetId(), 0);
    EXPECT_EQ(Data().currentDay, 1);
    EXPECT_FALSE(wotd->IsComplete());
    // The image number is the id's last three digits: 2002 gives 2.
    EXPECT_EQ(wotd->GetImageNumber(), wotd->GetId() % 1000);
}

TEST_F(WOTDTest, DamagedRecordsAndRemoteSettingsFallBackToSaneValues) {
    {
        // Opened before the world is built, so that the message logged during the start is caught.
        LogCapture log;
        RewardsWorld damaged;
        // Day 9 lies outside 1 to 5, so the streak returns to day 1 while the other fields stay.
        damaged.Stored("WOTD.1", R"({"id":2002,"currentDay":9,"totalDays":7})");
        damaged.BuildAll(false);
        auto* day = damaged.world->Add<ScriptedWOTD>("WOTD");
        day->wotdAsset = List({1001, 2002});
        damaged.Start();
        EXPECT_EQ(day->GetCurrentDay(), 1);
        EXPECT_EQ(day->gameSaveData->totalDays, 7) << "the rest of the record is kept";
        EXPECT_TRUE(log.Contains("[WOTD] Stored streak day 9"));
    }
    WOTD::GameConfigData four;
    // Four rewards where five days need one each: the whole object is refused, and the 99 goes
    // with it in favour of the default 15.
    four.rewards = {1, 2, 3, 4};
    four.videoRewardTokens = 99;
    EXPECT_EQ(WOTD::Sanitised(four).rewards, (std::vector<int>{2, 4, 6, 8, 10}));
    EXPECT_EQ(WOTD::Sanitised(four).videoRewardTokens, 15) << "a bad object is dropped whole";

    Start(std::make_shared<WOTDAsset>());
    EXPECT_FALSE(wotd->HasWord()) << "an empty list: no word of the day";
    EXPECT_FALSE(wotd->CreatePuzzle().has_value());
    EXPECT_EQ(wotd->GetRewardForDay(0), 2) << "days clamp to 1..5";
    EXPECT_EQ(wotd->GetRewardForDay(7), 10);
}

TEST_F(WOTDTest, TheVideoIsOfferedOnlyWhenOneCanShowAndPaysAtLeastTwo) {
    Start();
    EXPECT_FALSE(wotd->VideoBonusOffer()) << "no video ready";
    wotd->videoReady = true;
    ASSERT_TRUE(wotd->VideoBonusOffer());
    EXPECT_EQ(wotd->VideoBonusOffer()->amount, 15);
    wotd->gameConfigData.videoRewardTokens = 1;
    EXPECT_FALSE(wotd->VideoBonusOffer()) << "a single token is no offer";
    // The token amount is still 1 here, so the minimum of two holds back token offers but not coin
    // offers.
    wotd->gameConfigData.videoRewardIsCoins = true;
    ASSERT_TRUE(wotd->VideoBonusOffer());
    EXPECT_EQ(wotd->VideoBonusOffer()->type, CurrencyType::Coins);
}

TEST_F(WOTDTest, TheCreatedPuzzleIsOneAcrossWordOfToday) {
    Start();
    std::optional<PuzzlesAsset::Puzzle> p = wotd->CreatePuzzle();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->number, WOTD::PuzzleNumber);
    EXPECT_EQ(p->numWords, 1);
    EXPECT_EQ(p->width, 3);
    // Columns count from zero, so a three-letter word ends in column 2.
    EXPECT_EQ(p->maxCol, 2);
    ASSERT_EQ(p->words.size(), 1u);
    EXPECT_EQ(p->words[0].letters, u"CAT");
    EXPECT_EQ(p->words[0].anagram, u"TXAYC");
}

TEST_F(WOTDTest, ThePanelOnDayThreeShowsTwoTicksTodaysTokensAndWhatIsToCome) {
    Start();
    engine::GameObject* root = scenes::FromTemplate("WOTD/WOTDPanel", w.canvas);
    auto* panel = root->GetComponent<UIWOTD>();
    w.world->Frames(1);
    // The day is passed in, so the panel shows day 3 although the manager has only just begun day
    // 1.
    panel->Refresh(3, false);
    struct Box {
        float alpha;
        bool tick, reward;
        const char* amount;
    };
    // Past days are dimmed and ticked with no reward, today is fully opaque, and coming days are
    // dimmed but show their reward. Amounts are twice the day, so day 3 reads +6. A null amount
    // skips the text check where the reward icon is hidden.
    const Box expect[] = {{0.25f, true, false, nullptr},
                          {0.25f, true, false, nullptr},
                          {1.0f, false, true, "+6"},
                          {0.25f, false, true, "+8"},
                          {0.25f, false, true, "+10"}};
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        UIWOTDDay* day = panel->Day(i);
        ASSERT_TRUE(day);
        const Box& b = expect[i - 1];
        EXPECT_FLOAT_EQ(day->canvasGroup->alpha, b.alpha);
        EXPECT_EQ(day->tickIcon->gameObject()->ActiveSelf(), b.tick);
        EXPECT_EQ(day->rewardIcon->gameObject()->ActiveSelf(), b.reward);
        if (b.amount) {
            EXPECT_EQ(day->rewardText->text, b.amount);
        }
    }
    // The plus marks that the last box also stands for every later day of the streak.
    EXPECT_EQ(panel->Day(5)->dayText->text, *StringTable::Get("day") + " 5+");
    EXPECT_FALSE(panel->messageText->gameObject()->ActiveSelf());
}

TEST_F(WOTDTest, TheFirstTapOnCollectNeverClosesThePopupAndTheTokensLandWithTheirPendingCleared) {
    Start(List({1001, 2002, 3003}), true);
    // Starting from zero makes the balance equal to what the popup has paid.
    w.currency->tokens(0);
    bool closed = false;
    PopupAssistant::ShowWOTDCompletedPopup([&] { closed = true; });
    EXPECT_EQ(popup->tokens, 2);
    auto pending = [&] {
        const auto& p = w.currency->gameSaveData->pendingTokens;
        auto it = p.find(Currency::PendingId::WOTD);
        return it == p.end() ? 0 : it->second;
    };
    EXPECT_EQ(pending(), 2) << "held from the showing";
    // Looked up afresh on each use, and waited for before each click, so that a click is only made
    // while the button is showing.
    auto mainButton = [&] { return popup->gameObject()->Find("Body/Content/MainButton"); };
    ASSERT_TRUE(w.RunUntil([&] { return mainButton()->ActiveInHierarchy(); }));
    mainButton()->GetComponent<engine::Button>()->Click();
    w.Seconds(0.3);
    EXPECT_FALSE(closed) << "collect never closes";
    EXPECT_EQ(w.currency->tokens(), 0);
    ASSERT_TRUE(w.RunUntil([&] { return w.currency->tokens() == 2; }));
    // Checked in the very step where the wait saw the balance reach 2: were the pending amount
    // cleared any later, a quit in between could pay it twice.
    EXPECT_EQ(pending(), 0) << "cleared in the step that credits";
    ASSERT_TRUE(w.RunUntil([&] { return mainButton()->ActiveInHierarchy(); }));
    // This second click is the one that closes, and it must leave the balance at 2.
    mainButton()->GetComponent<engine::Button>()->Click();
    ASSERT_TRUE(w.RunUntil([&] { return closed; }));
    EXPECT_EQ(w.currency->tokens(), 2) << "paid once";
}

} // namespace
