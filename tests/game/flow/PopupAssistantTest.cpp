/*
 * Checks how the popup facade opens each popup and turns the integer code it reports into a typed
 * result for the caller. A popup's code goes in through a button click or a direct action, the
 * popup fades out, and only then does the caller's callback run. The tests therefore step about
 * 0.3 s for each fade and check both sides of that moment. The active popup is static state shared
 * by all popups, so it shows whether a popup has really closed or a follow-up has taken over.
 */
#include "FlowFixture.h"

#include "economy/UICurrencyPopup.h"
#include "economy/UIDailyRewardPopup.h"
#include "economy/UIQuickStartPopup.h"
#include "economy/UIWatchVideoToPlayPopup.h"
#include "online/UIFacebookPopup.h"
#include "puzzle/UIBonusPuzzlesPopup.h"
#include "puzzle/UIPuzzleCompletedPopup.h"
#include "ui/UIATTPopup.h"
#include "ui/UIAskForReviewPopup.h"
#include "ui/UIBasicPopup.h"
#include "ui/UIConsentPopup.h"
#include "ui/UIMain.h"
#include "ui/UISettingsPopup.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using PA = PopupAssistant;
// Records each result the caller is told as "name:value".
using Record = std::function<void(std::string)>;

class PopupAssistantTest : public FlowFixture {
protected:
    // No popup for watching a video is created here, and the test of a missing popup depends on
    // that. Adding one would make that test wait for a report that never comes.
    void MakePopups() override {
        popups->basicPopup = MakeLaidOut<UIBasicPopup>("BasicPopup");
        popups->puzzleCompletedPopup = MakeLaidOut<UIPuzzleCompletedPopup>("PuzzleCompletedPopup");
        popups->dailyRewardPopup = MakeLaidOut<UIDailyRewardPopup>("DailyRewardPopup");
        popups->settingsPopup = MakeLaidOut<UISettingsPopup>("SettingsPopup");
        popups->facebookPopup = MakeLaidOut<UIFacebookPopup>("FacebookPopup");
        popups->askForReviewPopup = MakeLaidOut<UIAskForReviewPopup>("AskForReviewPopup");
        popups->watchVideoToPlayPopup = MakeLaidOut<UIWatchVideoToPlayPopup>("WatchVideoToPlayPopup");
        popups->attPopup = MakeLaidOut<UIATTPopup>("ATTPopup");
        popups->currencyPopup = MakeLaidOut<UICurrencyPopup>("CurrencyPopup");
        popups->bonusPuzzlesPopup = MakeLaidOut<UIBonusPuzzlesPopup>("BonusPuzzlesPopup");
        // The quick start and consent popups have no slot assigned here. The tests reach them
        // through the static popup pointer of their own class.
        MakeLaidOut<UIQuickStartPopup>("QuickStartPopup");
        MakeLaidOut<UIConsentPopup>("ConsentPopup");
    }
    // The input switch is static, so it is turned on again here. Otherwise a test that stopped
    // while input was off would affect the next one.
    void TearDown() override {
        UIMain::EventSystemEnabled(true);
        FlowFixture::TearDown();
    }

    // Shows the popup, lets it fade in, reports the code and runs the fade-out; returns what the caller
    // was told, checking that nothing was told before the fade-out ended.
    std::vector<std::string> Report(const std::function<void(Record)>& show, UIPopup* popup, int code) {
        std::vector<std::string> told;
        show([&](std::string r) { told.push_back(std::move(r)); });
        StepSeconds(0.3);
        EXPECT_EQ(UIPopup::activePopup.Get(), popup);
        // The completed popup and the daily reward's popup report from their reveal once the rewards are
        // collected, and the bonus popup from a playable slot, not from a tap.
        auto* daily = dynamic_cast<UIDailyRewardPopup*>(popup);
        // Popups that report from their own routine get the code directly, and the others through
        // a click. The daily popup can be either, so its mode decides: Reward reports directly,
        // Info through its button.
        if (dynamic_cast<UIPuzzleCompletedPopup*>(popup) || dynamic_cast<UIBonusPuzzlesPopup*>(popup) ||
            (daily && daily->mode == UIDailyRewardPopup::Mode::Reward))
            popup->InvokeAction(code);
        else
            popup->OnButtonClick(code);
        // One frame is enough for the code to be handled but far shorter than the fade, so an
        // answer given too early is caught here.
        Step();
        EXPECT_TRUE(told.empty()) << "told before the fade-out";
        StepSeconds(0.3);
        EXPECT_EQ(UIPopup::activePopup.Get(), nullptr);
        return told;
    }
};

