/*
 * Opens popups for game code and turns the integer codes they report into typed results. A show
 * function finds its popup, in the UIPopups registry or a static reference, and hands Open a
 * follow-up and, where the popup needs values, a setUp that fills its fields. After the fade-out
 * the follow-up answers the caller, or starts a video or another popup. The shop is handled apart:
 * ShowCurrencyPopup installs its own handler because it stays open for several codes. Awake plugs
 * two show functions into UIPuzzle's static hooks, and OnDestroy unplugs them.
 */
#include "ui/PopupAssistant.h"

#include "ads/AdWrapper.h"
#include "ads/TapResearchController.h"
#include "ads/TapjoyController.h"
#include "ads/VideoAds.h"
#include "ads/VideoAdsThrottle.h"
#include "economy/Currency.h"
#include "economy/DailyReward.h"
#include "economy/Economy.h"
#include "economy/UIChapterRewardsPopup.h"
#include "economy/UICurrencyPopup.h"
#include "economy/UIDailyRewardPopup.h"
#include "economy/UINotEnoughCurrencyPopup.h"
#include "economy/UIQuickStartPopup.h"
#include "economy/UIStickerCollectionPopup.h"
#include "economy/UIWOTDCompletedPopup.h"
#include "economy/UIWatchVideoPopup.h"
#include "economy/UIWatchVideoToPlayPopup.h"
#include "foundation/text/UILanguagePopup.h"
#include "online/UIFacebookPopup.h"
#include "puzzle/Progress.h"
#include "puzzle/UIBonusPuzzleCompletedPopup.h"
#include "puzzle/UIBonusPuzzlesPopup.h"
#include "puzzle/UIPuzzle.h"
#include "puzzle/UIPuzzleCompletedPopup.h"
#include "puzzle/UIScreens.h"
#include "ui/UIATTPopup.h"
#include "ui/UIAskForReviewPopup.h"
#include "ui/UIBasicPopup.h"
#include "ui/UIConsentPopup.h"
#include "ui/UICreditsPopup.h"
#include "ui/UIMain.h"
#include "ui/UIPopups.h"
#include "ui/UISettingsPopup.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/ui/Image.h"

#include <memory>
#include <utility>

namespace {

// Looked up afresh for each show, so no pointer to the registry is kept from one show to the next.
UIPopups* Registry() {
    return UIPopups::Find();
}

// The popup in the registry's slot, or null.
template <class P> P* Slot(engine::Ref<P> UIPopups::*slot) {
    // Null both when there is no registry and when its slot is empty, so callers need only one
    // check for a missing popup.
    UIPopups* popups = Registry();
    return popups ? (popups->*slot).Get() : nullptr;
}

// Invoking an empty std::function throws std::bad_function_call, so callbacks go through here and
// a caller may pass {} when it doesn't need an answer.
template <class F, class... A> void Call(const F& f, A&&... args) {
    if (f) f(std::forward<A>(args)...);
}

// May be null; the functions that read rewards from it then use 0 coins and 0 tokens.
UIPuzzle* Puzzle() {
    return UIPuzzle::Find();
}

} // namespace

// ---- Codes to results ----

PopupAssistant::BasicPopupResult PopupAssistant::MapBasic(int code) {
    // Cancel takes in everything but OK, including the CLOSE that Open passes on when the popup is
    // missing.
    return code == UIBasicPopup::OK ? BasicPopupResult::Ok : BasicPopupResult::Cancel;
}

PopupAssistant::PuzzleCompletedPopupResult PopupAssistant::MapPuzzleCompleted(int code) {
    return code == UIPuzzleCompletedPopup::CONTINUE ? PuzzleCompletedPopupResult::Continue
                                                    : PuzzleCompletedPopupResult::Cancel;
}

// One button code has two meanings: CONTINUE becomes Continue in Reward mode and Ok in Info mode.
// Other codes are Cancel in both, so the mode matters only after the code has been checked.
PopupAssistant::DailyRewardPopupResult PopupAssistant::MapDailyReward(DailyRewardMode mode, int code) {
    if (code != UIDailyRewardPopup::CONTINUE) return DailyRewardPopupResult::Cancel;
    return mode == DailyRewardMode::Reward ? DailyRewardPopupResult::Continue : DailyRewardPopupResult::Ok;
}

