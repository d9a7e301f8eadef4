/*
 * Groups settings that can be sent one at a time with StartMediation, which takes the whole start
 * configuration in one call and answers through its callback.
 */
#pragma once
// The SDK-level calls of the native ads bridge; one implementation per platform.
#include "adclient/DoNotSellDataProtection.h"
#include "adclient/GDPRDataProtection.h"
#include "adclient/IDataProtection.h"
#include "adclient/QAdsMediation.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class IQAdsSdkFacade {
public:
    using Segments = std::map<std::string, std::string>;
    // The start's answer: success, and the SDK's error text on failure (empty on success).
    using StartCallback = std::function<void(bool, const std::string&)>;

    virtual ~IQAdsSdkFacade() = default;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetLoggingDebug(bool enabled) = 0;
    virtual void SetEngineSafeAreaParam(bool enabled) = 0;
    virtual void SetPopupOverlayParam(bool enabled) = 0;
    virtual void SetSegment(const std::optional<std::string>& segmentName, const Segments& segments) = 0;
    virtual bool IsQAdsInitialized() = 0;
    // Here the policy's concrete type is fixed by the signature, while StartMediation gets only
    // the base type, which has no accessors; an implementation must find the concrete type itself
    // to read a value.
    virtual void SetGDPRDataProtectionPolicy(const GDPRDataProtection& policy) = 0;
    virtual void SetDoNotSellDataProtectionPolicy(const DoNotSellDataProtection& policy) = 0;
    // An unset childrenProtection differs from false, but contentRating is a plain int, so the
    // caller must have settled an absent rating beforehand. Arguments taken by reference must be
    // copied if they are needed after the call returns.
    virtual void StartMediation(QAdsMediation mediation, const std::optional<std::string>& appKey,
                                const IDataProtection& policy, std::optional<bool> childrenProtection,
                                int contentRating, const std::vector<std::string>& interstitialPreloadIds,
                                const std::vector<std::string>& rewardedVideoPreloadIds,
                                const std::optional<std::string>& segmentName, const Segments& segments,
                                StartCallback callback) = 0;
    virtual void SetTestMode(const std::vector<std::string>& deviceIds) = 0;
    virtual void ShowMediationDebugger() = 0;
};
