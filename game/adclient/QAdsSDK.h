#pragma once
// The static door to the native SDK: picks the platform's facade on first use and turns a start request
// into native calls in a fixed order. Every call does nothing (or answers false) without a facade; a
// start then answers its callback with a failure.
#include "adclient/GDPRDataProtection.h"
#include "adclient/IQAdsSdkFacade.h"
#include "adclient/InitParameters.h"

#include <memory>
#include <optional>
#include <string>

class QAdsSDK {
public:
    static constexpr const char* Version = "1.1.0";

    static void StartQAds(const InitParameters& parameters, IQAdsSdkFacade::StartCallback callback);
    static void SetUserId(const std::string& userId);
    static void SetLoggingDebug(bool enabled);
    static void SetEngineSafeAreaParam(bool enabled);
    static void SetPopupOverlayParam(bool enabled);
    static void SetSegment(const std::optional<std::string>& segmentName,
                           const InitParameters::SegmentMap& segments);
    static bool IsQAdsInitialized();
    static void SetGDPRDataProtectionPolicy(const GDPRDataProtection& policy);
    static void ShowMediationDebugger();

    // The facade, built on first use; null when the platform has none.
    static std::shared_ptr<IQAdsSdkFacade> QAdsSdkFacade();
    // Forgets the built facade (a platform switch in tests).
    static void Reset();

    // Null entries dropped; none gives an empty list.
    static std::vector<std::string> Clean(const InitParameters::Ids& ids);
    // Entries with a value; none gives an empty map.
    static IQAdsSdkFacade::Segments Clean(const InitParameters::SegmentMap& segments);
};
