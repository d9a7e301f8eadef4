#pragma once
// The top bar that stays over all three screens: the coin and token balances, which count up whenever a
// balance changes, the time left until the next free token, and the mode, home, settings, coins and
// tokens buttons. The buttons only raise static events; the root UI decides what they do. The mode
// button shows on the home screen once the split-word mode is open, the home button away from it.
// The bar draws over the screens by being laid out after them under the same canvas.
#include "economy/CurrencyType.h"
#include "foundation/Settings.h"
#include "foundation/Singleton.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine
class UIScreen;

class UIMenuBar : public Singleton<UIMenuBar> {
public:
    // ---- Set in the scene ----
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> modeButton;
    engine::Ref<engine::Text> modeText;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Text> homeLabel;
    engine::Ref<engine::CanvasGroup> homeButtonIconCanvasGroup;
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Button> tokensButton;
    engine::Ref<engine::Button> coinsButton;
    engine::Ref<engine::Text> tokensText;
    engine::Ref<engine::Text> tokenTimeText;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::GameObject> modeButtonBadge;
    engine::Ref<engine::GameObject> settingsButtonBadge;
    template <class V> void Fields(V& v) {
        v("canvasGroup", canvasGroup);
        v("modeButton", modeButton);
        v("modeText", modeText);
        v("homeButton", homeButton);
        v("homeLabel", homeLabel);
        v("homeButtonIconCanvasGroup", homeButtonIconCanvasGroup);
        v("settingsButton", settingsButton);
        v("tokensButton", tokensButton);
        v("coinsButton", coinsButton);
        v("tokensText", tokensText);
        v("tokenTimeText", tokenTimeText);
        v("coinsText", coinsText);
        v("modeButtonBadge", modeButtonBadge);
        v("settingsButtonBadge", settingsButtonBadge);
    }

    // What the counters show; differs from the balances while a count-up runs.
    int displayedCoins = 0;
    int displayedTokens = 0;

    static inline engine::Event<> onModeButtonClick;
    static inline engine::Event<> onHomeButtonClick;
    static inline engine::Event<> onSettingsButtonClick;
    static inline engine::Event<> onTokensButtonClick;
    static inline engine::Event<> onCoinsButtonClick;

    // Length of a count-up.
    static constexpr float CountUpSeconds = 1.0f;

    void Start() override;
    void OnDestroy() override;

    void OnModeButtonClick();
    void OnHomeButtonClick();
    void OnSettingsButtonClick();
    void OnTokensButtonClick();
    void OnCoinsButtonClick();

    // The bar's input switch: the puzzle screens turn it off while a finished grid animates.
    void BlocksRaycasts(bool blocks);
    bool BlocksRaycasts() const;

    // Write a counter and move it so a longer number stays clear of its icon.
    void UpdateCoins(int coins);
    void UpdateTokens(int tokens);

    // "02:05" for 125 seconds.
    static std::string TokenTimeText(int seconds);
    // The value a count-up from `from` to `to` shows `t` seconds in.
    static int CountUpValue(int from, int to, float t);

private:
    engine::Routine CountUpCR(CurrencyType type, int from, int to);
    void OnShowScreen(UIScreen* screen, bool animate);
    void OnBalanceChanged(CurrencyType type, int from, int to);
    void OnTokenWaitSecondsChanged(int seconds);
    void OnBackButtonPressed();
    void OnDidSyncProgress();
    void OnMapModeChanged(Settings::MapMode mode);
    void RefreshModeButton();
    void RefreshModeBadge();
    void RefreshSettingsBadge();
    void WriteBalances();
    static void Raise(engine::Event<>& event);

    bool blocks_ = true;
    engine::EventToken showToken_ = 0, balanceToken_ = 0, waitToken_ = 0, unreadToken_ = 0, modeToken_ = 0,
                       backToken_ = 0;
};
