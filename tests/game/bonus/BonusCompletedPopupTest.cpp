// The bonus-puzzle-completed popup over the currency, the reward spawner and a video the test plays: how
// its reward is revealed, doubled, held as pending currency and credited.
#include "game/rewards/RewardsWorld.h"
#include "game/support/TelemetryStandIns.h"

#include "puzzle/UIBonusPuzzleCompletedPopup.h"
#include "telemetry/Frbs.h"
#include "telemetry/FrbsAnalytics.h"

#include <gtest/gtest.h>

namespace {

using Pending = Currency::PendingId;

// The popup with a video (none ready unless a test says so) and a chapter doubling the test sets.
struct ScriptedBonusPopup : ScriptedVideo<UIBonusPuzzleCompletedPopup> {
    bool chapterDoubles = false;
    ScriptedBonusPopup() { ready = false; }
    bool RewardsDoubledByChapter() const override { return chapterDoubles; }
};

// Wires the popup up by hand from plain objects, so a test can read its texts, images and button
// directly. The tests share one route: Show, wait for a stage with RunUntil, click through
// OnButtonClick, then compare the balance with what is still pending.
class BonusCompletedPopupTest : public ::testing::Test {
protected:
    RewardsWorld w;
    ScriptedBonusPopup* popup = nullptr;
    std::vector<int> results;

    void SetUp() override {
        w.BuildAll(false);
        auto* rt = RewardsWorld::Rect("BonusPuzzleCompletedPopup", w.canvas, {0, 4000}, {1080, 1920});
        auto* body = RewardsWorld::Fill("Body", rt->gameObject());
        body->gameObject()->AddComponent<engine::CanvasGroup>();
        auto* background = RewardsWorld::Fill("Background", body->gameObject());
        background->gameObject()->AddComponent<engine::Image>();
        background->gameObject()->AddComponent<TouchBox>();
        background->gameObject()->AddComponent<UITouchBox>();
        auto* content = RewardsWorld::Rect("Content", body->gameObject(), {0, 0}, {900, 1200});
        content->gameObject()->AddComponent<UIPopupContent>();
        popup = rt->gameObject()->AddComponent<ScriptedBonusPopup>();
        popup->disableTouchBox = true;
        auto text = [&](const char* name, engine::GameObject* parent) {
            return RewardsWorld::Rect(name, parent, {0, 0}, {200, 80})
                ->gameObject()
                ->AddComponent<engine::Text>();
        };
        popup->phraseText = text("Phrase", content->gameObject());
        popup->infoText = text("Info", content->gameObject());
        // Builds one reward and hands its parts back through the reference parameters, which are
        // the popup's own fields. The image and the spawn position sit on the same object, so
        // moving the image also moves the point the coins or tokens fly from.
        auto reward = [&](const char* name, float x, engine::Ref<engine::Image>& image,
                          engine::Ref<engine::Text>& amount, engine::Ref<engine::Transform>& spawnPos) {
            auto* r = RewardsWorld::Rect(name, content->gameObject(), {x, -250}, {150, 150});
            image = r->gameObject()->AddComponent<engine::Image>();
            amount = text("Amount", r->gameObject());
            spawnPos = engine::Transform::Of(r->gameObject());
        };
        // Both rewards start at x 77, which is none of the places the tests expect (0, -120 and
        // 120), so a match there proves that the popup has laid them out itself.
        reward("Coin", 77, popup->coinImage, popup->coinText, popup->coinSpawnPos);
        reward("Token", 77, popup->tokenImage, popup->tokenText, popup->tokenSpawnPos);
        popup->watchVideoSubGroup =
            RewardsWorld::Rect("WatchVideo", content->gameObject(), {0, 0}, {800, 200})->gameObject();
        auto* main = RewardsWorld::Rect("MainButton", content->gameObject(), {0, -480}, {500, 140});
        main->gameObject()->AddComponent<engine::Image>();
        popup->mainButton = main->gameObject()->AddComponent<engine::Button>();
        popup->mainButtonText = text("Label", main->gameObject());
        // The code is recorded in Hide's callback and not at the click, so a test that waits for
        // results to fill is waiting for the popup to finish hiding.
        popup->SetAction([this](int code) { popup->Hide([this, code] { results.push_back(code); }); });
        // Started last, so start code finds the popup's fields already filled.
        w.Start();
    }

