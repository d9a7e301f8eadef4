/*
 * Connects TJ's events to the game's coins and screens. StartCR waits for TJ, subscribes, then
 * sets the two automatic placements going; the shop's wall runs separately when asked for.
 * Currency moves in a cycle: RequestBalance goes through TapjoyAssistant, the answer reaches
 * OnBalance, which starts a spend, and OnSpent pays the coins. spendInFlight joins those last two
 * steps and keeps a second spend from starting in between.
 */
#include "ads/TapjoyController.h"

#include "online/MoreGames.h"

#include "ads/AdWrapper.h"
#include "ads/PartnerPrivacyStep.h"
#include "ads/TJ.h"
#include "ads/TapjoyAssistant.h"
#include "economy/Currency.h"
#include "economy/Sale.h"
#include "foundation/Boot.h"
#include "foundation/audio/Music.h"
#include "foundation/config/RemoteConfig.h"
#include "online/HSX.h"
#include "puzzle/Progress.h"
#include "puzzle/UIScreens.h"
#include "telemetry/PrivacyFlow.h"
#include "ui/UIHomeScreen.h"
#include "ui/UIPopup.h"
#include "ui/UIRewardAmountSpawner.h"

#include "engine/core/Debug.h"

#include <memory>
#include <string_view>
#include <utility>

namespace {

bool HomeScreenVisible() {
    UIHomeScreen* home = UIScreens::FindHomeScreen();
    return home && home->visible();
}

} // namespace

// ---- Start ----

void TapjoyController::Start() {
    Singleton::Start();
    StartCoroutine(StartCR());
}

engine::Routine TapjoyController::StartCR() {
    co_await engine::NextFrame();
    while (!TJ::Instance() || !TJ::Instance()->IsInitialised())
        co_await engine::NextFrame();
    // Comes before the balance request at the end of this routine, so that its answer finds
    // OnBalance listening.
    SubscribeToWrapper();
    WaitForBootThenFirstTime();
    StartCoroutine(PromotionCR());
    while (Boot::InstanceExists())
        co_await engine::NextFrame();
    RequestBalance();
}

void TapjoyController::SubscribeToWrapper() {
    TJ::OnCurrencyBalanceReceivedEvent.Subscribe(
        this, [this](bool success, std::string, int amount) { OnBalance(success, amount); });
    TJ::OnCurrencySpentEvent.Subscribe(this, [this](bool success) { OnSpent(success); });
    TJ::OnPlacementClosedEvent.Subscribe(this, [this](const std::string& name) {
        if (std::string_view(name) == IAPPromotionPlacement) OnDidShowIAPPromotionEvent.Raise();
        StartCoroutine(BalanceScheduleCR());
    });
    TJ::OnPlacementBecameAvailableEvent.Subscribe(this, [](const std::string& name) {
        if (std::string_view(name) == IAPPromotionPlacement) OnCanShowIAPPromotionEvent.Raise();
    });
}

// A focus that arrives before the wrapper is ready asks for nothing, since the assistant drops the
// wish; StartCR makes its own request once the boot overlay has gone.
void TapjoyController::OnApplicationFocus(bool focused) {
    if (focused) RequestBalance();
}

void TapjoyController::RequestBalance() {
    if (TapjoyAssistant* assistant = TapjoyAssistant::Find()) assistant->RequestCurrencyBalance();
}

// The waits add up, as each counts from the request before it: after a placement closes, the
// balance is asked for at about 0, 5 and 20 seconds. Currency that the partner adds a little late
// is still picked up.
engine::Routine TapjoyController::BalanceScheduleCR() {
    for (float seconds : BalanceScheduleSeconds) {
        if (seconds > 0) {
            engine::WaitForSeconds wait{seconds};
            co_await wait;
        }
        RequestBalance();
    }
}

// ---- Balance into coins ----