// Codes are matched by name and not cast, so the popup's codes and the result enum can be numbered
// independently. A new popup code needs its own case here, or it reaches the caller as Cancel.
PopupAssistant::SettingsPopupResult PopupAssistant::MapSettings(int code) {
    switch (code) {
    case UISettingsPopup::FACEBOOK_CONNECT_SUCCEEDED:
        return SettingsPopupResult::FacebookConnectSucceeded;
    case UISettingsPopup::FACEBOOK_CONNECT_FAILED:
        return SettingsPopupResult::FacebookConnectFailed;
    case UISettingsPopup::FACEBOOK_DISCONNECT_SUCCEEDED:
        return SettingsPopupResult::FacebookDisconnectSucceeded;
    case UISettingsPopup::MORE_APPS:
        return SettingsPopupResult::MoreApps;
    case UISettingsPopup::CREDITS:
        return SettingsPopupResult::Credits;
    case UISettingsPopup::HELP:
        return SettingsPopupResult::Help;
    case UISettingsPopup::LANGUAGE:
        return SettingsPopupResult::Language;
    case UISettingsPopup::MAP_MODE:
        return SettingsPopupResult::MapMode;
    case UISettingsPopup::DELETE_ACCOUNT:
        return SettingsPopupResult::DeleteAccount;
    default:
        return SettingsPopupResult::Cancel;
    }
}

PopupAssistant::FacebookPopupResult PopupAssistant::MapFacebook(int code) {
    switch (code) {
    case UIFacebookPopup::CONNECT_SUCCEEDED:
        return FacebookPopupResult::ConnectSucceeded;
    case UIFacebookPopup::CONNECT_FAILED:
        return FacebookPopupResult::ConnectFailed;
    default:
        return FacebookPopupResult::Cancel;
    }
}

PopupAssistant::AskForReviewPopupResult PopupAssistant::MapAskForReview(int code) {
    switch (code) {
    case UIAskForReviewPopup::OK:
        return AskForReviewPopupResult::Ok;
    case UIAskForReviewPopup::LATER:
        return AskForReviewPopupResult::Later;
    case UIAskForReviewPopup::NEVER:
        return AskForReviewPopupResult::Never;
    default:
        return AskForReviewPopupResult::Cancel;
    }
}

PopupAssistant::ATTPopupResult PopupAssistant::MapATT(int code) {
    return code == UIATTPopup::OK ? ATTPopupResult::Ok : ATTPopupResult::Cancel;
}

// Here closing is an answer of its own, Decline, so an unlisted code can't share it and gives no
// result instead.
std::optional<PopupAssistant::QuickStartPopupResult> PopupAssistant::MapQuickStart(int code) {
    switch (code) {
    case UIQuickStartPopup::OK:
        return QuickStartPopupResult::Ok;
    case UIQuickStartPopup::COINS:
        return QuickStartPopupResult::Coins;
    case UIQuickStartPopup::VIDEO:
        return QuickStartPopupResult::Video;
    // Open also passes CLOSE when the popup is missing, so the caller gets Decline in that case
    // too.
    case UIPopup::CLOSE:
        return QuickStartPopupResult::Decline;
    default:
        return std::nullopt;
    }
}

// ---- The common pattern ----

void PopupAssistant::Open(UIPopup* popup, const char* what, std::function<void(int)> afterFade,
                          const std::function<void()>& setUp) {
    // This return comes before setUp, which is why the setUp lambdas of the show functions can use
    // their popup pointer without a null check.
    if (!popup) {
        engine::Debug::LogError(std::string("[PopupAssistant] No ") + what +
                                " in the scene; answered as closed");
        // The follow-up runs inside the show call here, with no fade-out to wait for, so a
        // caller's callback can run before its show function has returned.
        Call(afterFade, UIPopup::CLOSE);
        return;
    }
    // One handler per show, acting on its first code only: a second tap in the same frame (the button
    // and the background, or two fingers) must not hide twice and run the follow-up twice.
    auto handled = std::make_shared<bool>(false);
    // The handler outlives this call, so it keeps a Ref it can test later and not the raw pointer.
    engine::Ref<UIPopup> self(popup);
    popup->SetAction([handled, self, afterFade = std::move(afterFade)](int code) {
        // The exchange returns the old value and stores true: the first code reads false and goes
        // on, a second reads true and stops. The flag is shared through a pointer because copying
        // a std::function copies its captures, and separate flags would each let one code through.
        if (std::exchange(*handled, true)) return;
        UIPopup* shown = self.Get();
        // Without a popup there is no fade-out to wait for, so the follow-up isn't run on this
        // path.
        if (!shown) return;
        // The code is captured by value because the follow-up runs from Hide's callback, when this
        // handler's own argument may be gone.
        shown->Hide([afterFade, code] { Call(afterFade, code); });
    });
    // The fields are filled before Show so that the popup opens with this request's values and not
    // those of an earlier one. setUp is finished before Open returns, so its lambdas may hold raw
    // popup pointers.
    if (setUp) setUp();
    popup->Show();
}

