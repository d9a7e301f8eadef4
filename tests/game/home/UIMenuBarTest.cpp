/*
 * Follows the menu bar's counters, token timer and buttons as balances, screens and events change.
 * BuildBar stores the balances, creates the bar before the rest of the game and counts home button
 * clicks through the bar's static event. The tests then change the currency, show a screen or
 * raise an event, and read the bar's texts, positions and button states.
 */
#include "HomeFixture.h"

#include "foundation/AndroidBackButton.h"
#include "online/FacebookConnectAssistant.h"
#include "ui/UIMenuBar.h"

#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace {

class UIMenuBarTest : public HomeFixture {
protected:
    UIMenuBar* bar = nullptr;
    int homeTaps = 0;
    engine::EventToken homeToken = 0;

    void BuildBar(int coins, int tokens) {
        Stored(Currency::GameSaveKey,
               "{\"coins\":" + std::to_string(coins) + ",\"tokens\":" + std::to_string(tokens) + "}");
        // A returning player, who starts on the home screen.
        Stored(Progress::GameSaveKey, R"({"currentChapter":1,"completedPuzzles":[8]})");
        bar = MakeBar();
        Build();
        PastStartUp();
        homeToken = UIMenuBar::onHomeButtonClick.Subscribe([this] { ++homeTaps; });
    }
    void TearDown() override {
        // The event is static and outlives the fixture, and the subscribed callback holds this, so
        // it must be removed before the fixture goes.
        UIMenuBar::onHomeButtonClick.Unsubscribe(homeToken);
        HomeFixture::TearDown();
    }
    // The bar's parts as the scene wires them: each counter's text under a holder the bar moves.
    UIMenuBar* MakeBar() {
        engine::GameObject* o = MakeRect("UIMenuBar")->gameObject();
        auto* b = o->AddComponent<UIMenuBar>();
        b->canvasGroup = o->AddComponent<engine::CanvasGroup>();
        auto counter = [&](const char* name) {
            engine::GameObject* holder = MakeRect(name, o)->gameObject();
            return MakeRect("Text", holder)->gameObject()->AddComponent<engine::Text>();
        };
        b->coinsText = counter("Coins");
        b->tokensText = counter("Tokens");
        b->tokenTimeText = MakeRect("TokenTime", o)->gameObject()->AddComponent<engine::Text>();
        auto button = [&](const char* name) {
            return MakePanel(name, o)->gameObject()->AddComponent<engine::Button>();
        };
        b->homeButton = button("HomeButton");
        b->modeButton = button("ModeButton");
        b->settingsButton = button("SettingsButton");
        return b;
    }
    static float X(const engine::Ref<engine::Text>& text) {
        return engine::RectTransform::Of(text->gameObject()->Parent())->AnchoredPosition().x;
    }
};

TEST_F(UIMenuBarTest, BalancesCountUpOverASecondAndEndOnTheBalance) {
    BuildBar(100, 10);
    EXPECT_EQ(bar->coinsText->text, "100");
    currency->coins(250);
    EXPECT_EQ(bar->displayedCoins, 100) << "the first value is written within the change";
    // About half way through the count-up, so the shown value lies strictly between the old and
    // the new balance.
    Step(30);
    EXPECT_GT(bar->displayedCoins, 100);
    EXPECT_LT(bar->displayedCoins, 250);
    EXPECT_EQ(bar->coinsText->text, std::to_string(bar->displayedCoins));
    // The count-up ends on the balance at its end, not on where it was heading.
    currency->gameSaveData->coins = 300;
    Step(31);
    EXPECT_EQ(bar->displayedCoins, 300);
    EXPECT_EQ(bar->coinsText->text, "300");

    struct Case {
        int from, to;
        float t;
        int value;
    };
    // Half way from 100 to 250 is 175, and a time of 2 is held at the end value. A quarter of the
    // way from 10 to 0 is 7.5, which gives 7.
    for (const Case& c :
         std::vector<Case>{{100, 250, 0, 100}, {100, 250, 0.5f, 175}, {100, 250, 2, 250}, {10, 0, 0.25f, 7}})
        EXPECT_EQ(UIMenuBar::CountUpValue(c.from, c.to, c.t), c.value)
            << c.from << "->" << c.to << " at " << c.t;
}

TEST_F(UIMenuBarTest, ScreenShowCutsACountUpShort) {
    BuildBar(100, 10);
    currency->coins(250);
    Step(10);
    // Comes 10 frames into the count-up; showing a screen must put the final balance up at once
    // instead of leaving a number between 100 and 250.
    puzzleScreen->Show(false);
    Step();
    EXPECT_EQ(bar->coinsText->text, "250");
    EXPECT_TRUE(bar->homeButton->gameObject()->ActiveSelf());
}

