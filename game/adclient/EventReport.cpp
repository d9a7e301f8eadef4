/*
 * Turns the events of an ad's life into funnel reports and publishes them through the global
 * EventDispatcher. The public steps first check that reporting is on and that the placement
 * exists, then gather their own entries and hand them to Submit, which adds the common ones and
 * picks the event name by ad format. A request id held by the placement ties the steps together; a
 * failed load, a failed show or a dismissal empties it. Show also remembers the network by request
 * id, for Dismiss to fall back on.
 */
#include "adclient/EventReport.h"

#include "adclient/Configurator.h"
#include "adclient/Placement.h"
#include "adclient/QAdsSDK.h"
#include "adclient/QLAdsDebug.h"
#include "adclient/core/EventDispatcher.h"
#include "adclient/core/UnixTimeHelper.h"

#include <cmath>
#include <map>
#include <mutex>

namespace {

// The network of each request's impression, for a dismissal that can't name it. Written and read on
// the SDK's threads.
std::mutex networksMutex;
// Keyed by request id. Show adds an entry when the network is named; ShowFailure removes it, as
// does a Dismiss that had to look it up.
std::map<std::string, std::string> s_networksBeingShown;

bool Named(const std::string& network) {
    return network != EventReport::UnknownNetwork;
}

// An unknown network leaves the key out altogether rather than sending a placeholder value.
void AddNetwork(EventReport::Payload& entries, const std::string& network) {
    if (Named(network)) entries.emplace_back("network", network);
}

const char* const NullPlacement = "[Error]: Placement provided is null. Verify placement creation. ";

} // namespace

// A linear search that returns the first match, or null if there is none. The pointer leads into
// the payload and is good only until the payload changes or is destroyed.
const std::any* EventReport::Find(const Payload& payload, const std::string& key) {
    for (const auto& [k, v] : payload)
        if (k == key) return &v;
    return nullptr;
}

// The case numbers are those of AdFormat and must change with it.
std::string EventReport::GetDefaultEventReportingName(int format) {
    switch (format) {
    case 1:
        return "banner";
    case 2:
        return "interstitial";
    case 3:
        return "offer_wall";
    case 4:
        return "rewarded_video";
    default:
        return "unknown";
    }
}

// The user id, an @ and the time in rounded milliseconds: user "u7" at 12.3456 gives 12345.6,
// rounded to 12346, so "u7@12346". Two ids made for one user within the same millisecond are
// equal.
std::string EventReport::MakeRequestId() {
    const double ms = std::round(UnixTimeHelper::Now() * 1000.0);
    return Configurator::GetUserId() + "@" + std::to_string(static_cast<long long>(ms));
}

void EventReport::Reset() {
    std::lock_guard lock(networksMutex);
    s_networksBeingShown.clear();
}

// The placement must not be null: it is used at once, and callers have checked it and the
// reporting switch. Entries are taken by value so they can be moved into the payload, after the
// request id, mediator and step.
void EventReport::Submit(Placement* placement, const std::string& step, Payload entries) {
    Payload payload;
    payload.emplace_back("request_id", placement->EnsureRequestId(MakeRequestId));
    payload.emplace_back("mediator", Configurator::MediatorName().value_or(""));
    payload.emplace_back("step", step);
    for (auto& entry : entries)
        payload.push_back(std::move(entry));
    std::string eventName;
    switch (placement->AdFormat()) {
    case AdFormat::Banners:
        eventName = "interstitial_banner_funnel";
        // Wrapped in std::string because std::any would otherwise hold a const char*, and a
        // reader's any_cast to std::string would fail.
        payload.emplace_back("type", std::string("banner"));
        break;
    case AdFormat::Interstitials:
        eventName = "interstitial_banner_funnel";
        payload.emplace_back("type", std::string("interstitial"));
        break;
    case AdFormat::RewardedVideos:
        eventName = "video_ad_funnel";
        break;
    // Offer walls end here too: they have no funnel, so an error is logged and nothing is
    // published.
    default:
        QLAdsDebug::LogError("[Error]: Unexpected Ad Format - Failed to set Funnel Name.");
        return;
    }
    payload.emplace_back("tech_version", std::string(QAdsSDK::Version));
    // The payload is nested as one entry of the event, and the whole event travels as the single
    // argument.
    Payload event;
    event.emplace_back("event_name", eventName);
    event.emplace_back("payload", std::move(payload));
    const std::vector<std::any> arguments{std::any(std::move(event))};
    EventDispatcher<>::GlobalInstance().Publish(EventName, arguments);
}

