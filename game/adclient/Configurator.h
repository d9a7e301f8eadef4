#pragma once
// The ad client's start-up and configuration: the listener told of the start, the logging switch, the
// user id, segments, and the mediation name recorded at start (read on the SDK's threads too).
#include "adclient/GDPRDataProtection.h"
#include "adclient/IConfiguratorListener.h"
#include "adclient/InitParameters.h"

#include <memory>
#include <optional>
#include <string>

class Configurator {
public:
    // Null sets the listener that ignores every call.
    static void SetListener(std::shared_ptr<IConfiguratorListener> listener);
    static std::shared_ptr<IConfiguratorListener> Listener();
    // Starts the SDK once; the listener hears the outcome on the main thread.
    static void StartQAds(const InitParameters& parameters);
    // Sends the GDPR policy again, for a consent settled after the start.
    static void SetGDPRDataProtectionPolicy(const GDPRDataProtection& policy);

    static bool IsLoggingEnabled();
    // Also switches the SDK's own debug logging.
    static void SetLoggingEnabled(bool enabled);
    static std::string GetUserId();
    // Also passes the id to the SDK.
    static void SetUserId(const std::string& userId);
    static void SetSegment(const std::optional<std::string>& segmentName,
                           const InitParameters::SegmentMap& segments);
    static void SetEngineSafeAreaParamEnabled(bool enabled);
    static void SetPopupOverlayParamEnabled(bool enabled);
    static void SetEventReportingEnabled(bool enabled);
    static void ShowMediationDebugger();
    // Null until the first start request.
    static std::optional<std::string> MediatorName();

    // Back to the state before any call (tests).
    static void Reset();
};