// ---- Message popups ----

void PopupAssistant::BasicPopup(const std::string& message, bool xButton, int buttonCount, bool yesNo,
                                std::optional<float> heightFactor, std::optional<int> fontSize,
                                std::optional<float> backgroundAlpha, Callback<BasicPopupResult> action) {
    // Recorded before the popup is looked up, so LastBasicPopup also reports a message whose popup
    // is missing. The background alpha and the callback are not part of the record.
    lastBasicPopup = BasicPopupRequest{message, xButton, buttonCount, yesNo, heightFactor, fontSize};
    engine::Debug::Log("[PopupAssistant] ShowBasicPopup: " + message);
    UIBasicPopup* popup = Slot(&UIPopups::basicPopup);
    Open(
        popup, "basic popup", [action = std::move(action)](int code) { Call(action, MapBasic(code)); },
        [=] {
            // With no alpha given, the image keeps the one it has.
            if (backgroundAlpha)
                if (engine::Image* background = popup->backgroundImage.Get())
                    background->Alpha(*backgroundAlpha);
            popup->message = message;
            popup->xButtonActive = xButton;
            popup->buttonCount = buttonCount;
            popup->yesNo = yesNo;
            popup->heightFactor = heightFactor;
            popup->fontSize = fontSize;
        });
}

// With all seven arguments given, the type of the second picks the overload: true selects this one
// and sets the X button, while 0.5f selects the one with the background alpha. A plain int there
// would be ambiguous.
void PopupAssistant::ShowBasicPopup(const std::string& message, bool xButton, int buttonCount, bool yesNo,
                                    std::optional<float> heightFactor, std::optional<int> fontSize,
                                    Callback<BasicPopupResult> action) {
    BasicPopup(message, xButton, buttonCount, yesNo, heightFactor, fontSize, std::nullopt, std::move(action));
}

// The short form: it has no X button and leaves the background alpha alone, and the message alone
// is enough, giving one button.
void PopupAssistant::ShowBasicPopup(const std::string& message, int buttonCount, bool yesNo,
                                    std::optional<float> heightFactor, std::optional<int> fontSize,
                                    Callback<BasicPopupResult> action) {
    BasicPopup(message, false, buttonCount, yesNo, heightFactor, fontSize, std::nullopt, std::move(action));
}

void PopupAssistant::ShowBasicPopup(const std::string& message, float backgroundAlpha, int buttonCount,
                                    bool yesNo, std::optional<float> heightFactor,
                                    std::optional<int> fontSize, Callback<BasicPopupResult> action) {
    BasicPopup(message, false, buttonCount, yesNo, heightFactor, fontSize, backgroundAlpha,
               std::move(action));
}

void PopupAssistant::ShowAskForReviewPopup(Callback<AskForReviewPopupResult> action) {
    Open(Slot(&UIPopups::askForReviewPopup), "review popup",
         [action = std::move(action)](int code) { Call(action, MapAskForReview(code)); });
}

// The code is dropped, so the caller learns that the popup has closed but not how.
void PopupAssistant::ShowCreditsPopup(Action action) {
    Open(Slot(&UIPopups::creditsPopup), "credits popup", [action = std::move(action)](int) { Call(action); });
}

void PopupAssistant::ShowConsentPopup(Callback<ConsentPopupResult> action) {
    // This popup comes from its own static reference and not from the registry. The callback hears
    // only of OK, the one value ConsentPopupResult has.
    Open(UIConsentPopup::popup.Get(), "consent popup", [action = std::move(action)](int code) {
        if (code == UIConsentPopup::OK) Call(action, ConsentPopupResult::Ok);
    });
}

