/*
 * Connects a placement to the native SDK in both directions. Outward, readiness, load, show and
 * dispose go to QAdsAdManagement under the unique id; inward, the nested listener turns each SDK
 * event into the matching OnPlacement call. GetOrCreateAdUnit finds a placement through the
 * listener map, or makes one and passes it to Register. DisposeImpl undoes that: it clears the id,
 * destroys the native ad and takes the listener off the map.
 */
#include "adclient/QAdsPlacement.h"

#include "adclient/QAdsAdManagement.h"
#include "adclient/QAdsAdManagementAux.h"
#include "adclient/QAdsBannerPlacement.h"
#include "adclient/QAdsUtils.h"
#include "adclient/QLAdsDebug.h"

#include <utility>

// ---- Event listener (the SDK's threads) ----

void QAdsPlacement::QAdsEventListener::OnAdLoaded(const std::string& network) {
    QLAdsDebug::Log("OnAdLoaded - network: " + network);
    Placement->OnPlacementLoaded(network, true, "");
}

void QAdsPlacement::QAdsEventListener::OnAdLoadFailed(const std::string& error) {
    QLAdsDebug::Log("OnAdLoadFailed - error: " + error);
    // Load success and load failure share one placement event, told apart by the flag; the error
    // travels as its message.
    Placement->OnPlacementLoaded("", false, error);
}

void QAdsPlacement::QAdsEventListener::OnAdShown(const std::string& entryPoint, const std::string& network) {
    QLAdsDebug::Log("OnAdShown - entry point: " + entryPoint + ", network: " + network);
    Placement->OnPlacementShown(entryPoint, network, true, "");
}

void QAdsPlacement::QAdsEventListener::OnAdShowFailed(const std::string& entryPoint,
                                                      const std::string& network, const std::string& error) {
    QLAdsDebug::Log("OnAdShowFailed - entry point: " + entryPoint + ", network: " + network);
    // Same event as a successful show, with the flag false and the error as its message.
    Placement->OnPlacementShown(entryPoint, network, false, error);
}

void QAdsPlacement::QAdsEventListener::OnAdClicked(const std::string& entryPoint,
                                                   const std::string& network) {
    QLAdsDebug::Log("OnAdClicked - entry point: " + entryPoint + ", network: " + network);
    Placement->OnPlacementClicked(entryPoint, network);
}

void QAdsPlacement::QAdsEventListener::OnAdDismissed(const std::string& entryPoint,
                                                     const std::string& network) {
    QLAdsDebug::Log("OnAdDismissed - entry point: " + entryPoint + ", network: " + network);
    Placement->OnPlacementDismissed(entryPoint, network);
}

void QAdsPlacement::QAdsEventListener::OnAdImpressionRegistered(const std::string& entryPoint,
                                                                const std::string& network,
                                                                const ImpressionData& data) {
    QLAdsDebug::Log("OnAdImpressionRegistered - entry point: " + entryPoint + ", network: " + network);
    Placement->OnPlacementImpressionRegistered(entryPoint, network, data);
}

void QAdsPlacement::QAdsEventListener::OnAdRewarded(const std::string& entryPoint, const std::string& network,
                                                    const RewardInfo& reward) {
    QLAdsDebug::Log("OnAdRewarded - entry point: " + entryPoint + ", network: " + network);
    // The placement counts rewards in whole units, so the SDK's fractional amount is rounded here,
    // at the last step before it.
    Placement->OnPlacementRewarded(entryPoint, network, reward.Product, QAdsUtils::RoundToInt(reward.Amount));
}

void QAdsPlacement::QAdsEventListener::OnAdExpanded(const std::string& entryPoint,
                                                    const std::string& network) {
    QLAdsDebug::Log("OnAdExpanded - entry point: " + entryPoint + ", network: " + network);
    Placement->OnPlacementExpanded(entryPoint, network);
}

