#pragma once
// The attribution service's SDK, as the game uses it: consent record, start-up settings, in-app events,
// ad revenue, the device id, and the conversion-data and deep-link callbacks. The SDK hands its
// callbacks to the main thread: they are delivered inside DeliverPending, which the game calls once a
// frame. Main thread only.
//
// LocalAttributionService writes "attribution.jsonl"; ScriptedAttributionService records and lets the
// test deliver conversion data, failures and deep links.
#include "platform/records/ServiceSlot.h"
#include <functional>
#include <map>

#include <memory>
#include <string>

namespace platform {

struct AttributionConsent {
    bool subjectToGdpr = false;
    bool dataUsage = false;
    bool adPersonalisation = false;
    bool adStorage = false;
};

struct AttributionAdRevenue {
    std::string monetizationNetwork;
    int mediationNetwork = 0;
    std::string currency;
    double revenue = 0;
};

struct AttributionDeepLink {
    int status = 0; // 0 found, 1 not found, anything else an error
    bool deferred = false;
    std::map<std::string, std::string> values;
};

struct AttributionCallbacks {
    std::function<void(const std::string& json)> conversionDataSuccess;
    std::function<void(const std::string& error)> conversionDataFail;
    std::function<void(const AttributionDeepLink&)> deepLink;
};

class AttributionService {
public:
    virtual ~AttributionService() = default;

    // The developer key is handed to the SDK only: stand-ins record whether one was given, never the key.
    virtual void Init(const std::string& devKey, const std::string& appId,
                      AttributionCallbacks callbacks) = 0;
    virtual void SetConsentData(const AttributionConsent& consent) = 0;
    virtual void EnableTcfDataCollection(bool enabled) = 0;
    virtual void SetCollectAndroidId(bool collect) = 0;
    virtual void Start() = 0;
    virtual void SetDebugLog(bool enabled) = 0;
    virtual void SetMinTimeBetweenSessions(int seconds) = 0;
    virtual void SetSandbox(bool sandbox) = 0;
    virtual std::string GetAttributionId() = 0;
    virtual std::string GetDeviceId() = 0;
    virtual std::string SdkVersion() const = 0;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
    virtual void LogAdRevenue(const AttributionAdRevenue& revenue,
                              const std::map<std::string, std::string>& values) = 0;
    // Runs the callbacks that arrived since the last call.
    virtual void DeliverPending() = 0;
    static AttributionService* Instance() { return ServiceSlot<AttributionService>::Get(); }
    // Replaces the installed one (null: none).
    static void Install(std::unique_ptr<AttributionService> service) {
        ServiceSlot<AttributionService>::Set(std::move(service));
    }
};

} // namespace platform
