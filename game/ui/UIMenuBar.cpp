/*
 * Keeps the top bar in step with balances, screens, map mode and unread messages by subscribing to
 * their events in Start and handing the tokens back in OnDestroy. A coin or token change starts a
 * count-up that passes interpolated values through displayedCoins or displayedTokens to the
 * counter writers. Showing a screen stops the count-ups, writes the real balances, then refreshes
 * the badges. Button clicks, and the Android back button standing in for home, end in static
 * events raised together with a sound.
 */
#include "ui/UIMenuBar.h"

#include "economy/Currency.h"
#include "foundation/AndroidBackButton.h"
#include "foundation/Main.h"
#include "foundation/Sfx.h"
#include "foundation/StringTable.h"
#include "online/FacebookConnectAssistant.h"
#include "online/HSX.h"
#include "puzzle/Progress.h"
#include "puzzle/Tutorial.h"
#include "puzzle/UIScreens.h"
#include "ui/UIHomeScreen.h"
#include "ui/UIPopup.h"
#include "ui/UIScreen.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

namespace {

Currency* TheCurrency() {
    return Currency::Find();
}

// Does nothing for a null object or one already in the wanted state, so callers can repeat a
// request freely.
void SetActive(engine::GameObject* o, bool active) {
    if (o && o->ActiveSelf() != active) o->SetActive(active);
}

template <class T> void SetActive(const engine::Ref<T>& ref, bool active) {
    // Decided at compile time: a reference to a GameObject is switched directly, a component
    // through the object it sits on.
    if constexpr (std::is_same_v<T, engine::GameObject>)
        SetActive(ref.Get(), active);
    else if (T* c = ref.Get())
        SetActive(c->gameObject(), active);
}

// Moves the counter's parent so a longer number stays clear of its icon.
void PlaceCounter(engine::Text* text, float baseX, std::size_t characters) {
    if (!text || !text->gameObject()->Parent()) return;
    auto* rt = engine::RectTransform::Of(text->gameObject()->Parent());
    if (!rt) return;
    // Each character past the first adds 15 units: "250" with a base of 20 lands at 20 + 2 * 15 =
    // 50. The max keeps the unsigned subtraction from wrapping when the count is zero.
    float x = baseX + static_cast<float>(std::max<std::size_t>(characters, 1) - 1) * 15.0f;
    rt->AnchoredPosition({x, rt->AnchoredPosition().y});
}

} // namespace

// ---- Lifecycle ----

void UIMenuBar::Start() {
    Singleton::Start();
    // A group set in the scene wins; the search among the children only fills an empty reference.
    if (!canvasGroup) canvasGroup = gameObject()->GetComponentInChildren<engine::CanvasGroup>(true);
    if (Main::IsTallDevice())
        if (auto* rt = engine::RectTransform::Of(gameObject()))
            rt->AnchoredPosition({rt->AnchoredPosition().x, 70});
    // Starts the counters at the current balances, so nothing counts up on entry. With no Currency
    // they keep their initial 0.
    if (Currency* currency = TheCurrency()) {
        displayedCoins = currency->coins();
        displayedTokens = currency->tokens();
    }
    SetActive(homeButton, false);
    SetActive(modeButton, false);

    // The lambdas capture this bar while the events are static and can outlive it, so the tokens
    // are kept for OnDestroy.
    showToken_ = UIScreen::onShowScreen.Subscribe([this](UIScreen* s, bool a) { OnShowScreen(s, a); });
    balanceToken_ = Currency::onBalanceChanged.Subscribe(
        [this](CurrencyType t, int f, int to) { OnBalanceChanged(t, f, to); });
    waitToken_ =
        Currency::onTokenWaitSecondsChanged.Subscribe([this](int s) { OnTokenWaitSecondsChanged(s); });
    unreadToken_ = HSX::OnUnreadMessageCountChangedEvent.Subscribe([this] { RefreshSettingsBadge(); });
    modeToken_ = Settings::onMapModeChanged.Subscribe([this](Settings::MapMode m) { OnMapModeChanged(m); });
    backToken_ = AndroidBackButton::onBackButtonPressed.Subscribe([this] { OnBackButtonPressed(); });
    FacebookConnectAssistant::OnDidSyncProgressEvent.Subscribe(this, [this] { OnDidSyncProgress(); });
    UpdateTokens(displayedTokens);
    UpdateCoins(displayedCoins);
}

void UIMenuBar::OnDestroy() {
    UIScreen::onShowScreen.Unsubscribe(showToken_);
    Currency::onBalanceChanged.Unsubscribe(balanceToken_);
    Currency::onTokenWaitSecondsChanged.Unsubscribe(waitToken_);
    HSX::OnUnreadMessageCountChangedEvent.Unsubscribe(unreadToken_);
    Settings::onMapModeChanged.Unsubscribe(modeToken_);
    AndroidBackButton::onBackButtonPressed.Unsubscribe(backToken_);
    Singleton::OnDestroy();
}