void PopupAssistant::ShowATTPopup(Callback<ATTPopupResult> action) {
    Open(Slot(&UIPopups::attPopup), "tracking popup",
         [action = std::move(action)](int code) { Call(action, MapATT(code)); });
}

// ---- Currency and offers ----

void PopupAssistant::ShowNotEnoughCurrencyPopup(CurrencyType currencyType, Action closeAction) {
    // closeAction belongs to CLOSE alone. When the player picks the video or the shop, this
    // function starts it itself and the caller is not called back.
    UINotEnoughCurrencyPopup* popup = Slot(&UIPopups::notEnoughCurrencyPopup);
    Open(
        popup, "not-enough-currency popup",
        [currencyType, closeAction = std::move(closeAction)](int code) {
            if (code == UIPopup::CLOSE)
                Call(closeAction);
            else if (code == UINotEnoughCurrencyPopup::WATCH_VIDEO)
                VideoAds::ShowVideoForCurrencyReward(VideoAds::NotEnoughCurrencyPopup, currencyType, false,
                                                     {});
            else if (code == UINotEnoughCurrencyPopup::GET_MORE)
                ShowCurrencyPopup(currencyType);
        },
        [=] { popup->currencyType = currencyType; });
}

void PopupAssistant::CurrencyPopupCode(UIPopup* shop, CurrencyType currencyType, int code) {
    // Input stays off while an outside screen runs; every path below gives it back exactly once, also
    // when the wall or the video cannot start.
    UIMain::EventSystemEnabled(false);
    // The shop may be gone by the time an outside screen reports back, so it is held by a Ref. The
    // refresh is skipped then, but input is still switched on again.
    engine::Ref<UIPopup> self(shop);
    auto done = [self] {
        if (UIPopup* p = self.Get()) p->Refresh();
        UIMain::EventSystemEnabled(true);
    };
    switch (code) {
    case UICurrencyPopup::MORE_FREE_COINS_TJ:
        TapjoyController::ShowTapjoyOfferwall(done);
        break;
    case UICurrencyPopup::WATCH_VIDEO:
        // The video reports a flag that done has no parameter for; the shop is refreshed and input
        // restored whichever value it has.
        VideoAds::ShowVideoForCurrencyReward(VideoAds::CurrencyPopup, currencyType, false,
                                             [done](bool) { done(); });
        break;
    case UICurrencyPopup::MORE_FREE_TOKENS_TR:
        // With no network the survey wall isn't opened, and done runs directly because no wall
        // will call it.
        if (engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable)
            TapResearchController::ShowSurveyWall("tokens", done);
        else
            done();
        break;
    case UICurrencyPopup::MORE_FREE_COINS_TR:
        TapResearchController::ShowSurveyWall("coins", done);
        break;
    default:
        // An unlisted code has switched input off like the others, so it must pass through done as
        // well.
        done();
        break;
    }
}

// Open is not used here, since its handler hides the popup on the first code, whereas the shop has
// to answer several. There is no callback either, so a missing shop is only logged.
void PopupAssistant::ShowCurrencyPopup(CurrencyType currencyType) {
    UICurrencyPopup* popup = Slot(&UIPopups::currencyPopup);
    if (!popup) {
        engine::Debug::LogError("[PopupAssistant] No currency popup in the scene");
        return;
    }
    // The shop stays open for its offers; only a close hides it, once.
    auto closed = std::make_shared<bool>(false);
    engine::Ref<UICurrencyPopup> self(popup);
    popup->SetAction([closed, self, currencyType](int code) {
        UICurrencyPopup* shop = self.Get();
        // Once a close has been accepted, later codes are ignored, so a tap during the fade-out
        // can't start an offer or hide the shop twice.
        if (!shop || *closed) return;
        if (code == UIPopup::CLOSE) {
            *closed = true;
            shop->Hide();
            return;
        }
        // The flag stays false on this path, so the player can take an offer, come back and take
        // another.
        CurrencyPopupCode(shop, currencyType, code);
    });
    popup->currencyType = currencyType;
    popup->Show();
}

