#pragma once
// The SDK facade over the installed native ads service. It receives the start's answer itself, on the
// service's thread, and hands it to the start-up callback stored at the start.
#include "adclient/IQAdsSdkFacade.h"

#include "platform/nativeads/NativeAdsInitialisationCallback.h"

#include <memory>
#include <mutex>

class DesktopQAdsSdkFacade : public IQAdsSdkFacade,
                             public platform::NativeAdsInitialisationCallback,
                             public std::enable_shared_from_this<DesktopQAdsSdkFacade> {
public:
    static std::shared_ptr<DesktopQAdsSdkFacade> Make() { return std::make_shared<DesktopQAdsSdkFacade>(); }

    void SetUserId(const std::string& userId) override;
    void SetLoggingDebug(bool enabled) override;
    // The desktop has no safe area nor native overlay to tell.
    void SetEngineSafeAreaParam(bool) override {}
    void SetPopupOverlayParam(bool) override {}
    void SetSegment(const std::optional<std::string>& segmentName, const Segments& segments) override;
    bool IsQAdsInitialized() override;
    void SetGDPRDataProtectionPolicy(const GDPRDataProtection& policy) override;
    void SetDoNotSellDataProtectionPolicy(const DoNotSellDataProtection& policy) override;
    void StartMediation(QAdsMediation mediation, const std::optional<std::string>& appKey,
                        const IDataProtection& policy, std::optional<bool> childrenProtection,
                        int contentRating, const std::vector<std::string>& interstitialPreloadIds,
                        const std::vector<std::string>& rewardedVideoPreloadIds,
                        const std::optional<std::string>& segmentName, const Segments& segments,
                        StartCallback callback) override;
    void SetTestMode(const std::vector<std::string>& deviceIds) override;
    void ShowMediationDebugger() override;

    void onInitialisationCompleted() override;
    void onInitialisationFailed(const std::string& error) override;

private:
    StartCallback Callback();
    // Ends a start that the SDK will never answer: an error line and a failed answer.
    void Fail(const std::string& reason);

    // Written on the main thread at the start, read on the SDK's thread at its answer.
    std::mutex mutex_;
    StartCallback initialisationCallback;
};
