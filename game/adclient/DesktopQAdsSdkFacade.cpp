/*
 * Forwards SDK-wide settings to the native ads service and runs the start of mediation.
 * StartMediation stores the callback, sends the privacy consent, then starts the service with this
 * object as the receiver of the answer. The answer returns through onInitialisationCompleted or
 * onInitialisationFailed, while a start that can't go ahead is answered by Fail. Settings made
 * while no service is installed are dropped, not kept for later.
 */
#include "adclient/DesktopQAdsSdkFacade.h"

#include "adclient/QLAdsDebug.h"

#include "platform/nativeads/NativeAdsService.h"

using platform::NativeAdsService;

namespace {
// An empty map goes as no map at all, so the service can be told "no segments" in one way only.
std::optional<platform::NativeAdsMap> AsMap(const IQAdsSdkFacade::Segments& segments) {
    if (segments.empty()) return std::nullopt;
    return segments;
}
} // namespace

void DesktopQAdsSdkFacade::SetUserId(const std::string& userId) {
    if (auto* sdk = NativeAdsService::Instance()) sdk->setUserId(userId);
}

void DesktopQAdsSdkFacade::SetLoggingDebug(bool enabled) {
    if (auto* sdk = NativeAdsService::Instance()) sdk->setLoggingDebug(enabled);
}

void DesktopQAdsSdkFacade::SetSegment(const std::optional<std::string>& segmentName,
                                      const Segments& segments) {
    if (auto* sdk = NativeAdsService::Instance()) sdk->setSegment(segmentName, AsMap(segments));
}

// Without a service this is false, the same as for one that hasn't started.
bool DesktopQAdsSdkFacade::IsQAdsInitialized() {
    auto* sdk = NativeAdsService::Instance();
    return sdk && sdk->isInitialized();
}

void DesktopQAdsSdkFacade::SetGDPRDataProtectionPolicy(const GDPRDataProtection& policy) {
    if (auto* sdk = NativeAdsService::Instance()) sdk->setGDPRDataProtection(policy.Consent());
}

void DesktopQAdsSdkFacade::SetDoNotSellDataProtectionPolicy(const DoNotSellDataProtection& policy) {
    if (auto* sdk = NativeAdsService::Instance()) sdk->setDoNotSellDataProtection(policy.Consent());
}

void DesktopQAdsSdkFacade::StartMediation(QAdsMediation mediation, const std::optional<std::string>& appKey,
                                          const IDataProtection& policy,
                                          std::optional<bool> childrenProtection, int contentRating,
                                          const std::vector<std::string>& interstitialPreloadIds,
                                          const std::vector<std::string>& rewardedVideoPreloadIds,
                                          const std::optional<std::string>& segmentName,
                                          const Segments& segments, StartCallback callback) {
    {
        // Stored before anything can fail or answer: Fail and the SDK's thread both read the
        // callback from here.
        std::lock_guard lock(mutex_);
        initialisationCallback = std::move(callback);
    }
    auto* sdk = NativeAdsService::Instance();
    if (!sdk) {
        Fail("No native ads SDK - mediation can't start");
        return;
    }
    // The consent goes out before startMediation, so the service has it when it starts. The
    // policy's runtime type picks the call; a policy of neither type sends nothing.
    if (auto* gdpr = dynamic_cast<const GDPRDataProtection*>(&policy))
        SetGDPRDataProtectionPolicy(*gdpr);
    else if (auto* doNotSell = dynamic_cast<const DoNotSellDataProtection*>(&policy))
        SetDoNotSellDataProtectionPolicy(*doNotSell);
    // Folds three states into one int: unset gives -1, false gives 0 and true gives 1.
    const int children = childrenProtection ? (*childrenProtection ? 1 : 0) : -1;
    // shared_from_this() throws std::bad_weak_ptr unless a shared_ptr owns this object, which is
    // why it is created through Make().
    if (!sdk->startMediation(shared_from_this(), static_cast<int>(mediation), children, appKey, contentRating,
                             interstitialPreloadIds, rewardedVideoPreloadIds, segmentName, AsMap(segments)))
        Fail("The native SDK refused to start mediation");
}

void DesktopQAdsSdkFacade::Fail(const std::string& reason) {
    // No answer will come from the SDK: the start ends here, as a failure the caller hears of.
    QLAdsDebug::LogError("QAdsSDK - " + reason);
    // Called directly, so the caller may hear of this failure before StartMediation returns.
    if (StartCallback callback = Callback()) callback(false, reason);
}

void DesktopQAdsSdkFacade::SetTestMode(const std::vector<std::string>& deviceIds) {
    if (auto* sdk = NativeAdsService::Instance()) sdk->setTestMode(deviceIds);
}

void DesktopQAdsSdkFacade::ShowMediationDebugger() {
    if (auto* sdk = NativeAdsService::Instance()) sdk->showMediationDebugger();
}

// Copies the callback out under the lock, so it is run unlocked and may itself start mediation
// again without deadlocking on mutex_.
IQAdsSdkFacade::StartCallback DesktopQAdsSdkFacade::Callback() {
    std::lock_guard lock(mutex_);
    return initialisationCallback;
}

void DesktopQAdsSdkFacade::onInitialisationCompleted() {
    if (StartCallback callback = Callback())
        callback(true, "");
    else
        QLAdsDebug::Log(
            "QAdsSDK - No initialization callback has been set - not calling initialization complete");
}

void DesktopQAdsSdkFacade::onInitialisationFailed(const std::string& error) {
    if (StartCallback callback = Callback())
        callback(false, error);
    else
        QLAdsDebug::Log(
            "QAdsSDK - No initialization failure callback has been set - not calling initialization "
            "failed");
}