std::string Name(PA::BasicPopupResult r) {
    return r == PA::BasicPopupResult::Ok ? "Ok" : "Cancel";
}
// Turns a result into its number, so one table can hold results of different enum types. The
// expected strings below therefore depend on the order of the enumerators: inserting one in the
// middle shifts the numbers.
template <class E> std::string Num(E r) {
    return std::to_string(static_cast<int>(r));
}

TEST_F(PopupAssistantTest, CodesMapToTypedResultsAfterTheFadeOut) {
    Build();
    // An empty told list means that the caller must hear nothing at all, although the popup still
    // closes.
    struct Row {
        const char* what;
        std::function<void(Record)> show;
        UIPopup* popup;
        int code;
        std::vector<std::string> told;
    };
    // The recorder is captured by value in each of these lambdas, because the popup answers frames
    // later, when the lambda that opened it has already returned.
    auto basic = [](Record r) {
        PA::ShowBasicPopup("Hello", 2, false, std::nullopt, std::nullopt, [r](auto x) { r(Name(x)); });
    };
    auto completed = [](Record r) { PA::ShowPuzzleCompletedPopup(1, 1, [r](auto x) { r(Num(x)); }); };
    auto dailyInfo = [](Record r) {
        PA::ShowDailyRewardPopup(PA::DailyRewardMode::Info, [r](auto x) { r(Num(x)); });
    };
    auto dailyReward = [](Record r) {
        PA::ShowDailyRewardPopup(PA::DailyRewardMode::Reward, [r](auto x) { r(Num(x)); });
    };
    auto settings = [](Record r) { PA::ShowSettingsPopup([r](auto x) { r(Num(x)); }); };
    auto facebook = [](Record r) { PA::ShowFacebookPopup([r](auto x) { r(Num(x)); }); };
    auto review = [](Record r) { PA::ShowAskForReviewPopup([r](auto x) { r(Num(x)); }); };
    auto toPlay = [](Record r) { PA::ShowWatchVideoToPlayPopup([r](auto x) { r(Num(x)); }); };
    auto att = [](Record r) { PA::ShowATTPopup([r](auto x) { r(Num(x)); }); };
    auto quick = [](Record r) { PA::ShowQuickStartPopup(50, true, true, false, [r](auto x) { r(Num(x)); }); };
    auto consent = [](Record r) { PA::ShowConsentPopup([r](auto x) { r(Num(x)); }); };
    // This callback has no result to convert, so the fixed word "done" shows that it ran.
    auto bonus = [](Record r) { PA::ShowBonusPuzzlesPopup([r] { r("done"); }); };
    // These pointers are read after Build, which is where the popups are created.
    UIPopup* quickPopup = UIQuickStartPopup::popup.Get();
    UIPopup* consentPopup = UIConsentPopup::popup.Get();
    // The codes a popup reports and the results a caller sees are numbered separately. Settings
    // code 7 gives result 7, but code 9 gives 6, and the unknown code 10 falls back to 9. Quick
    // start ignores the unknown code 7 and consent ignores a close, so both expect an empty list.
    const std::vector<Row> rows = {
        {"basic ok", basic, popups->basicPopup.Get(), 1, {"Ok"}},
        {"basic second button", basic, popups->basicPopup.Get(), 2, {"Cancel"}},
        {"basic background", basic, popups->basicPopup.Get(), 0, {"Cancel"}},
        {"completed continue", completed, popups->puzzleCompletedPopup.Get(), 1, {"0"}},
        {"completed close", completed, popups->puzzleCompletedPopup.Get(), 0, {"1"}},
        {"daily info", dailyInfo, popups->dailyRewardPopup.Get(), 1, {"0"}},
        {"daily reward", dailyReward, popups->dailyRewardPopup.Get(), 1, {"1"}},
        {"daily close", dailyReward, popups->dailyRewardPopup.Get(), 0, {"2"}},
        {"settings language", settings, popups->settingsPopup.Get(), 7, {"7"}},
        {"settings map mode", settings, popups->settingsPopup.Get(), 8, {"8"}},
        {"settings delete account", settings, popups->settingsPopup.Get(), 9, {"6"}},
        {"settings unknown", settings, popups->settingsPopup.Get(), 10, {"9"}},
        {"facebook failed", facebook, popups->facebookPopup.Get(), 2, {"1"}},
        {"review never", review, popups->askForReviewPopup.Get(), 3, {"2"}},
        {"review close", review, popups->askForReviewPopup.Get(), 0, {"3"}},
        {"to-play get more", toPlay, popups->watchVideoToPlayPopup.Get(), 2, {"2"}},
        {"to-play close", toPlay, popups->watchVideoToPlayPopup.Get(), 0, {"3"}},
        {"tracking ok", att, popups->attPopup.Get(), 1, {"0"}},
        {"tracking close", att, popups->attPopup.Get(), 0, {"1"}},
        {"quick start coins", quick, quickPopup, 2, {"1"}},
        {"quick start close", quick, quickPopup, 0, {"3"}},
        {"quick start unknown", quick, quickPopup, 7, {}},
        {"consent ok", consent, consentPopup, 1, {"0"}},
        {"consent close", consent, consentPopup, 0, {}},
        {"bonus slot of no puzzle", bonus, popups->bonusPuzzlesPopup.Get(), 4, {"done"}},
    };
    // All rows share one scene. Report checks that no popup is active at the end, so each row can
    // open its own popup from the same starting point.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Report(row.show, row.popup, row.code), row.told);
    }
}

