#pragma once
// The one way game code opens a popup and learns what the player chose. Each show gives the popup a
// fresh result handler; on the first code the popup reports, the popup fades out, and only then is the
// code turned into the caller's typed result (or the facade runs the follow-up itself: a video for
// currency, the shop, the offer wall, the survey wall). Because the callback runs after the fade-out, a
// caller can open the next popup from it without two popups overlapping.
//
// The show operations are static, so callers need no instance; the instance in the scene connects the
// crossword screen's offers to their popups.
//
// A popup missing from the scene is logged and answered at once as if it had been closed, so no caller
// waits for ever.
#include "devtools/IControlPanelDrawer.h"
#include "economy/CurrencyType.h"
#include "foundation/Singleton.h"

#include <functional>
#include <optional>
#include <string>

class UIPopup;

class PopupAssistant : public Singleton<PopupAssistant>, public IControlPanelDrawer {
public:
    enum class BasicPopupResult { Ok = 0, Cancel = 1 };
    enum class PuzzleCompletedPopupResult { Continue = 0, Cancel = 1 };
    enum class DailyRewardPopupResult { Ok = 0, Continue = 1, Cancel = 2 };
    enum class WatchVideoPopupResult { Coins = 0, Tokens = 1, Cancel = 2 };
    enum class WatchVideoToPlayPopupResult {
        VideoCompleted = 0,
        VideoCancelled = 1,
        GetMore = 2,
        Cancel = 3
    };
    enum class SettingsPopupResult {
        FacebookConnectSucceeded = 0,
        FacebookConnectFailed = 1,
        FacebookDisconnectSucceeded = 2,
        MoreApps = 3,
        Credits = 4,
        Help = 5,
        DeleteAccount = 6,
        Language = 7,
        MapMode = 8,
        Cancel = 9
    };
    enum class FacebookPopupResult { ConnectSucceeded = 0, ConnectFailed = 1, Cancel = 2 };
    enum class AskForReviewPopupResult { Ok = 0, Later = 1, Never = 2, Cancel = 3 };
    enum class QuickStartPopupResult { Ok = 0, Coins = 1, Video = 2, Decline = 3 };
    enum class ConsentPopupResult { Ok = 0 };
    enum class ATTPopupResult { Ok = 0, Cancel = 1 };
    enum class DailyRewardMode { Info = 0, Reward = 1 };
    enum class ChapterRewardsMode { Puzzle = 0, Home = 1 };

    template <class R> using Callback = std::function<void(R)>;
    using Action = std::function<void()>;
    using BasicPopupAction = Callback<BasicPopupResult>;

    // What the last message popup was asked to say (the boot overlay's tests read it).
    struct BasicPopupRequest {
        std::string message;
        bool xButton = false;
        int buttonCount = 1;
        bool yesNo = false;
        std::optional<float> heightFactor;
        std::optional<int> fontSize;
    };
    static const std::optional<BasicPopupRequest>& LastBasicPopup() { return lastBasicPopup; }
    static void ClearLastBasicPopup() { lastBasicPopup.reset(); }

    void Awake() override;
    void OnDestroy() override;

    // The debug page: one button per popup, opened with test values.
    void Init() override {}
    void Draw(const engine::Rect& rect) override;

    // ---- Codes to results (a code the table doesn't list gives the cancel value) ----
    static BasicPopupResult MapBasic(int code);
    static PuzzleCompletedPopupResult MapPuzzleCompleted(int code);
    static DailyRewardPopupResult MapDailyReward(DailyRewardMode mode, int code);
    static SettingsPopupResult MapSettings(int code);
    static FacebookPopupResult MapFacebook(int code);
    static AskForReviewPopupResult MapAskForReview(int code);
    static ATTPopupResult MapATT(int code);
    // None for a code the quick-start popup doesn't send (nothing is called back then).
    static std::optional<QuickStartPopupResult> MapQuickStart(int code);