// Returns from the function that uses it, so it fits only void functions with a parameter called
// placement. It is several statements, so it can't stand as the body of an unbraced if. Reporting
// switched off is silent; a null placement logs the error with the step, ending in "@click" for a
// click.
#define PICTOGRID_FUNNEL_STEP(step)                                                                          \
    if (!EventLogging()) return;                                                                             \
    if (!placement) {                                                                                        \
        QLAdsDebug::LogError(std::string(NullPlacement) + "@" + step);                                       \
        return;                                                                                              \
    }

void EventReport::StartLoad(Placement* placement) {
    PICTOGRID_FUNNEL_STEP("start_load");
    Submit(placement, "start_load", {});
}

void EventReport::LoadSuccess(Placement* placement, const std::string& network) {
    PICTOGRID_FUNNEL_STEP("end_load_success");
    Payload entries;
    AddNetwork(entries, network);
    entries.emplace_back("ad_unit_id", placement->AdUnitId());
    Submit(placement, "end_load_success", std::move(entries));
}

void EventReport::LoadFailure(Placement* placement, const std::string& errorMessage) {
    PICTOGRID_FUNNEL_STEP("end_load_failure");
    Submit(placement, "end_load_failure",
           {{"failure_reason", errorMessage}, {"ad_unit_id", placement->AdUnitId()}});
    // Emptied only after Submit has read it, so the failure still carries the id of the request
    // that failed.
    placement->RequestId("");
}

void EventReport::Show(Placement* placement, const std::string& placementName, const std::string& network,
                       double price) {
    PICTOGRID_FUNNEL_STEP("show");
    Payload entries;
    AddNetwork(entries, network);
    entries.emplace_back("ad_unit_id", placement->AdUnitId());
    entries.emplace_back("value", price);
    // Without a name the format's default is sent, such as "interstitial" for an interstitial.
    entries.emplace_back("placement_name",
                         placementName.empty()
                             ? GetDefaultEventReportingName(static_cast<int>(placement->AdFormat()))
                             : placementName);
    // Taken here as well as in Submit, because it is the key under which the network is
    // remembered.
    const std::string requestId = placement->EnsureRequestId(MakeRequestId);
    Submit(placement, "show", std::move(entries));
    if (Named(network)) {
        std::lock_guard lock(networksMutex);
        s_networksBeingShown[requestId] = network;
    }
}

void EventReport::ShowFailure(Placement* placement, const std::string& network,
                              const std::string& errorMessage) {
    PICTOGRID_FUNNEL_STEP("unavailable");
    Payload entries;
    entries.emplace_back("failure_reason", errorMessage);
    AddNetwork(entries, network);
    entries.emplace_back("ad_unit_id", placement->AdUnitId());
    // Read before the id is emptied below; without it the remembered network couldn't be found and
    // removed.
    const std::string requestId = placement->EnsureRequestId(MakeRequestId);
    Submit(placement, "unavailable", std::move(entries));
    {
        std::lock_guard lock(networksMutex);
        // Erasing a key that isn't there does nothing, so a show that was never recorded is fine.
        s_networksBeingShown.erase(requestId);
    }
    placement->RequestId("");
}

// The request id is left in place, so that a later dismissal belongs to the same request.
void EventReport::Click(Placement* placement, const std::string& network) {
    PICTOGRID_FUNNEL_STEP("click");
    Payload entries;
    AddNetwork(entries, network);
    entries.emplace_back("ad_unit_id", placement->AdUnitId());
    Submit(placement, "click", std::move(entries));
}