TEST_F(PopupAssistantTest, TwoReportsInOneFrameRunTheFollowUpOnce) {
    Build();
    int told = 0;
    PA::ShowBasicPopup("Twice", 2, false, std::nullopt, std::nullopt, [&](PA::BasicPopupResult) { ++told; });
    StepSeconds(0.3);
    // Both clicks arrive before any frame runs, as two taps in one frame would. The second must
    // not queue another answer, and the 0.5 s is long enough for a second one to show up.
    popups->basicPopup->OnButtonClick(UIBasicPopup::OK);
    popups->basicPopup->OnButtonClick(UIPopup::CLOSE);
    StepSeconds(0.5);
    EXPECT_EQ(told, 1);
}

TEST_F(PopupAssistantTest, AFollowUpOpenedFromTheCallbackIsTheActivePopup) {
    Build();
    // The settings popup opens from inside the first popup's answer, while that one is just
    // finishing. Its clean-up must not clear the active popup that the callback has just set.
    PA::ShowBasicPopup("First", 1, false, std::nullopt, std::nullopt,
                       [](PA::BasicPopupResult) { PA::ShowSettingsPopup({}); });
    StepSeconds(0.3);
    popups->basicPopup->OnButtonClick(UIBasicPopup::OK);
    // Of this half second, 0.3 s goes to the first fade-out, and the rest lets the settings popup
    // come up far enough to accept being hidden.
    StepSeconds(0.5);
    EXPECT_EQ(UIPopup::activePopup.Get(), popups->settingsPopup.Get());
    EXPECT_TRUE(popups->settingsPopup->CanHide());
}