TEST_F(UIMenuBarTest, TokenTimerAndCounterPlaces) {
    // Minutes don't roll over into hours: 3725 seconds are 62 * 60 + 5, so the text is 62:05.
    for (auto [seconds, text] : std::vector<std::pair<int, std::string>>{
             {125, "02:05"}, {0, "00:00"}, {59, "00:59"}, {3725, "62:05"}})
        EXPECT_EQ(UIMenuBar::TokenTimeText(seconds), text);

    BuildBar(5, 10);
    EXPECT_FALSE(bar->tokenTimeText->gameObject()->ActiveSelf()) << "no refill pending at the threshold";
    EXPECT_FLOAT_EQ(X(bar->tokensText), 20.0f + 15.0f) << "two digits";
    // One token fewer than the threshold of 10 starts the refill timer, and 62 frames are enough
    // for the count to finish.
    currency->tokens(9);
    Step(62);
    EXPECT_TRUE(bar->tokenTimeText->gameObject()->ActiveSelf());
    EXPECT_EQ(bar->tokenTimeText->text, UIMenuBar::TokenTimeText(currency->GetTokenWaitSeconds()));
    EXPECT_EQ(bar->tokenTimeText->text, "02:59");
    EXPECT_FLOAT_EQ(X(bar->tokensText), -35.0f) << "one digit beside the timer";

    float x5 = X(bar->coinsText);
    currency->coins(1234);
    Step(62);
    // Each further digit moves the counter by 15: 1234 has three more than 5, hence 45.
    EXPECT_FLOAT_EQ(X(bar->coinsText) - x5, 45.0f);
}

TEST_F(UIMenuBarTest, BackKeyIsIgnoredWithAPopupOpenOrOnTheHomeScreen) {
    BuildBar(100, 10);
    AndroidBackButton::onBackButtonPressed.Raise();
    EXPECT_EQ(homeTaps, 0) << "no home button on the home screen";

    screens->ShowPuzzleScreen();
    // The wait lets the change of screen finish, so that the home button is active before the back
    // key is tried.
    StepSeconds(0.6);
    ASSERT_TRUE(bar->homeButton->gameObject()->ActiveInHierarchy());
    PopupAssistant::ShowBasicPopup("hello", 1, false);
    Step();
    AndroidBackButton::onBackButtonPressed.Raise();
    EXPECT_EQ(homeTaps, 0) << "a popup is open";

    Answer(basicPopup, UIBasicPopup::OK);
    AndroidBackButton::onBackButtonPressed.Raise();
    EXPECT_EQ(homeTaps, 1);
    Step();
    EXPECT_EQ(Active(), basicPopup) << "the root UI asks before leaving the puzzle";
    EXPECT_EQ(basicPopup->message, StringTable::Get("quit_puzzle").value());
    Answer(basicPopup, UIBasicPopup::CANCEL);

    // During the tutorial the home button is off, and so is the back key.
    Tutorial::isOn = true;
    // Showing the screen again lets the bar take up the flag.
    puzzleScreen->Show(false);
    Step();
    EXPECT_FALSE(bar->homeButton->Interactable());
    AndroidBackButton::onBackButtonPressed.Raise();
    EXPECT_EQ(homeTaps, 1);
}

TEST_F(UIMenuBarTest, AModeOpenedByACloudMergeIsOfferedAtOnce) {
    BuildBar(100, 10);
    ASSERT_TRUE(home->visible());
    EXPECT_FALSE(bar->modeButton->gameObject()->ActiveSelf());
    // Raised first with the mode still closed, to show that the button follows the progress record
    // and not the event itself.
    FacebookConnectAssistant::OnDidSyncProgressEvent.Raise();
    EXPECT_FALSE(bar->modeButton->gameObject()->ActiveSelf()) << "the merge opened nothing";
    progress->SetSHOpen();
    FacebookConnectAssistant::OnDidSyncProgressEvent.Raise();
    EXPECT_TRUE(bar->modeButton->gameObject()->ActiveSelf());

    // Away from the home screen the button waits for the next showing of the home screen.
    screens->ShowPuzzleScreen();
    StepSeconds(0.6);
    FacebookConnectAssistant::OnDidSyncProgressEvent.Raise();
    EXPECT_FALSE(bar->modeButton->gameObject()->ActiveSelf());
}

} // namespace