void TapjoyController::OnBalance(bool success, int amount) {
    if (!success || amount < 1) return;
    // One cycle at a time: an answer while the last spend runs shows currency that spend may take.
    if (spendInFlight > 0) return;
    TJ* tj = TJ::Instance();
    // A spend that does not start leaves spendInFlight at 0, so the next balance answer can try
    // again.
    if (!tj || !tj->SpendCurrency(amount)) return;
    spendInFlight = amount;
}

void TapjoyController::OnSpent(bool success) {
    // Reading and zeroing in one step makes a repeated confirmation worthless. For a balance of
    // 40, OnBalance stored 40, a success here adds 40 coins, and a second event finds 0 and leaves
    // at the next line.
    const int amount = std::exchange(spendInFlight, 0);
    if (amount <= 0) return;
    if (!success) {
        engine::Debug::LogWarning("[TapjoyController] The partner refused a spend of " +
                                  std::to_string(amount) + "; it stays on the partner's side");
        return;
    }
    if (Currency* currency = Currency::Find()) {
        currency->IncreaseBy(CurrencyType::Coins, amount);
        engine::Debug::Log("[TapjoyController] Offer-wall currency credited: " + std::to_string(amount) +
                           " coins");
    }
    StartCoroutine(UIRewardAmountSpawner::Spawn(0, CurrencyType::Coins, amount));
}

// ---- The shop's offer wall ----

bool TapjoyController::IsPlacementAvailable(const std::string& name) {
    TJ* tj = TJ::Instance();
    return tj && tj->IsPlacementAvailable(name);
}

void TapjoyController::ShowTapjoyOfferwall(std::function<void()> action) {
    TapjoyController* controller = Find();
    // The routine needs a controller to run on; without one the caller is still answered right
    // away.
    if (!controller) {
        if (action) action();
        return;
    }
    controller->StartCoroutine(controller->ShowOfferwallCR(std::move(action)));
}

engine::Routine TapjoyController::ShowOfferwallCR(std::function<void()> action) {
    // The privacy popup must be usable, whatever the caller did with input.
    engine::Routine privacy = PartnerPrivacyStep::Run();
    co_await std::move(privacy);
    // Looked up only after the privacy wait, during which the instance may have changed.
    TJ* tj = TJ::Instance();
    // Shared between the closing callback and the branch for a wall that did not start. Each
    // empties it before calling, so the action cannot run twice, and an empty action is skipped.
    auto shared = std::make_shared<std::function<void()>>(std::move(action));
    const bool started = tj && tj->ShowPlacement(OfferwallPlacement, [shared](const std::string&) {
        if (auto told = std::exchange(*shared, {})) told();
        if (Music* music = Music::Find()) music->Unmute();
    });
    if (started) {
        if (Music* music = Music::Find()) music->Mute();
    } else if (auto told = std::exchange(*shared, {})) {
        told();
    }
}

// ---- Automatic placements ----

void TapjoyController::WaitForBootThenFirstTime() {
    // Once the overlay has gone its event may never come again, so this case starts the routine
    // directly.
    if (!Boot::InstanceExists()) {
        StartCoroutine(FirstTimeCR());
        return;
    }
    firstTime_.boot = Boot::OnGoneEvent.Subscribe(this, [this] {
        // One-shot: the subscription is given up before the routine starts, so a later overlay
        // cannot start a second one.
        Boot::OnGoneEvent.Unsubscribe(std::exchange(firstTime_.boot, 0));
        StartCoroutine(FirstTimeCR());
    });
}

engine::Routine TapjoyController::FirstTimeCR() {
    engine::WaitForSeconds settle{1.0f};
    co_await settle;
    bool disabled = false;
    // Only a value that is found and true turns the placement off; when none is found it stays on.
    if (RemoteConfig::TryGetValue("disable_tapjoy_firsttimeonmapscreen", disabled) && disabled) co_return;
    WatchFirstTime();
}