    void Show(int coins, int tokens) {
        popup->puzzleNumber = 5001;
        popup->coins = coins;
        popup->tokens = tokens;
        popup->Show();
    }
    bool Offered() { return w.Shown(popup->watchVideoSubGroup); }
    // One button serves both stages, so being shown isn't enough to tell them apart: clickCount is
    // 1 while the reward waits to be collected and 2 once it has been.
    bool AtCollect() { return w.Shown(popup->mainButton) && popup->clickCount == 1; }
    bool AtContinue() {
        return w.Shown(popup->mainButton) && popup->clickCount == 2 &&
               popup->mainButtonText->text == StringTable::Get("continue");
    }
    // Coins held under this popup's own pending id. A missing entry counts as 0, so the same check
    // works before a reward is held and after it has been credited.
    int PendingCoins() const {
        const auto& map = w.currency->gameSaveData->pendingCoins;
        auto it = map.find(Pending::BonusPuzzleFinished);
        return it == map.end() ? 0 : it->second;
    }
    float X(const engine::Ref<engine::Image>& image) {
        return engine::RectTransform::Of(image->gameObject())->AnchoredPosition().x;
    }
};

// Each row: a bonus reward of 80 coins, the video and chapter doubling, the answer, and what is shown at
// the question and credited.
TEST_F(BonusCompletedPopupTest, RewardIsRevealedDoubledAndCreditedOnce) {
    struct Case {
        const char* name;
        bool video;
        bool starts;
        bool chapter;
        int answer; // 0: no question
        const char* atQuestion;
        const char* atCollect;
        int credited;
    };
    // The 80 passed to Show is the full amount. An offer first shows half of it, 40; a no leaves
    // it at 40 and a yes brings it to 80, even when the video never starts. With no offer and a
    // doubling chapter the 80 itself is doubled, to 160.
    const Case cases[] = {
        {"video, no thanks", true, true, false, UIBonusPuzzleCompletedPopup::VIDEO_NO, "+40", "+40", 40},
        {"video, watched", true, true, false, UIBonusPuzzleCompletedPopup::VIDEO_YES, "+40", "+80", 80},
        {"video that never starts", true, false, false, UIBonusPuzzleCompletedPopup::VIDEO_YES, "+40", "+80",
         80},
        {"chapter doubling, no video", false, true, true, 0, nullptr, "+160", 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popup->ready = c.video;
        popup->starts = c.starts;
        popup->chapterDoubles = c.chapter;
        results.clear();
        // Read afresh for each row, because the rows share one world and the balance keeps what
        // earlier rows credited.
        int before = w.currency->coins();
        Show(80, 0);
        if (c.chapter) {
            // The half first, then counted up to the doubled amount.
            ASSERT_TRUE(w.RunUntil([&] { return popup->coinText->text == "+80"; }));
        }
        // An answer of 0 marks the row without an offer, which goes straight on to the collect
        // stage.
        if (c.answer) {
            ASSERT_TRUE(w.RunUntil([&] { return Offered(); }));
            EXPECT_EQ(popup->coinText->text, c.atQuestion);
            EXPECT_EQ(PendingCoins(), 40); // what the player gets now
            popup->OnButtonClick(c.answer);
            // Only a video that really starts has a middle phase to look at. One that fails to
            // start leads to the collect stage with nothing to dismiss.
            if (c.answer == UIBonusPuzzleCompletedPopup::VIDEO_YES && c.starts) {
                EXPECT_EQ(PendingCoins(), 80); // held before the video runs
                EXPECT_FALSE(popup->contentCanvasGroup->blocksRaycasts);
                w.Seconds(1);
                // After a second the video must still be waiting on its dismiss callback; the test
                // then ends it as watched.
                ASSERT_TRUE(popup->dismiss);
                popup->Dismiss(true);
            }
        }
        ASSERT_TRUE(w.RunUntil([&] { return AtCollect(); }));
        EXPECT_TRUE(popup->contentCanvasGroup->blocksRaycasts);
        EXPECT_EQ(popup->coinText->text, c.atCollect);
        EXPECT_EQ(X(popup->coinImage), 0.0f); // alone in the middle
        // Up to the click the balance hasn't moved and the whole reward is only pending. In the
        // watched row that means 80 pending and 0 credited.
        EXPECT_EQ(w.currency->coins(), before);
        EXPECT_EQ(PendingCoins(), c.credited);

        // The first click collects: the amount leaves the pending record and enters the balance.
        // The second, with the same code, closes the popup, which is why results ends up holding a
        // single entry.
        popup->OnButtonClick(UIBonusPuzzleCompletedPopup::CONTINUE);
        ASSERT_TRUE(w.RunUntil([&] { return AtContinue(); }));
        EXPECT_EQ(w.currency->coins(), before + c.credited);
        EXPECT_EQ(PendingCoins(), 0);
        popup->OnButtonClick(UIBonusPuzzleCompletedPopup::CONTINUE);
        ASSERT_TRUE(w.RunUntil([&] { return !results.empty(); }, 1.0));
        EXPECT_EQ(results, std::vector<int>{UIBonusPuzzleCompletedPopup::CONTINUE});
    }
}

TEST_F(BonusCompletedPopupTest, CoinsAndTokensSitSideBySide) {
    // No video is ready here, so the question is skipped and both amounts are shown whole, not
    // halved.
    Show(60, 10);
    ASSERT_TRUE(w.RunUntil([&] { return AtCollect(); }));
    // With two rewards the token goes 120 left of the middle and the coin 120 right; a single
    // reward sits at 0.
    EXPECT_EQ(X(popup->tokenImage), -120.0f);
    EXPECT_EQ(X(popup->coinImage), 120.0f);
    EXPECT_EQ(popup->tokenText->text, "+10");
    EXPECT_EQ(popup->coinText->text, "+60");
}

TEST_F(BonusCompletedPopupTest, AnAppClosedBeforeCollectPaysThePendingRewardOnceAtTheNextStart) {
    popup->ready = true;
    // Taken before the first world is dropped and compared with the balances of two later ones, so
    // the coins have to survive through the stored record.
    int before = w.currency->coins();
    Show(80, 0);
    ASSERT_TRUE(w.RunUntil([&] { return Offered(); }));
    popup->OnButtonClick(UIBonusPuzzleCompletedPopup::VIDEO_YES);
    w.world->Frames(1); // the record is written at the end of the frame
    // The app ends here, mid-video: the next start credits what was held.
    w.world.reset();
    // The popup isn't built again, so the credit has to come from the start steps and not from any
    // click.
    w.Build();
    w.Start();
    EXPECT_EQ(w.currency->coins(), before + 80);
    EXPECT_TRUE(w.currency->gameSaveData->pendingCoins.empty());
    // This frame lets the emptied pending record be written. Without it the next start could read
    // the old record and pay a second 80.
    w.world->Frames(1);
    w.world.reset();
    w.Build();
    w.Start();
    EXPECT_EQ(w.currency->coins(), before + 80);
}

// The analytics platform hears of the doubling offer whichever way the player answers, named by the
// amounts on show at the question.
TEST_F(BonusCompletedPopupTest, TheOfferIsToldToTheAnalyticsPlatformForEitherAnswer) {
    TelemetryStandIns telemetry;
    w.world->Add<Common::Frbs>("Frbs");
    w.world->Add<Common::FrbsAnalytics>("FrbsAnalytics");
    w.world->Frames(1);
    struct Case {
        int answer, coins, tokens;
        const char* event;
    };
    const Case cases[] = {
        {UIBonusPuzzleCompletedPopup::VIDEO_NO, 80, 0, "BonusPuzzleRewardCoinsX2"},
        {UIBonusPuzzleCompletedPopup::VIDEO_YES, 0, 20, "BonusPuzzleRewardTokensX2"},
        {UIBonusPuzzleCompletedPopup::VIDEO_NO, 60, 10, "BonusPuzzleRewardCoinsAndTokensX2"},
    };
    popup->ready = true;
    // The video never starts, so a yes settles by itself and the test needn't dismiss anything.
    // The events are due for the answer, not for a watched video.
    popup->starts = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        results.clear();
        // Drops the events of the previous row, so the list compared below holds this row's only.
        telemetry.events->Clear();
        Show(c.coins, c.tokens);
        ASSERT_TRUE(w.RunUntil([&] { return Offered(); }));
        popup->OnButtonClick(c.answer);
        // No frame runs between the click and this check, so the events must be sent while the
        // click is handled. The second name depends on which amounts are above zero: 80 and 0 give
        // coins, 0 and 20 tokens, 60 and 10 both.
        EXPECT_EQ(telemetry.events->EventNames(),
                  (std::vector<std::string>{"BonusPuzzleRewardDoubled", c.event}));
        // Plays the popup through to its close, so the next row shows it from a closed state.
        ASSERT_TRUE(w.RunUntil([&] { return AtCollect(); }));
        popup->OnButtonClick(UIBonusPuzzleCompletedPopup::CONTINUE);
        ASSERT_TRUE(w.RunUntil([&] { return AtContinue(); }));
        popup->OnButtonClick(UIBonusPuzzleCompletedPopup::CONTINUE);
        ASSERT_TRUE(w.RunUntil([&] { return !results.empty(); }, 1.0));
    }
}

} // namespace
