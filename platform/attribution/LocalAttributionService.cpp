/*
 * Stands in for the attribution SDK by writing calls to a file and playing back one organic
 * conversion. Init stores the callbacks, Start arms a frame counter, and DeliverPending counts it
 * down and then calls the success callback. The failure and deep-link callbacks are stored but not
 * called here.
 */
#include "platform/attribution/LocalAttributionService.h"

namespace platform {

void LocalAttributionService::Init(const std::string& devKey, const std::string& appId,
                                   AttributionCallbacks callbacks) {
    callbacks_ = std::move(callbacks);
    // Only whether the key is empty goes into the file; the key itself must stay out.
    file_.Write("Init", {{"devKeySet", !devKey.empty()}, {"appId", appId}});
}

void LocalAttributionService::SetConsentData(const AttributionConsent& consent) {
    file_.Write("SetConsentData", {{"subjectToGdpr", consent.subjectToGdpr},
                                   {"dataUsage", consent.dataUsage},
                                   {"adPersonalisation", consent.adPersonalisation},
                                   {"adStorage", consent.adStorage}});
}

void LocalAttributionService::EnableTcfDataCollection(bool enabled) {
    file_.Write("EnableTCFDataCollection", {{"enabled", enabled}});
}

void LocalAttributionService::SetCollectAndroidId(bool collect) {
    file_.Write("SetCollectAndroidID", {{"collect", collect}});
}

void LocalAttributionService::Start() {
    file_.Write("Start");
    // A second Start sets the count back to 3: a conversion still waiting is put off, and one
    // already delivered comes again.
    framesUntilConversion_ = ConversionAfterFrames;
}

void LocalAttributionService::SetDebugLog(bool enabled) {
    file_.Write("SetIsDebug", {{"enabled", enabled}});
}

void LocalAttributionService::SetMinTimeBetweenSessions(int seconds) {
    file_.Write("SetMinTimeBetweenSessions", {{"seconds", seconds}});
}

void LocalAttributionService::SetSandbox(bool sandbox) {
    file_.Write("SetSandbox", {{"sandbox", sandbox}});
}

std::string LocalAttributionService::GetAttributionId() {
    file_.Write("GetAttributionId");
    return {};
}

std::string LocalAttributionService::GetDeviceId() {
    // The same id on every machine, so it can't tell devices apart; asking for it writes no line.
    return "0000000000000-0000000";
}

void LocalAttributionService::SendEvent(const std::string& name,
                                        const std::map<std::string, std::string>& values) {
    file_.Write("SendEvent", {{"name", name}, {"values", values}});
}

void LocalAttributionService::LogAdRevenue(const AttributionAdRevenue& revenue,
                                           const std::map<std::string, std::string>& values) {
    file_.Write("LogAdRevenue", {{"monetizationNetwork", revenue.monetizationNetwork},
                                 {"mediationNetwork", revenue.mediationNetwork},
                                 {"currency", revenue.currency},
                                 {"revenue", revenue.revenue},
                                 {"values", values}});
}

void LocalAttributionService::DeliverPending() {
    // A count of -1 means nothing is due. After Start it is 3: the first two calls bring it to 2
    // and 1 and return, the third reaches 0 and delivers.
    if (framesUntilConversion_ < 0 || --framesUntilConversion_ > 0) return;
    // Disarmed before the callback runs, so a callback that calls Start keeps its new count.
    framesUntilConversion_ = -1;
    // What the service reports for an install that came from no campaign.
    const std::string json =
        R"({"af_status":"Organic","af_message":"organic install","is_first_launch":true})";
    file_.Write("onConversionDataSuccess", {{"organic", true}});
    if (callbacks_.conversionDataSuccess) callbacks_.conversionDataSuccess(json);
}

} // namespace platform