// ---- Buttons ----

void UIMenuBar::Raise(engine::Event<>& event) {
    // Listeners run before the sound is played, and the sound is skipped when no Sfx instance
    // exists.
    event.Raise();
    if (Sfx::InstanceExists()) Sfx::Instance()->Play("ButtonForward");
}

void UIMenuBar::OnModeButtonClick() {
    Raise(onModeButtonClick);
}
void UIMenuBar::OnHomeButtonClick() {
    Raise(onHomeButtonClick);
}
void UIMenuBar::OnSettingsButtonClick() {
    Raise(onSettingsButtonClick);
}
void UIMenuBar::OnTokensButtonClick() {
    Raise(onTokensButtonClick);
}
void UIMenuBar::OnCoinsButtonClick() {
    Raise(onCoinsButtonClick);
}

void UIMenuBar::BlocksRaycasts(bool blocks) {
    // Remembered apart from the group, so the getter reports the last request even when there is
    // no CanvasGroup to apply it to.
    blocks_ = blocks;
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->blocksRaycasts = blocks;
}

bool UIMenuBar::BlocksRaycasts() const {
    return blocks_;
}

// ---- Counters ----

std::string UIMenuBar::TokenTimeText(int seconds) {
    // Negative input shows as 00:00. Minutes aren't split into hours: 3725 seconds gives "62:05".
    seconds = std::max(seconds, 0);
    return engine::Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
}

int UIMenuBar::CountUpValue(int from, int to, float t) {
    // Progress is held between 0 and 1, so a late frame can't overshoot. From 10 to 13 at half a
    // second gives 11.5, cut to 11. Subtracting as double avoids int overflow between distant
    // balances.
    double k = std::clamp(static_cast<double>(t) / CountUpSeconds, 0.0, 1.0);
    return static_cast<int>(from + k * (static_cast<double>(to) - from));
}

void UIMenuBar::UpdateCoins(int coins) {
    std::string number = std::to_string(coins);
    if (engine::Text* text = coinsText.Get()) text->text = number;
    PlaceCounter(coinsText.Get(), 20.0f, number.size());
}

void UIMenuBar::UpdateTokens(int tokens) {
    std::string number = std::to_string(tokens);
    if (engine::Text* text = tokensText.Get()) text->text = number;
    Currency* currency = TheCurrency();
    // -1 stands for no countdown, which is also the answer without a Currency. A wait of 0 still
    // shows the timer, as 00:00.
    int wait = currency ? currency->GetTokenWaitSeconds() : -1;
    bool timer = wait != -1;
    SetActive(tokenTimeText, timer);
    if (timer)
        if (engine::Text* text = tokenTimeText.Get()) text->text = TokenTimeText(wait);
    // A visible timer shifts the base 55 units left: a two-digit count sits at -20 with it and at
    // 35 without.
    PlaceCounter(tokensText.Get(), timer ? -35.0f : 20.0f, number.size());
}

void UIMenuBar::WriteBalances() {
    // With no Currency the last shown values are written again.
    if (Currency* currency = TheCurrency()) {
        displayedCoins = currency->coins();
        displayedTokens = currency->tokens();
    }
    UpdateCoins(displayedCoins);
    UpdateTokens(displayedTokens);
}

// Runs on this bar, so a screen show (which stops every routine here) cuts it short.
engine::Routine UIMenuBar::CountUpCR(CurrencyType type, int from, int to) {
    float t = 0.0f;
    // Counting from 100 to 200 with frames a quarter second apart shows 100, 125, 150 and 175; the
    // next step reaches the full second, ends the loop and leaves the last value to the code below
    // it.
    while (t < CountUpSeconds) {
        int value = CountUpValue(from, to, t);
        if (type == CurrencyType::Coins) {
            displayedCoins = value;
            UpdateCoins(value);
        } else {
            displayedTokens = value;
            UpdateTokens(value);
        }
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
    }
    // The balance at this moment, which a later change may have moved past `to`.
    Currency* currency = TheCurrency();
    if (type == CurrencyType::Coins) {
        displayedCoins = currency ? currency->coins() : to;
        UpdateCoins(displayedCoins);
    } else {
        displayedTokens = currency ? currency->tokens() : to;
        UpdateTokens(displayedTokens);
    }
}

void UIMenuBar::OnBalanceChanged(CurrencyType type, int from, int to) {
    // Other currencies have no counter here, and CountUpCR would treat them as tokens.
    if (type != CurrencyType::Coins && type != CurrencyType::Tokens) return;
    // While the bar is inactive no count-up starts; the next OnShowScreen brings the counters up
    // to date through WriteBalances.
    if (!gameObject()->ActiveInHierarchy()) return;
    StartCoroutine(CountUpCR(type, from, to));
}

