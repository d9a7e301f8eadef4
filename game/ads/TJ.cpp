/*
 * Drives the offer-wall service as a small state machine. Awake loads the settings, installs the
 * service's handlers and takes the consent, then a coroutine connects once consent is known.
 * Requests, shows, balance queries and spends each set a busy flag before calling the service; the
 * matching handler later clears it through an End method. Handlers that arrive with no matching
 * operation leave the state alone. Most calls are refused until the service reports a connection.
 */
#include "ads/TJ.h"

#include "telemetry/PrivacyFlow.h"

#include "platform/crashreporter/CrashReporter.h"
#include "platform/offerwall/OfferWallService.h"

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"

#include <utility>

namespace {

platform::OfferWallService* Sdk() {
    return platform::OfferWallService::Instance();
}

void CrashKey(const std::string& value) {
    // Wall events share this one key, so a new value is written over the one before it.
    if (auto* reporter = platform::CrashReporter::Instance()) reporter->SetCustomKey("TJ", value);
}

} // namespace

// ---- Lifecycle ----

void TJ::Awake() {
    BaseSceneComponent::Awake();
    instance = this;
    if (settingsOverride) {
        settings = *settingsOverride;
    } else if (auto loaded = engine::Resources::Load<Settings>(SettingsResource)) {
        settings = *loaded;
    } else {
        engine::Debug::LogWarning("[TJ] The offer-wall settings \"OfferWallSettings\" could not be loaded; "
                                  "the offer wall stays off");
    }
    appId = settings.appId;
    InstallHandlers();
    // The privacy flow tells the wrapper the consent at every push; the last push may predate it.
    PrivacyFlow::onOfferWallConsent.Subscribe(
        this, [this](bool consent, std::optional<bool> gdpr) { SetUserConsent(consent, gdpr); });
    if (PrivacyFlow::lastOfferWallConsent)
        SetUserConsent(PrivacyFlow::lastOfferWallConsent->consent,
                       PrivacyFlow::lastOfferWallConsent->subjectToGDPR);
    // This comes after the handlers are installed, so the result of the connect finds them in
    // place.
    if (settings.autoInit) Init();
}

void TJ::Update() {
    // Ticks the service whether or not it is connected.
    if (auto* sdk = Sdk()) sdk->FrameTick();
}

void TJ::OnDestroy() {
    BaseSceneComponent::OnDestroy();
    // Only the registered instance takes the handlers down; a wrapper that has been replaced by a
    // newer one must not clear the newer one's handlers.
    if (instance.Get() == this) {
        instance.Reset();
        if (auto* sdk = Sdk()) sdk->SetHandlers({});
    }
}