// If Show recorded "NetA" for this request and the dismissal can't name its network, "NetA
// (Assumed)" is reported and the record removed. With no record either, the network entry is left
// out.
void EventReport::Dismiss(Placement* placement, const std::string& network) {
    PICTOGRID_FUNNEL_STEP("dismiss");
    const std::string requestId = placement->EnsureRequestId(MakeRequestId);
    std::string reported = network;
    if (!Named(network)) {
        // Held for the lookup only, so the event is published with the mutex free.
        std::lock_guard lock(networksMutex);
        auto recorded = s_networksBeingShown.find(requestId);
        if (recorded != s_networksBeingShown.end()) {
            reported = recorded->second + " (Assumed)";
            s_networksBeingShown.erase(recorded);
        }
    }
    Payload entries;
    AddNetwork(entries, reported);
    Submit(placement, "dismiss", std::move(entries));
    placement->RequestId("");
}

void EventReport::Reward(Placement* placement, const std::string& network) {
    PICTOGRID_FUNNEL_STEP("reward_trigger");
    Payload entries;
    AddNetwork(entries, network);
    entries.emplace_back("ad_unit_id", placement->AdUnitId());
    Submit(placement, "reward_trigger", std::move(entries));
}

#undef PICTOGRID_FUNNEL_STEP

// ---- Steps the game doesn't call ----

namespace {
// The order matters: with reporting off nothing is logged, and a null placement is reported as
// such rather than as a wrong format.
bool Check(Placement* placement, bool formatOk, const char* expecting) {
    if (!EventReport::EventLogging()) return false;
    if (!placement) {
        QLAdsDebug::LogError(NullPlacement);
        return false;
    }
    if (!formatOk) {
        QLAdsDebug::LogError(std::string("[Error]: Unexpected Ad Format has been found: Was expecting ") +
                             expecting);
        return false;
    }
    return true;
}
} // namespace

void EventReport::RewardedVideosButtonPress(Placement* placement, const std::string& entryPoint) {
    // The format test is evaluated before Check runs, so it needs its own null guard.
    if (!Check(placement, placement && placement->AdFormat() == AdFormat::RewardedVideos, "RewardedVideo Ad"))
        return;
    Submit(placement, "press_button",
           {{"placement_name", entryPoint}, {"ad_unit_id", placement->AdUnitId()}});
}

// The amount is stored as a double, so a reader must any_cast it to exactly that type.
void EventReport::RewardedVideosRewardAttribution(Placement* placement, const std::string& product,
                                                  double amount) {
    if (!Check(placement, placement && placement->AdFormat() == AdFormat::RewardedVideos, "RewardedVideo Ad"))
        return;
    Submit(placement, "reward_attribution",
           {{"reward_product", product}, {"reward_amount", amount}, {"ad_unit_id", placement->AdUnitId()}});
}

void EventReport::AdOpportunity(Placement* placement, const std::string& entryPoint) {
    if (!Check(placement, placement && placement->AdFormat() == AdFormat::Interstitials, "Interstitial Ad"))
        return;
    Submit(placement, "opportunity", {{"placement_name", entryPoint}, {"ad_unit_id", placement->AdUnitId()}});
}

// Takes two formats, and sends the network as given, without the filter of AddNetwork.
void EventReport::Unfilled(Placement* placement, const std::string& network,
                           const std::string& errorMessage) {
    const bool formatOk = placement && (placement->AdFormat() == AdFormat::Interstitials ||
                                        placement->AdFormat() == AdFormat::RewardedVideos);
    if (!Check(placement, formatOk, "Interstitial or RewardedVideo Ads")) return;
    Submit(placement, "unfilled_request",
           {{"failure_reason", errorMessage}, {"network", network}, {"ad_unit_id", placement->AdUnitId()}});
}
