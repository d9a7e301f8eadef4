/*
 * Gates the shared TJ object behind this wrapper's own connected flag. Init starts ConnectCR once,
 * which waits for consent, starts TJ and sets the flag when TJ is ready. The operations and state
 * queries fetch TJ through Core, which gives null until then, and the event handlers subscribed in
 * Awake test the same flag before raising.
 */
#include "ads/CommonTJ2.h"

#include "ads/TJ.h"

#include <utility>

namespace {

// TJ, once this generation has connected through it.
TJ* Core(bool connected) {
    // TJ is looked up on every call, so if it goes away or is no longer initialised, the
    // operations fall back to false, empty text or nothing.
    TJ* tj = TJ::Instance();
    return connected && tj && tj->IsInitialised() ? tj : nullptr;
}

} // namespace

void CommonTJ2::Awake() {
    TJSystem::Awake();
    // TJ's news is this generation's while it is connected.
    TJ::OnPlacementBecameAvailableEvent.Subscribe(this, [this](const std::string& name) {
        if (connected) onPlacementBecameAvailable.Raise(name);
    });
    TJ::OnPlacementClosedEvent.Subscribe(this, [this](const std::string& name) {
        if (connected) onPlacementClosed.Raise(name);
    });
    TJ::OnCurrencyBalanceReceivedEvent.Subscribe(
        this, [this](bool success, std::string currency, int amount) {
            if (connected) onCurrencyBalanceReceived.Raise(success, currency, amount);
        });
    TJ::OnCurrencyEarnedEvent.Subscribe(this, [this](int amount) {
        if (connected) onCurrencyEarned.Raise(amount);
    });
    TJ::OnCurrencySpentEvent.Subscribe(this, [this](bool success) {
        if (connected) onCurrencySpent.Raise(success);
    });
}

void CommonTJ2::Init(const TJManager::Config&) {
    // The exchange sets the flag and returns its old value, so a second Init stops here and just
    // one connect routine runs.
    if (std::exchange(connecting, true)) return;
    StartCoroutine(ConnectCR());
}

engine::Routine CommonTJ2::ConnectCR() {
    // Consent set before Init passes at the first test without a wait; otherwise it is noticed up
    // to a second after it is set.
    while (!consent) {
        engine::WaitForSecondsRealtime poll{ConsentPollSeconds};
        co_await poll;
    }
    TJ* tj = TJ::Instance();
    if (!tj) co_return;
    tj->Init();
    // The loop also ends when TJ disappears, which is why the next line tests for existence:
    // connected is then false.
    while (TJ::Instance() && !TJ::Instance()->IsInitialised())
        co_await engine::NextFrame();
    connected = TJ::Instance() != nullptr;
}

void CommonTJ2::SetUserConsent(std::optional<bool> given, std::optional<bool> subjectToGDPR) {
    // No answer at all is stored as consent not required, which differs from a refusal.
    consent = !given ? ConsentNotRequired : (*given ? ConsentGiven : ConsentDenied);
    // Goes straight to TJ and not through Core, since consent has to reach it before the connect,
    // while Core still gives null.
    if (TJ* tj = TJ::Instance()) tj->SetUserConsent(given, subjectToGDPR);
}

bool CommonTJ2::RequestPlacement(const std::string& name, RequestCompletion completion) {
    TJ* tj = Core(connected);
    // Without a connected TJ the test stops before the move: the result is false and the
    // completion is dropped without being called. ShowPlacement and RequestCurrencyBalance work
    // the same way.
    return tj && tj->RequestPlacement(name, std::move(completion));
}

bool CommonTJ2::IsPlacementAvailable(const std::string& name) const {
    TJ* tj = Core(connected);
    return tj && tj->IsPlacementAvailable(name);
}

bool CommonTJ2::ShowPlacement(const std::string& name, ShowCompletion completion) {
    TJ* tj = Core(connected);
    return tj && tj->ShowPlacement(name, std::move(completion));
}

bool CommonTJ2::RequestCurrencyBalance(BalanceCompletion completion) {
    TJ* tj = Core(connected);
    return tj && tj->RequestCurrencyBalance(std::move(completion));
}

bool CommonTJ2::SpendCurrency(int amount) {
    TJ* tj = Core(connected);
    return tj && tj->SpendCurrency(amount);
}

bool CommonTJ2::ActionComplete(const std::string& action) {
    TJ* tj = Core(connected);
    return tj && tj->ActionComplete(action);
}

void CommonTJ2::AddUserTag(const std::string& tag) {
    if (TJ* tj = Core(connected)) tj->AddUserTag(tag);
}

void CommonTJ2::RemoveUserTag(const std::string& tag) {
    if (TJ* tj = Core(connected)) tj->RemoveUserTag(tag);
}

void CommonTJ2::ClearUserTags() {
    if (TJ* tj = Core(connected)) tj->ClearUserTags();
}

bool CommonTJ2::isInitialised() const {
    // True needs both this wrapper's finished connect and TJ's own state, so a TJ initialised by
    // someone else does not count by itself.
    return Core(connected) != nullptr;
}

bool CommonTJ2::isRequestingPlacement() const {
    TJ* tj = Core(connected);
    return tj && tj->IsRequestingPlacement();
}

bool CommonTJ2::isShowingPlacement() const {
    TJ* tj = Core(connected);
    return tj && tj->IsShowingPlacement();
}

bool CommonTJ2::isRequestingCurrencyBalance() const {
    TJ* tj = Core(connected);
    return tj && tj->IsRequestingCurrencyBalance();
}

bool CommonTJ2::isSpendingCurrency() const {
    TJ* tj = Core(connected);
    return tj && tj->IsSpendingCurrency();
}

std::string CommonTJ2::placementBeingRequested() const {
    TJ* tj = Core(connected);
    // Empty text stands both for no connected TJ and for whatever empty name TJ itself may give.
    return tj ? tj->PlacementBeingRequested() : std::string();
}

std::string CommonTJ2::placementBeingShown() const {
    TJ* tj = Core(connected);
    return tj ? tj->PlacementBeingShown() : std::string();
}