void PopupAssistant::ShowWatchVideoPopup(Callback<WatchVideoPopupResult> action) {
    Open(Slot(&UIPopups::watchVideoPopup), "watch-video popup", [action = std::move(action)](int code) {
        // Only these two codes start a video. The caller is then answered from the video's
        // callback and not at the end of the fade-out, hence the return before the Cancel below.
        if (code == UIWatchVideoPopup::COINS || code == UIWatchVideoPopup::TOKENS) {
            bool coins = code == UIWatchVideoPopup::COINS;
            VideoAds::ShowVideoForCurrencyReward(
                VideoAds::WatchVideoPopup, coins ? CurrencyType::Coins : CurrencyType::Tokens, true,
                [action, coins](bool) {
                    Call(action, coins ? WatchVideoPopupResult::Coins : WatchVideoPopupResult::Tokens);
                });
            return;
        }
        Call(action, WatchVideoPopupResult::Cancel);
    });
}

void PopupAssistant::ShowWatchVideoToPlayPopup(Callback<WatchVideoToPlayPopupResult> action) {
    Open(Slot(&UIPopups::watchVideoToPlayPopup), "watch-video-to-play popup",
         [action = std::move(action)](int code) {
             if (code == UIWatchVideoToPlayPopup::WATCH_VIDEO) {
                 VideoAds::ShowVideoForCurrencyReward(
                     VideoAds::WatchVideoToPlayPopup, CurrencyType::Tokens, false, [action](bool paid) {
                         // The flag decides between the two video results, so a video that ends
                         // unpaid is VideoCancelled. Cancel means that no video was asked for.
                         Call(action, paid ? WatchVideoToPlayPopupResult::VideoCompleted
                                           : WatchVideoToPlayPopupResult::VideoCancelled);
                     });
             } else if (code == UIWatchVideoToPlayPopup::GET_MORE) {
                 // The shop isn't opened from here as it is in ShowNotEnoughCurrencyPopup; the
                 // caller gets GetMore and decides.
                 Call(action, WatchVideoToPlayPopupResult::GetMore);
             } else {
                 Call(action, WatchVideoToPlayPopupResult::Cancel);
             }
         });
}

bool PopupAssistant::CanShowWatchVideoToPlayPopup() {
    VideoAdsThrottle* throttle = VideoAdsThrottle::Find();
    AdWrapper* ads = AdWrapper::Find();
    // Both objects must exist, and the ad wrapper is asked only after the throttle has agreed,
    // because && stops at the first false.
    return throttle && ads && throttle->CanOfferVideo() &&
           ads->CanShowRewardedVideo(VideoAds::WatchVideoToPlayPopup);
}

// ---- Puzzles and rewards ----

void PopupAssistant::HoldPuzzleCompletedRewards(int chapterNumber, int puzzleNumber) {
    UIPuzzleCompletedPopup* popup = Slot(&UIPopups::puzzleCompletedPopup);
    if (!popup) return; // its show says so
    UIPuzzle* puzzle = Puzzle();
    // The rewards are read from UIPuzzle at this moment. ShowPuzzleCompletedPopup reads the same
    // two fields again, so a change between the two calls reaches only the later one.
    popup->HoldRewards(chapterNumber, puzzleNumber, puzzle ? puzzle->coinReward : 0,
                       puzzle ? puzzle->tokenReward : 0);
}

void PopupAssistant::ShowPuzzleCompletedPopup(int chapterNumber, int puzzleNumber,
                                              Callback<PuzzleCompletedPopupResult> action) {
    UIPuzzleCompletedPopup* popup = Slot(&UIPopups::puzzleCompletedPopup);
    Open(
        popup, "puzzle-completed popup",
        [action = std::move(action)](int code) { Call(action, MapPuzzleCompleted(code)); },
        [=] {
            UIPuzzle* puzzle = Puzzle();
            popup->chapterNumber = chapterNumber;
            popup->puzzleNumber = puzzleNumber;
            popup->coins = puzzle ? puzzle->coinReward : 0;
            popup->tokens = puzzle ? puzzle->tokenReward : 0;
            // Set explicitly because ShowPuzzleCompletedPopupSH sets it to true on the same popup,
            // and the value would otherwise carry over into this show.
            popup->shardplay = false;
        });
}