void TJ::InstallHandlers() {
    auto* sdk = Sdk();
    if (!sdk) return;
    // The handlers hold a reference that yields null once the wrapper is gone, so each one that
    // needs the wrapper checks it first.
    engine::Ref<TJ> self(this);
    platform::OfferWallHandlers h;
    h.connectSuccess = [self] {
        // Success counts only while a connect is under way, but the event is raised regardless.
        if (TJ* tj = self.Get(); tj && tj->connecting) {
            tj->connecting = false;
            tj->isInitialised = true;
        }
        OnConnectSuccessEvent.Raise();
    };
    // Leaves connecting set, so a later Init returns at once and no second attempt is made.
    h.connectFailure = [] {
        engine::Debug::LogWarning("[TJ] The offer wall could not connect");
        OnConnectFailureEvent.Raise();
    };
    h.contentReady = [self](const std::string& name) {
        TJ* tj = self.Get();
        // The name must match the running request, so a late notice for another placement cannot
        // end it. Readiness is asked of the service again and decides the result.
        if (tj && tj->isRequestingPlacement && tj->placementBeingRequested == name)
            tj->EndRequest(name, Sdk() && Sdk()->IsContentReady(name));
    };
    // A successful request may still bring no content. Then content ready is not awaited and the
    // request ends here as a failure, which frees the slot.
    h.requestSuccess = [self](const std::string& name) {
        TJ* tj = self.Get();
        // With content on its way the request keeps waiting for content ready.
        if (tj && tj->isRequestingPlacement && tj->placementBeingRequested == name && Sdk() &&
            !Sdk()->IsContentAvailable(name))
            tj->EndRequest(name, false);
    };
    h.requestFailure = [self](const std::string& name, const std::string&) {
        TJ* tj = self.Get();
        if (tj && tj->isRequestingPlacement && tj->placementBeingRequested == name)
            tj->EndRequest(name, false);
    };
    h.contentShow = [](const std::string& name) { CrashKey("OnContentShow " + name); };
    h.contentDismiss = [self](const std::string& name) {
        CrashKey("OnContentDismiss " + name);
        TJ* tj = self.Get();
        // Without this notice the show flag stays set and further shows are refused.
        if (tj && tj->isShowingPlacement && tj->placementBeingShown == name) tj->EndShow(name);
    };
    h.click = [](const std::string& name) { CrashKey("OnClick " + name); };
    h.balance = [self](const std::string& currency, int amount) {
        // A balance nobody asked for is ignored.
        if (TJ* tj = self.Get(); tj && tj->isRequestingCurrencyBalance)
            tj->EndBalance(true, currency, amount);
    };
    h.balanceError = [self](const std::string&) {
        if (TJ* tj = self.Get(); tj && tj->isRequestingCurrencyBalance) tj->EndBalance(false, "", 0);
    };
    h.spent = [self](const std::string&, int) {
        if (TJ* tj = self.Get(); tj && tj->isSpendingCurrency) tj->EndSpend(true);
    };
    h.spendError = [self](const std::string&) {
        if (TJ* tj = self.Get(); tj && tj->isSpendingCurrency) tj->EndSpend(false);
    };
    // Earnings have no busy flag to match, since they can come at any time; they are passed on as
    // long as the wrapper lives.
    h.earned = [self](const std::string&, int amount) {
        if (self.Get()) OnCurrencyEarnedEvent.Raise(amount);
    };
    sdk->SetHandlers(std::move(h));
}

// ---- Connecting ----

void TJ::Init() {
    // Without an app id nothing connects. The other two tests keep a second call from starting a
    // second coroutine.
    if (appId.empty() || connecting || isInitialised) return;
    connecting = true;
    StartCoroutine(ConnectCR());
}

engine::Routine TJ::ConnectCR() {
    co_await engine::NextFrame();
    // Waits until consent has been told, not until it is given: a stored ConsentDenied is 0 but
    // still a set optional, so the wait ends.
    while (!userConsent)
        co_await engine::NextFrame();
    auto* sdk = Sdk();
    if (!sdk) {
        engine::Debug::LogWarning("[TJ] No offer-wall service; the offer wall stays off");
        co_return;
    }
    // No time-out and no retry: a failed connect leaves the wall off for the run.
    sdk->SetDebugEnabled(false);
    sdk->Connect(appId);
}

void TJ::SetUserConsent(std::optional<bool> consent, std::optional<bool> subjectToGDPR) {
    // No value means consent is not required. That ends the wait in ConnectCR, while the service
    // is told nothing. For example, false stores 0 and also sends false to the service.
    userConsent = !consent ? ConsentNotRequired : (*consent ? ConsentGiven : ConsentDenied);
    if (!consent) return;
    auto* sdk = Sdk();
    if (!sdk) return;
    if (subjectToGDPR) sdk->SetSubjectToGDPR(*subjectToGDPR);
    sdk->SetUserConsent(*consent);
}

bool TJ::Ready() const {
    const auto* sdk = Sdk();
    // Both the service's own state and the success notice are needed, so a connection lost later
    // closes the gate again.
    return sdk && sdk->IsConnected() && isInitialised;
}

// ---- Placements ----

bool TJ::IsPlacementAvailable(const std::string& name) const {
    // A name counts only after RequestPlacement has created it here, even if the service knows it.
    return Ready() && placements.count(name) && Sdk()->IsContentReady(name);
}

