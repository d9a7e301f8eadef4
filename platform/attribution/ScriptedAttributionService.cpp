/*
 * Records what the game asks of attribution and plays the SDK's answers for a test. The Queue
 * methods add closures to a queue that DeliverPending empties in order. Each closure looks up its
 * callback when it runs, so an answer may be queued before Init; if the callback is still unset at
 * delivery, the answer is dropped.
 */
#include "platform/attribution/ScriptedAttributionService.h"

#include <stdexcept>

namespace platform {

void ScriptedAttributionService::Init(const std::string& key, const std::string& appId,
                                      AttributionCallbacks cb) {
    devKey = key;
    callbacks_ = std::move(cb);
    calls.push_back({"Init", appId, {}});
}

void ScriptedAttributionService::SetConsentData(const AttributionConsent& c) {
    consent = c;
    // Tells a consent record with every field false apart from none having been sent.
    consentSet = true;
    calls.push_back({"SetConsentData", {}, {}});
}

void ScriptedAttributionService::EnableTcfDataCollection(bool enabled) {
    tcf = enabled;
    calls.push_back({"EnableTCFDataCollection", enabled ? "true" : "false", {}});
}

void ScriptedAttributionService::SetCollectAndroidId(bool collect) {
    androidId = collect;
    calls.push_back({"SetCollectAndroidID", collect ? "true" : "false", {}});
}

void ScriptedAttributionService::Start() {
    started = true;
    calls.push_back({"Start", {}, {}});
}

void ScriptedAttributionService::LogAdRevenue(const AttributionAdRevenue& revenue,
                                              const std::map<std::string, std::string>& values) {
    // Thrown before anything is stored, so a failed report appears in neither revenues nor calls.
    if (failing_) throw std::runtime_error("the attribution service failed");
    revenues.push_back(revenue);
    calls.push_back({"LogAdRevenue", revenue.monetizationNetwork, values});
}

void ScriptedAttributionService::QueueConversionSuccess(std::string json) {
    pending_.push_back([this, json = std::move(json)] {
        if (callbacks_.conversionDataSuccess) callbacks_.conversionDataSuccess(json);
    });
}

void ScriptedAttributionService::QueueConversionFailure(std::string error) {
    pending_.push_back([this, error = std::move(error)] {
        if (callbacks_.conversionDataFail) callbacks_.conversionDataFail(error);
    });
}

void ScriptedAttributionService::QueueDeepLink(AttributionDeepLink link) {
    pending_.push_back([this, link = std::move(link)] {
        if (callbacks_.deepLink) callbacks_.deepLink(link);
    });
}

void ScriptedAttributionService::DeliverPending() {
    while (!pending_.empty()) {
        // Taken off the queue before it runs, because the callback may queue more; the loop
        // delivers those in this same call.
        auto next = std::move(pending_.front());
        pending_.pop_front();
        next();
    }
}

} // namespace platform