void PopupAssistant::ShowPuzzleCompletedPopupSH(int chapterNumber, int puzzleNumber,
                                                Callback<PuzzleCompletedPopupResult> action) {
    UIPuzzleCompletedPopup* popup = Slot(&UIPopups::puzzleCompletedPopup);
    Open(
        popup, "puzzle-completed popup",
        [action = std::move(action)](int code) { Call(action, MapPuzzleCompleted(code)); },
        [=] {
            // The amounts come from Economy by puzzle number here, not from UIPuzzle's reward
            // fields.
            int coins = Economy::GetPuzzleCoinRewardSH(puzzleNumber).value_or(0);
            // No reward counts as 0, and 0 is not topped up. With a reward of 2, a balance of 3
            // and a threshold of 10, the popup gets 2 + (10 - 3) = 9 tokens; with a balance of 10
            // it gets 2.
            int tokens = Economy::GetPuzzleTokenRewardSH(puzzleNumber).value_or(0);
            // A player short of tokens is topped up to the free-token threshold.
            if (Currency* currency = Currency::Find())
                if (tokens > 0 && currency->tokens() < currency->GetFreeTokenThreshold())
                    tokens += currency->GetFreeTokenThreshold() - currency->tokens();
            popup->chapterNumber = chapterNumber;
            popup->puzzleNumber = puzzleNumber;
            popup->coins = coins;
            popup->tokens = tokens;
            popup->shardplay = true;
        });
}

void PopupAssistant::ShowWOTDCompletedPopup(Action action) {
    Open(Slot(&UIPopups::wotdCompletedPopup), "word-of-the-day popup",
         [action = std::move(action)](int) { Call(action); });
}

void PopupAssistant::ShowDailyRewardPopup(DailyRewardMode mode, Callback<DailyRewardPopupResult> action) {
    UIDailyRewardPopup* popup = Slot(&UIPopups::dailyRewardPopup);
    Open(
        popup, "daily-reward popup",
        [mode, action = std::move(action)](int code) { Call(action, MapDailyReward(mode, code)); },
        [=] {
            // A plain cast, so the popup's Mode must number its values as DailyRewardMode does:
            // Info 0, Reward 1.
            popup->mode = static_cast<UIDailyRewardPopup::Mode>(mode);
            // Info mode leaves the popup's coins and tokens as they are.
            if (mode != DailyRewardMode::Reward) return;
            if (DailyReward* daily = DailyReward::Find()) {
                // Must come before the two reads below, which take the amounts from the object it
                // is called on.
                daily->CalculateRewards();
                popup->coins = daily->coinReward;
                popup->tokens = daily->tokenReward;
            }
        });
}

void PopupAssistant::ShowBonusPuzzlesPopup(Action action) {
    Open(Slot(&UIPopups::bonusPuzzlesPopup), "bonus-puzzles popup", [action = std::move(action)](int code) {
        // Runs for every code, before any puzzle is opened, so the caller's action is done by the
        // time the screen changes.
        Call(action);
        // This popup's code doubles as a puzzle number: FirstBonusPuzzle and above name the chosen
        // puzzle, and anything lower means none was chosen.
        if (code <= Progress::FirstBonusPuzzle - 1) return;
        Progress* progress = Progress::Find();
        // A completed puzzle is not opened again, and without Progress there is no way to tell, so
        // both end here.
        if (!progress || progress->IsCompletedPuzzle(code)) return;
        // The puzzle is unlocked first, then loaded, then its screen is shown, so the screen opens
        // on the chosen puzzle and not on the previous one.
        if (!progress->IsUnlockedPuzzle(code)) progress->SetUnlockedPuzzle(code);
        if (UIPuzzle* puzzle = Puzzle()) puzzle->SetPuzzle(code, false);
        if (UIScreens* screens = UIScreens::Find()) screens->ShowPuzzleScreen();
    });
}

void PopupAssistant::ShowBonusPuzzleCompletedPopup(int puzzleNumber, Action action) {
    UIBonusPuzzleCompletedPopup* popup = Slot(&UIPopups::bonusPuzzleCompletedPopup);
    Open(
        popup, "bonus-completed popup", [action = std::move(action)](int) { Call(action); },
        [=] {
            // Read while the popup is being set up, so UIPuzzle must still hold the finished
            // puzzle's rewards at this point.
            UIPuzzle* puzzle = Puzzle();
            popup->puzzleNumber = puzzleNumber;
            popup->coins = puzzle ? puzzle->coinReward : 0;
            popup->tokens = puzzle ? puzzle->tokenReward : 0;
        });
}

