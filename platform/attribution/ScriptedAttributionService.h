/*
 * Keeps what the game told the attribution service in public members for a test to read, as a list
 * of calls in order and as the latest consent, switches and key. Answers go the other way, waiting
 * in a private queue until the game polls. The id getters return fixed text and leave no record.
 */
#pragma once
// Attribution for tests: every call recorded; the test queues conversion data, a conversion failure or
// a deep link, delivered at the next DeliverPending. Fail() makes every later revenue report throw.
#include "platform/attribution/AttributionService.h"

#include <deque>
#include <vector>

namespace platform {

class ScriptedAttributionService : public AttributionService {
public:
    // name holds the main argument as text, such as an event name, "true" for a switch or "30" for
    // seconds, and is empty for Start and SetConsentData. values is passed on for events and ad
    // revenue only.
    struct Call {
        std::string call;
        std::string name;
        std::map<std::string, std::string> values;
    };

    void QueueConversionSuccess(std::string json);
    void QueueConversionFailure(std::string error);
    void QueueDeepLink(AttributionDeepLink link);
    void Fail(bool fail = true) { failing_ = fail; }

    std::vector<Call> calls;
    AttributionConsent consent;
    // A false tcf or androidId can also mean the setter was never called; calls tells the two
    // apart.
    bool consentSet = false, tcf = false, androidId = false, started = false;
    // Holds the full reports, since calls keeps only the network's name and the extra values.
    std::vector<AttributionAdRevenue> revenues;
    std::string devKey;

    void Init(const std::string& key, const std::string& appId, AttributionCallbacks cb) override;
    void SetConsentData(const AttributionConsent& c) override;
    void EnableTcfDataCollection(bool enabled) override;
    void SetCollectAndroidId(bool collect) override;
    void Start() override;
    void SetDebugLog(bool enabled) override {
        calls.push_back({"SetIsDebug", enabled ? "true" : "false", {}});
    }
    void SetMinTimeBetweenSessions(int seconds) override {
        calls.push_back({"SetMinTimeBetweenSessions", std::to_string(seconds), {}});
    }
    void SetSandbox(bool sandbox) override {
        calls.push_back({"SetSandbox", sandbox ? "true" : "false", {}});
    }
    std::string GetAttributionId() override { return "scripted-attribution-id"; }
    std::string GetDeviceId() override { return "scripted-device-id"; }
    std::string SdkVersion() const override { return "scripted"; }
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
        calls.push_back({"SendEvent", name, values});
    }
    void LogAdRevenue(const AttributionAdRevenue& revenue,
                      const std::map<std::string, std::string>& values) override;
    void DeliverPending() override;

private:
    AttributionCallbacks callbacks_;
    std::deque<std::function<void()>> pending_;
    bool failing_ = false;
};

} // namespace platform