void UIMenuBar::OnTokenWaitSecondsChanged(int /*seconds*/) {
    // Rewrites the timer with the value shown, so a running count-up is left alone.
    UpdateTokens(displayedTokens);
}

// ---- Screens, mode and badges ----

void UIMenuBar::RefreshModeButton() {
    // Shows the button whenever the mode is open, whatever the screen, so callers must first make
    // sure the home screen is the one in view.
    bool open = Progress::InstanceExists() && Progress::Instance()->IsSHOpen();
    SetActive(modeButton, open);
    if (!open) return;
    // The label names the map the button switches to.
    bool mixup = Settings::InstanceExists() && Settings::Instance()->mapMode() == Settings::MapMode::Mixup;
    // Falls back to the lookup key itself when the string table has no entry. Without Settings the
    // current map counts as Classic, so the label offers "mixup".
    if (engine::Text* text = modeText.Get())
        text->text = StringTable::Get(mixup ? "classic" : "mixup").value_or(mixup ? "classic" : "mixup");
}

void UIMenuBar::OnShowScreen(UIScreen* screen, bool /*animate*/) {
    // Anything that isn't the home screen, a null pointer included, takes the other branch.
    if (dynamic_cast<UIHomeScreen*>(screen)) {
        RefreshModeButton();
        SetActive(homeButton, false);
    } else {
        SetActive(modeButton, false);
        SetActive(homeButton, true);
        bool tutorial = Tutorial::isOn;
        // During the tutorial the home button stays visible but dimmed and not interactable, which
        // also makes OnBackButtonPressed ignore the back button.
        if (engine::Button* button = homeButton.Get()) button->Interactable(!tutorial);
        if (engine::Text* label = homeLabel.Get()) label->color.a = tutorial ? 0.25f : 1.0f;
        if (engine::CanvasGroup* icon = homeButtonIconCanvasGroup.Get()) icon->alpha = tutorial ? 0.1f : 1.0f;
    }
    // Must come before WriteBalances: a count-up left running would overwrite the fresh numbers
    // with its in-between values on a later frame.
    StopAllCoroutines();
    WriteBalances();
    RefreshSettingsBadge();
    RefreshModeBadge();
}

void UIMenuBar::OnMapModeChanged(Settings::MapMode /*mode*/) {
    // An active mode button is the sign that the home screen is in view. Without this check a mode
    // change elsewhere would bring the button up beside the home button.
    if (modeButton && modeButton->gameObject()->ActiveSelf()) RefreshModeButton();
    RefreshModeBadge();
}

void UIMenuBar::OnDidSyncProgress() {
    // A mode the merged progress opened is offered at once, without a new screen show.
    UIHomeScreen* home = UIScreens::FindHomeScreen();
    // Needs a home screen that is visible and not on its way out, since RefreshModeButton doesn't
    // check this itself.
    if (!home || !home->visible() || home->isHiding) return;
    if (modeButton && modeButton->gameObject()->ActiveSelf()) return;
    if (Progress* progress = Progress::Find(); progress && progress->IsSHOpen()) RefreshModeButton();
}

void UIMenuBar::RefreshModeBadge() {
    bool show = false;
    if (Progress::InstanceExists() && Settings::InstanceExists()) {
        Progress* p = Progress::Instance();
        bool classic = Settings::Instance()->mapMode() == Settings::MapMode::Classic;
        bool classicDone = p->AreAllChaptersComplete();
        bool mixupDone = p->AreAllChaptersCompleteSH();
        // Badges the other map when the current one is finished and the other isn't. On Classic
        // that needs mixup open, all classic chapters complete and mixup ones left; on Mixup it is
        // the reverse without the open check. With both finished, no badge shows.
        show = classic ? (p->IsSHOpen() && classicDone && !mixupDone) : (mixupDone && !classicDone);
    }
    SetActive(modeButtonBadge, show);
}

void UIMenuBar::RefreshSettingsBadge() {
    // With no HSX instance the badge is switched off.
    HSX* hsx = HSX::Instance();
    SetActive(settingsButtonBadge, hsx && hsx->UnreadMessageCount() > 0);
}

void UIMenuBar::OnBackButtonPressed() {
    engine::Button* button = homeButton.Get();
    // Back works only when the home button could itself be pressed: present, active in the
    // hierarchy and interactable. On the home screen it is hidden, so nothing happens here.
    if (!button || !button->gameObject()->ActiveInHierarchy() || !button->Interactable()) return;
    // An open popup keeps the press from also leaving the screen behind it.
    if (UIPopup::activePopup) return;
    OnHomeButtonClick();
}