void PopupAssistant::ShowChapterRewardsPopup(ChapterRewardsMode mode, Action action) {
    UIChapterRewardsPopup* popup = Slot(&UIPopups::chapterRewardsPopup);
    // The mode is cast by value, so both enums must keep the same numbering: Puzzle 0, Home 1.
    Open(
        popup, "chapter-rewards popup", [action = std::move(action)](int) { Call(action); },
        [=] { popup->mode = static_cast<UIChapterRewardsPopup::Mode>(mode); });
}

void PopupAssistant::ShowStickerCollectionPopup(Action action) {
    Open(Slot(&UIPopups::stickerCollectionPopup), "sticker popup",
         [action = std::move(action)](int) { Call(action); });
}

void PopupAssistant::ShowQuickStartPopup(int coins, bool okButton, bool coinsButton, bool videoButton,
                                         Callback<QuickStartPopupResult> action) {
    UIQuickStartPopup* popup = UIQuickStartPopup::popup.Get();
    Open(
        popup, "quick-start popup",
        [action = std::move(action)](int code) {
            // The result is passed to action directly and not through Call, so an empty callback
            // is caught here.
            if (!action) return;
            // A code without a result is dropped: the popup has faded out, but the caller isn't
            // called.
            if (auto result = MapQuickStart(code)) action(*result);
        },
        [=] {
            popup->Coins = coins;
            // The flags are combined bit by bit, so each constant needs a bit of its own. OK and
            // video without coins gives OkButton | VideoButton, and three false arguments give 0.
            popup->ButtonFlags = (okButton ? UIQuickStartPopup::OkButton : 0) |
                                 (coinsButton ? UIQuickStartPopup::CoinsButton : 0) |
                                 (videoButton ? UIQuickStartPopup::VideoButton : 0);
        });
}

// ---- Settings and account ----

void PopupAssistant::ShowSettingsPopup(Callback<SettingsPopupResult> action) {
    Open(Slot(&UIPopups::settingsPopup), "settings popup",
         [action = std::move(action)](int code) { Call(action, MapSettings(code)); });
}

void PopupAssistant::ShowFacebookPopup(Callback<FacebookPopupResult> action) {
    Open(Slot(&UIPopups::facebookPopup), "social popup",
         [action = std::move(action)](int code) { Call(action, MapFacebook(code)); });
}

void PopupAssistant::ShowLanguagePopup(Action action) {
    Open(Slot(&UIPopups::languagePopup), "language popup",
         [action = std::move(action)](int) { Call(action); });
}

// ---- Scene ----

void PopupAssistant::Awake() {
    Singleton::Awake();
    // The crossword screen asks for its offers through these.
    UIPuzzle::showQuickStartPopup = [](const UIPuzzle::QuickStartOffer& offer,
                                       std::function<void(UIPuzzle::QuickStartChoice)> choose) {
        // The offer's cost arrives as the popup's `coins`; its three booleans choose the buttons.
        ShowQuickStartPopup(offer.cost, offer.confirm, offer.coins, offer.video,
                            [choose = std::move(choose)](QuickStartPopupResult result) {
                                // The cast relies on QuickStartChoice having the same order as
                                // QuickStartPopupResult: Ok 0, Coins 1, Video 2, Decline 3.
                                // Reordering either one would hand the crossword screen the wrong
                                // choice.
                                if (choose) choose(static_cast<UIPuzzle::QuickStartChoice>(result));
                            });
    };
    // The empty close action means the crossword screen isn't told when the player closes this
    // popup.
    UIPuzzle::showNotEnoughCoinsPopup = [] { ShowNotEnoughCurrencyPopup(CurrencyType::Coins, {}); };
}

void PopupAssistant::OnDestroy() {
    // Only the registered instance clears the hooks; a second one being destroyed must not unplug
    // those still in use. The test comes before the base's OnDestroy because it depends on the
    // singleton's registration.
    if (InstanceExists() && Instance() == this) {
        UIPuzzle::showQuickStartPopup = {};
        UIPuzzle::showNotEnoughCoinsPopup = {};
    }
    Singleton::OnDestroy();
}