bool TJ::RequestPlacement(const std::string& name, RequestCompletion completion) {
    // False means the request was not started and the completion will not be called. That includes
    // content that is already available, which the caller can show straight away.
    if (!Ready() || isRequestingPlacement || IsPlacementAvailable(name)) return false;
    if (!placements.count(name)) {
        if (!Sdk()->CreatePlacement(name)) return false;
        // The name is remembered only after a successful creation, so a failed one is tried again
        // at the next request, while a known one is not created twice.
        placements.insert(name);
    }
    // The state must be complete before the service is called, so that an answer arriving during
    // the call finds its request.
    isRequestingPlacement = true;
    placementBeingRequested = name;
    requestCompletion = std::move(completion);
    Sdk()->RequestContent(name);
    return true;
}

// Pass the callback's own name, not placementBeingRequested: that member is cleared before the
// name is used.
void TJ::EndRequest(const std::string& name, bool success) {
    isRequestingPlacement = false;
    placementBeingRequested.clear();
    // Emptying the slot before the call lets the completion store a new one for its own request
    // without it being lost.
    if (auto completion = std::exchange(requestCompletion, {})) completion(success, name);
    if (success) OnPlacementBecameAvailableEvent.Raise(name);
}

bool TJ::ShowPlacement(const std::string& name, ShowCompletion completion) {
    // One wall at a time: a second show would have the first dismissal clear the flags under it.
    if (!Ready() || isShowingPlacement || !IsPlacementAvailable(name)) return false;
    // Set before ShowContent, for the same reason as in RequestPlacement.
    isShowingPlacement = true;
    placementBeingShown = name;
    showCompletion = std::move(completion);
    Sdk()->ShowContent(name);
    return true;
}

void TJ::EndShow(const std::string& name) {
    isShowingPlacement = false;
    placementBeingShown.clear();
    if (auto completion = std::exchange(showCompletion, {})) completion(name);
    OnPlacementClosedEvent.Raise(name);
}

// ---- Currency ----

bool TJ::RequestCurrencyBalance(BalanceCompletion completion) {
    if (!Ready() || isRequestingCurrencyBalance) return false;
    isRequestingCurrencyBalance = true;
    balanceCompletion = std::move(completion);
    Sdk()->GetCurrencyBalance();
    return true;
}

void TJ::EndBalance(bool success, const std::string& currency, int amount) {
    isRequestingCurrencyBalance = false;
    // A failed query reaches the completion and the event as false, an empty currency and 0, so
    // success must be read before the amount.
    if (auto completion = std::exchange(balanceCompletion, {})) completion(success, currency, amount);
    OnCurrencyBalanceReceivedEvent.Raise(success, currency, amount);
}

bool TJ::SpendCurrency(int amount) {
    if (!Ready() || isSpendingCurrency) return false;
    isSpendingCurrency = true;
    Sdk()->SpendCurrency(amount);
    return true;
}

// Spending has no completion; callers learn the result from the event alone.
void TJ::EndSpend(bool success) {
    isSpendingCurrency = false;
    OnCurrencySpentEvent.Raise(success);
}

// ---- User ----

bool TJ::ActionComplete(const std::string& action) {
    if (!Ready()) return false;
    Sdk()->ActionComplete(action);
    return true;
}

void TJ::AddUserTag(const std::string& tag) {
    // Tags are dropped, not queued, while the wrapper is not ready; the caller gets no sign of it.
    if (Ready()) Sdk()->AddUserTag(tag);
}

void TJ::RemoveUserTag(const std::string& tag) {
    if (Ready()) Sdk()->RemoveUserTag(tag);
}

void TJ::ClearUserTags() {
    if (Ready()) Sdk()->ClearUserTags();
}

void TJ::SetUserId(const std::string& id) {
    // Unlike the tags, the user id and the segment go to the service even before it connects.
    if (auto* sdk = Sdk()) sdk->SetUserId(id);
}

void TJ::SetUserSegment(Segment segment) {
    // The service receives the enum's number, from -1 for Unknown to 2 for VIP, so these values
    // must stay fixed.
    if (auto* sdk = Sdk()) sdk->SetUserSegment(static_cast<int>(segment));
}