TEST_F(PopupAssistantTest, APopupMissingFromTheSceneAnswersAsClosedAtOnce) {
    Build();
    std::vector<std::string> told;
    // No time is stepped before the check, so the answer must come during the call itself. A
    // caller waiting for a result is then not left hanging when the scene lacks the popup.
    PA::ShowWatchVideoPopup([&](PA::WatchVideoPopupResult r) { told.push_back(Num(r)); });
    EXPECT_EQ(told, (std::vector<std::string>{"2"}));
}

TEST_F(PopupAssistantTest, TheShopGivesInputBackWhenItsOfferCannotStart) {
    Build();
    PA::ShowCurrencyPopup(CurrencyType::Coins);
    StepSeconds(0.3);
    UICurrencyPopup* shop = popups->currencyPopup.Get();
    // No offer wall, no video and no survey wall here: each code still ends with input on and the shop up.
    for (int code : {UICurrencyPopup::MORE_FREE_COINS_TJ, UICurrencyPopup::WATCH_VIDEO,
                     UICurrencyPopup::MORE_FREE_TOKENS_TR, UICurrencyPopup::MORE_FREE_COINS_TR}) {
        SCOPED_TRACE(code);
        shop->OnButtonClick(code);
        // The frame gives the offer time to fail. After it, input must be on and the shop still
        // active, so the next code in the loop starts from the same state.
        Step();
        EXPECT_TRUE(UIMain::IsEventSystemEnabled());
        EXPECT_EQ(UIPopup::activePopup.Get(), shop);
    }
    // Closing comes last to show that the failed offers left the shop able to fade out as usual.
    shop->OnButtonClick(UIPopup::CLOSE);
    StepSeconds(0.3);
    EXPECT_EQ(UIPopup::activePopup.Get(), nullptr);
}

TEST_F(PopupAssistantTest, ABonusSlotOpensItsLockedPuzzleAfterTheFade) {
    Build();
    int done = 0;
    PA::ShowBonusPuzzlesPopup([&] { ++done; });
    StepSeconds(0.3);
    // The code is the puzzle number itself. In the table above the same popup reports 4, which
    // names no bonus puzzle, and there the callback is simply called.
    popups->bonusPuzzlesPopup->InvokeAction(5003);
    // Right after the report nothing may have changed yet: unlocking waits for the fade-out,
    // together with the callback.
    EXPECT_FALSE(progress->IsUnlockedPuzzle(5003));
    StepSeconds(0.3);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(progress->IsUnlockedPuzzle(5003));
    // The puzzle screen needs this further 0.6 s to slide in after the popup has gone.
    StepSeconds(0.6);
    EXPECT_TRUE(puzzleScreen->visible());
}

TEST_F(PopupAssistantTest, TheBasicPopupTakesItsParametersEachShow) {
    Build();
    UIBasicPopup* p = popups->basicPopup.Get();
    // This longer overload also takes the close button as its first flag and a font size of 30.
    // Both are given here so that the second show has something to reset.
    PA::ShowBasicPopup("Long", true, 1, true, 1.5f, 30, {});
    EXPECT_EQ(p->message, "Long");
    EXPECT_TRUE(p->xButtonActive);
    EXPECT_EQ(p->buttonCount, 1);
    EXPECT_EQ(p->heightFactor, 1.5f);
    // The pointer is checked with ASSERT because the next line reads through it.
    ASSERT_TRUE(PA::LastBasicPopup());
    EXPECT_EQ(PA::LastBasicPopup()->message, "Long");
    StepSeconds(0.3);
    p->OnButtonClick(UIPopup::CLOSE);
    StepSeconds(0.3);
    // The same popup object is shown again, so anything this call does not set must return to its
    // default. The close button goes from on to off, and the height factor of 1.5 and the font
    // size of 30 become unset.
    PA::ShowBasicPopup("Short", 2, false, std::nullopt, std::nullopt, {});
    EXPECT_FALSE(p->xButtonActive);
    EXPECT_EQ(p->buttonCount, 2);
    EXPECT_FALSE(p->heightFactor);
    EXPECT_FALSE(p->fontSize);
}

} // namespace
