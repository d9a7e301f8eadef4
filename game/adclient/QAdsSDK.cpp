/*
 * Keeps one process-wide facade behind a mutex and forwards the client's calls to it. The
 * forwarding calls all fetch it through QAdsSdkFacade(), so whichever comes first builds it; the
 * call then runs on a local shared pointer with the lock already released. Optional lists and maps
 * are reduced to plain ones on the way.
 */
#include "adclient/QAdsSDK.h"

#include "adclient/QAdsInstanceFactories.h"
#include "adclient/QLAdsDebug.h"

#include <mutex>

namespace {
struct Built {
    std::mutex mutex;
    // Tells "not asked yet" from "asked and got null", which the pointer alone can't.
    bool tried = false;
    std::shared_ptr<IQAdsSdkFacade> facade;
};
Built& State() {
    static Built built;
    return built;
}
} // namespace

std::shared_ptr<IQAdsSdkFacade> QAdsSDK::QAdsSdkFacade() {
    Built& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.tried) {
        // Set before the build, so a platform without a facade is asked once and null is the
        // answer until Reset(). The build runs under this non-recursive mutex and must not call
        // back into QAdsSdkFacade().
        state.tried = true;
        if (auto factory = QAdsInstanceFactories::Resolve()) state.facade = factory->BuildQAdsSdkFacade();
    }
    return state.facade;
}

void QAdsSDK::Reset() {
    Built& state = State();
    std::lock_guard lock(state.mutex);
    // Both fields go together: clearing just the pointer would leave null as the remembered
    // answer. A caller still holding the old facade keeps it alive.
    state.tried = false;
    state.facade.reset();
}

std::vector<std::string> QAdsSDK::Clean(const InitParameters::Ids& ids) {
    std::vector<std::string> clean;
    if (!ids) return clean;
    // Order and duplicates stay: {"a", null, "b", "a"} gives {"a", "b", "a"}.
    for (const auto& id : *ids)
        if (id) clean.push_back(*id);
    return clean;
}

IQAdsSdkFacade::Segments QAdsSDK::Clean(const InitParameters::SegmentMap& segments) {
    IQAdsSdkFacade::Segments clean;
    if (!segments) return clean;
    for (const auto& [key, value] : *segments)
        if (value) clean.emplace(key, *value);
    return clean;
}

void QAdsSDK::StartQAds(const InitParameters& parameters, IQAdsSdkFacade::StartCallback callback) {
    auto facade = QAdsSdkFacade();
    // Goes ahead of StartMediation. A list that is present but holds only nulls still makes the
    // call, with an empty list.
    if (parameters.TestModeDeviceIds && facade) facade->SetTestMode(Clean(parameters.TestModeDeviceIds));
    // An absent rating travels as -1.
    const int rating = parameters.ContentRating ? static_cast<int>(*parameters.ContentRating) : -1;
    if (!facade) {
        // Adverts can't start on this platform; say so rather than leave the caller waiting.
        const std::string reason = "No QAds facade - mediation can't start";
        QLAdsDebug::LogError("QAdsSDK - " + reason);
        // Runs on the calling thread, before StartQAds returns; an empty callback is allowed.
        if (callback) callback(false, reason);
        return;
    }
    facade->StartMediation(parameters.Mediation, parameters.AppKey, *parameters.Policy,
                           parameters.IsChildrenPrivacyProtectionEnabled, rating,
                           Clean(parameters.InterstitialPreloadAdUnitIds),
                           Clean(parameters.RewardedVideoPreloadAdUnitIds), parameters.SegmentName,
                           Clean(parameters.Segments), std::move(callback));
}

void QAdsSDK::SetUserId(const std::string& userId) {
    if (auto facade = QAdsSdkFacade()) facade->SetUserId(userId);
}

void QAdsSDK::SetLoggingDebug(bool enabled) {
    if (auto facade = QAdsSdkFacade()) facade->SetLoggingDebug(enabled);
}

void QAdsSDK::SetEngineSafeAreaParam(bool enabled) {
    if (auto facade = QAdsSdkFacade()) facade->SetEngineSafeAreaParam(enabled);
}

void QAdsSDK::SetPopupOverlayParam(bool enabled) {
    if (auto facade = QAdsSdkFacade()) facade->SetPopupOverlayParam(enabled);
}

void QAdsSDK::SetSegment(const std::optional<std::string>& segmentName,
                         const InitParameters::SegmentMap& segments) {
    // A missing map arrives as an empty one, while a missing name stays missing.
    if (auto facade = QAdsSdkFacade()) facade->SetSegment(segmentName, Clean(segments));
}

bool QAdsSDK::IsQAdsInitialized() {
    auto facade = QAdsSdkFacade();
    return facade && facade->IsQAdsInitialized();
}

void QAdsSDK::SetGDPRDataProtectionPolicy(const GDPRDataProtection& policy) {
    if (auto facade = QAdsSdkFacade()) facade->SetGDPRDataProtectionPolicy(policy);
}

void QAdsSDK::ShowMediationDebugger() {
    if (auto facade = QAdsSdkFacade()) facade->ShowMediationDebugger();
}