void TapjoyController::WatchFirstTime() {
    // Tried once before subscribing, because the conditions may already hold and then none of the
    // events below need follow.
    if (TryFirstTime()) return;
    auto again = [this] {
        if (TryFirstTime()) StopWatchingFirstTime();
    };
    firstTime_.screen = UIScreen::onShowScreen.Subscribe(this, [again](UIScreen*, bool) { again(); });
    firstTime_.privacy = PrivacyFlow::OnStartFlowEndedEvent.Subscribe(this, again);
    firstTime_.placement =
        TJ::OnPlacementBecameAvailableEvent.Subscribe(this, [again](const std::string& name) {
            if (std::string_view(name) == FirstTimePlacement) again();
        });
    // A reconnected wrapper serves what its partner kept ready.
    firstTime_.connect = TJ::OnConnectSuccessEvent.Subscribe(this, again);
}

bool TapjoyController::TryFirstTime() {
    TJ* tj = TJ::Instance();
    // True means giving up here: the caller either never subscribes or drops its subscriptions.
    if (!tj) return true;
    if (!HomeScreenVisible() || PrivacyFlow::IsDoingOnStart() ||
        !tj->IsPlacementAvailable(FirstTimePlacement))
        return false;
    tj->ShowPlacement(FirstTimePlacement, {});
    return true;
}

// Reached from a handler of one of these four events. All four go together, since a leftover one
// could show the placement a second time.
void TapjoyController::StopWatchingFirstTime() {
    UIScreen::onShowScreen.Unsubscribe(std::exchange(firstTime_.screen, 0));
    PrivacyFlow::OnStartFlowEndedEvent.Unsubscribe(std::exchange(firstTime_.privacy, 0));
    TJ::OnPlacementBecameAvailableEvent.Unsubscribe(std::exchange(firstTime_.placement, 0));
    TJ::OnConnectSuccessEvent.Unsubscribe(std::exchange(firstTime_.connect, 0));
}

// A missing progress, advert or support object does not hold the promotion back, but a missing
// home screen does.
bool TapjoyController::PromotionHoldsBack() {
    if (Progress* progress = Progress::Find(); progress && progress->GetCurrentChapter() == 1) return true;
    if (AdWrapper* ads = AdWrapper::Find();
        ads && (ads->IsShowingRewardedVideo() || ads->IsShowingInterstitial()))
        return true;
    if (HSX* desk = HSX::Instance(); desk && desk->IsSessionActive()) return true;
    if (MoreGames::IsVisible()) return true;
    if (TJ::IsShowing()) return true;
    UIHomeScreen* home = UIScreens::FindHomeScreen();
    if (!home || !home->visible() || home->IsDropdownPanelVisible()) return true;
    if (Sale::isOn()) return true;
    if (UIPopup::activePopup) return true;
    return PrivacyFlow::IsDoingOnStart();
}

engine::Routine TapjoyController::PromotionCR() {
    while (Boot::InstanceExists())
        co_await engine::NextFrame();
    engine::WaitForSeconds settle{1.0f};
    co_await settle;
    while (true) {
        // While held back this tests every frame; once clear, it tests readiness once a second.
        // The conditions are checked again before each readiness test with no wait in between, so
        // the placement shows in the same frame they were found clear.
        if (PromotionHoldsBack()) {
            co_await engine::NextFrame();
            continue;
        }
        TJ* tj = TJ::Instance();
        if (!tj) co_return;
        if (tj->IsPlacementAvailable(IAPPromotionPlacement)) {
            tj->ShowPlacement(IAPPromotionPlacement, {});
            // Joins the poll list only after this first show, with no request limit, 1 s after a
            // success and 60 s after a failure, so ShowIAPPromotion can find fresh content later.
            if (TapjoyAssistant* assistant = TapjoyAssistant::Find())
                assistant->AddPlacement(IAPPromotionPlacement, 0, 1, 60);
            co_return;
        }
        engine::WaitForSeconds again{1.0f};
        co_await again;
    }
}

// Readiness also proves that the instance exists, as the test is false without one. This path does
// not consult PromotionHoldsBack.
void TapjoyController::ShowIAPPromotion() {
    if (CanShowIAPPromotion()) TJ::Instance()->ShowPlacement(IAPPromotionPlacement, {});
}