void QAdsPlacement::QAdsEventListener::OnAdCollapsed(const std::string& entryPoint,
                                                     const std::string& network) {
    QLAdsDebug::Log("OnAdCollapsed - entry point: " + entryPoint + ", network: " + network);
    Placement->OnPlacementCollapsed(entryPoint, network);
}

// ---- Placement ----

QAdsPlacement::QAdsPlacement(::AdFormat format, std::string adUnitId)
    : Placement(format, adUnitId), uniqueId_(GetUniqueId(format, adUnitId)) {}

// The format's number keeps apart two formats that use the same ad unit id: with format number 2
// and unit "abc" the id is "2abc". A missing unit leaves the number alone. The result is the key
// of the listener map and the id given to the SDK, so both sides must build it here.
std::string QAdsPlacement::GetUniqueId(::AdFormat format, const std::optional<std::string>& adUnitId) {
    return std::to_string(static_cast<int>(format)) + adUnitId.value_or("");
}

std::shared_ptr<QAdsPlacement> QAdsPlacement::GetOrCreateAdUnit(::AdFormat format,
                                                                const std::string& adUnitId) {
    // Banners need their own class, because they show through ShowBanner with a layout and not
    // through ShowAd.
    if (format == ::AdFormat::Banners) return QAdsBannerPlacement::GetOrCreateAdUnit(adUnitId);
    if (auto listener = QAdsAdManagementAux::GetListener(GetUniqueId(format, adUnitId)))
        return listener->Placement;
    auto placement = std::make_shared<QAdsPlacement>(format, adUnitId);
    Register(placement);
    return placement;
}

// Separate from the constructor because the listener needs a shared_ptr to the placement, which
// exists only once make_shared has returned.
void QAdsPlacement::Register(const std::shared_ptr<QAdsPlacement>& placement) {
    auto listener = std::make_shared<QAdsEventListener>(placement);
    std::string id;
    {
        // Held only for the two fields. The calls below run without it, since an event raised
        // inside them may reach code that calls UniqueId, which takes the same mutex.
        std::lock_guard lock(placement->mutex_);
        placement->_eventListener = listener;
        id = placement->uniqueId_;
    }
    // Comes before CreateAd, so an event raised while the ad is being created already finds its
    // listener.
    QAdsAdManagementAux::AddListener(id, listener);
    QAdsAdManagement::CreateAd(id);
}

// Returns a copy made under the lock, because DisposeImpl may clear the id on another thread.
std::string QAdsPlacement::UniqueId() const {
    std::lock_guard lock(mutex_);
    return uniqueId_;
}

bool QAdsPlacement::IsReady() {
    return QAdsAdManagement::IsReady(UniqueId());
}

bool QAdsPlacement::PreloadImpl() {
    return QAdsAdManagement::LoadAd(UniqueId());
}

bool QAdsPlacement::ShowImpl(const ShowParams& parameters) {
    return QAdsAdManagement::ShowAd(UniqueId(), parameters);
}

// Taking the id and clearing it in one locked step lets a single caller do the teardown: a second
// Dispose finds the id empty and returns early. With the id off the map, the next
// GetOrCreateAdUnit for the unit makes a new placement.
void QAdsPlacement::DisposeImpl() {
    std::string id;
    std::shared_ptr<QAdsEventListener> listener;
    {
        std::lock_guard lock(mutex_);
        id = std::exchange(uniqueId_, "");
        // This strong copy keeps the listener, and so this placement, alive until the function
        // returns, even when the map held the last other reference.
        listener = _eventListener.lock();
        _eventListener.reset();
    }
    if (id.empty()) return;
    // The ad is destroyed while the listener is still registered, so an event raised during the
    // call is still delivered. Both calls are made without mutex_.
    QAdsAdManagement::DestroyAd(id);
    // Only unregistered: an SDK thread inside the listener keeps its own copy.
    QAdsAdManagementAux::RemoveListener(id);
}