    // ---- Message popups ----
    static void ShowBasicPopup(const std::string& message, bool xButton, int buttonCount, bool yesNo,
                               std::optional<float> heightFactor, std::optional<int> fontSize,
                               Callback<BasicPopupResult> action);
    static void ShowBasicPopup(const std::string& message, int buttonCount = 1, bool yesNo = false,
                               std::optional<float> heightFactor = std::nullopt,
                               std::optional<int> fontSize = std::nullopt,
                               Callback<BasicPopupResult> action = {});
    // First dims the background to `backgroundAlpha`.
    static void ShowBasicPopup(const std::string& message, float backgroundAlpha, int buttonCount, bool yesNo,
                               std::optional<float> heightFactor, std::optional<int> fontSize,
                               Callback<BasicPopupResult> action);
    static void ShowAskForReviewPopup(Callback<AskForReviewPopupResult> action);
    static void ShowCreditsPopup(Action action);
    static void ShowConsentPopup(Callback<ConsentPopupResult> action);
    static void ShowATTPopup(Callback<ATTPopupResult> action);

    // ---- Currency and offers ----
    static void ShowNotEnoughCurrencyPopup(CurrencyType currencyType, Action closeAction);
    // The shop stays open while the offer wall or the video it started runs.
    static void ShowCurrencyPopup(CurrencyType currencyType);
    static void ShowWatchVideoPopup(Callback<WatchVideoPopupResult> action);
    static void ShowWatchVideoToPlayPopup(Callback<WatchVideoToPlayPopupResult> action);
    static bool CanShowWatchVideoToPlayPopup();

    // ---- Puzzles and rewards ----
    // The completed popup's amounts for the puzzle just finished (UIPuzzle's rewards), held as pending
    // currency now; its ShowPuzzleCompletedPopup later shows and credits them.
    static void HoldPuzzleCompletedRewards(int chapterNumber, int puzzleNumber);
    static void ShowPuzzleCompletedPopup(int chapterNumber, int puzzleNumber,
                                         Callback<PuzzleCompletedPopupResult> action);
    static void ShowPuzzleCompletedPopupSH(int chapterNumber, int puzzleNumber,
                                           Callback<PuzzleCompletedPopupResult> action);
    static void ShowWOTDCompletedPopup(Action action);
    static void ShowDailyRewardPopup(DailyRewardMode mode, Callback<DailyRewardPopupResult> action);
    static void ShowBonusPuzzlesPopup(Action action);
    static void ShowBonusPuzzleCompletedPopup(int puzzleNumber, Action action);
    static void ShowChapterRewardsPopup(ChapterRewardsMode mode, Action action);
    static void ShowStickerCollectionPopup(Action action);
    static void ShowQuickStartPopup(int coins, bool okButton, bool coinsButton, bool videoButton,
                                    Callback<QuickStartPopupResult> action);

    // ---- Settings and account ----
    static void ShowSettingsPopup(Callback<SettingsPopupResult> action);
    static void ShowFacebookPopup(Callback<FacebookPopupResult> action);
    static void ShowLanguagePopup(Action action);

private:
    // Gives the popup a handler that acts on its first code only: it hides the popup and hands the code
    // to `afterFade` once the fade-out has ended. Without a popup, `afterFade` gets CLOSE at once.
    static void Open(UIPopup* popup, const char* what, std::function<void(int)> afterFade,
                     const std::function<void()>& setUp = {});
    static void BasicPopup(const std::string& message, bool xButton, int buttonCount, bool yesNo,
                           std::optional<float> heightFactor, std::optional<int> fontSize,
                           std::optional<float> backgroundAlpha, Callback<BasicPopupResult> action);
    // The shop's handling of one code while it stays open.
    static void CurrencyPopupCode(UIPopup* shop, CurrencyType currencyType, int code);

    static inline std::optional<BasicPopupRequest> lastBasicPopup;
};
