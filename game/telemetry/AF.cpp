/*
 * Passes consent, events and ad revenue to the attribution service, and its answers back to the
 * game as events. Each call to the service goes through Shielded, which copes with an absent
 * service and with exceptions. SetupConsentData should come before Init, because Init allows the
 * Android id only when consent is known and given. StartIt then opens the gate for events; ad
 * revenue also waits until the conversion callback has answered. Update has the service deliver
 * its pending work every frame.
 */
#include "telemetry/AF.h"

#include "ads/QAdsController.h"
#include "telemetry/PrivacyFlow.h"

#include "platform/attribution/AttributionService.h"

#include "engine/core/Debug.h"
#include "engine/core/Text.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdlib>
#include <exception>

namespace Common {

using platform::AttributionService;

namespace {

// Runs the call only if the service exists and logs a standard exception under the given name
// instead of passing it on. A caller gets no sign that the call was skipped or failed, so results
// have to start from a usable default.
template <class Call> void Shielded(const char* what, Call call) {
    AttributionService* service = AttributionService::Instance();
    if (!service) return;
    try {
        call(*service);
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("[AF] ") + what + ": " + ex.what());
    }
}

} // namespace

std::optional<AF::ConversionData> AF::ConversionData::Parse(const std::string& json) {
    // With exceptions turned off, malformed text gives a discarded value. That is not an object
    // either, so the one test below covers both cases.
    nlohmann::json tree = nlohmann::json::parse(json, nullptr, false);
    if (!tree.is_object()) {
        engine::Debug::LogWarning("[AF] The conversion data is not a JSON object");
        return std::nullopt;
    }
    ConversionData data;
    // Values that aren't strings are kept as their JSON text, so the number 12.5 becomes "12.5". A
    // missing or null member leaves the field empty.
    auto text = [&tree](const char* key, std::string& field) {
        auto it = tree.find(key);
        if (it == tree.end() || it->is_null()) return;
        field = it->is_string() ? it->get<std::string>() : it->dump();
    };
    // Takes a JSON boolean or the exact string "true"; 1 or "True" counts as false.
    auto flag = [&tree](const char* key, bool& field) {
        auto it = tree.find(key);
        if (it == tree.end()) return;
        field = it->is_boolean() ? it->get<bool>() : (it->is_string() && it->get<std::string>() == "true");
    };
// Makes the JSON key from the member's own name, so the two can't drift apart. Renaming a member
// therefore changes the key that is read.
#define AF_TEXT(name) text(#name, data.name)
    AF_TEXT(af_ad);
    AF_TEXT(af_adset);
    AF_TEXT(af_ad_type);
    AF_TEXT(af_channel);
    AF_TEXT(af_c_id);
    AF_TEXT(af_cpi);
    AF_TEXT(af_message);
    AF_TEXT(af_siteid);
    AF_TEXT(af_status);
    AF_TEXT(af_sub1);
    AF_TEXT(af_sub2);
    AF_TEXT(af_sub3);
    AF_TEXT(af_sub4);
    AF_TEXT(af_sub5);
    AF_TEXT(af_viewthrough_lookback);
    AF_TEXT(adgroup);
    AF_TEXT(adgroup_id);
    AF_TEXT(adset);
    AF_TEXT(adset_id);
    AF_TEXT(agency);
    AF_TEXT(campaign);
    AF_TEXT(campaign_id);
    AF_TEXT(click_time);
    AF_TEXT(clickid);
    AF_TEXT(costs_cents_USD);
    AF_TEXT(engmnt_source);
    AF_TEXT(http_referrer);
    AF_TEXT(install_time);
    AF_TEXT(match_type);
    AF_TEXT(media_source);
    AF_TEXT(orig_cost);
    AF_TEXT(retargeting_conversion_type);
#undef AF_TEXT
    flag("iscache", data.iscache);
    flag("is_first_launch", data.is_first_launch);
    return data;
}

void AF::Awake() {
    BaseSceneComponent::Awake();
    instance = this;
    // A key already set on the component wins over the environment variable.
    if (google.key.empty())
        if (const char* key = std::getenv(DevKeyVariable)) google.key = key;
    // Does nothing until SetupConsentData has run once. After that only the tracking answer is
    // worked out again; gdprRegion keeps the value it was given then.
    consentToken = ::PrivacyFlow::OnConsentStateChangedEvent.Subscribe([this] {
        // A later answer of the player reaches the SDK too: the record is handed again.
        if (!consentKnown) return;
        tracking = QAdsController::TrackingConsent(PrivacyFlow::ConsentState());
        HandConsent();
        if (initialised)
            Shielded("SetCollectAndroidID",
                     [this](AttributionService& s) { s.SetCollectAndroidId(tracking); });
    });
    subscribed = true;
}

void AF::OnDestroy() {
    BaseSceneComponent::OnDestroy();
    // The handler captures this, so it must be gone before the component is.
    if (subscribed) ::PrivacyFlow::OnConsentStateChangedEvent.Unsubscribe(consentToken);
    subscribed = false;
    // Leaves the reference alone if another instance has taken it over.
    if (instance.Get() == this) instance.Reset();
}

void AF::Update() {
    Shielded("DeliverPending", [](AttributionService& s) { s.DeliverPending(); });
}

void AF::SetupConsentData(bool gdpr, bool track) {
    consentKnown = true;
    gdprRegion = gdpr;
    tracking = track;
    HandConsent();
}

// The one tracking answer stands for all three consents in the record.
void AF::HandConsent() {
    platform::AttributionConsent consent{gdprRegion, tracking, tracking, tracking};
    Shielded("SetConsentData", [&consent](AttributionService& s) { s.SetConsentData(consent); });
}

void AF::Init(bool isDebug, bool isSandbox, bool autoStart) {
    IsDebug = isDebug;
    IsSandbox = isSandbox;
    platform::AttributionCallbacks callbacks;
    // An answer may arrive after the component is destroyed, so the callbacks hold a reference
    // they can test instead of this.
    engine::Ref<AF> self(this);
    callbacks.conversionDataSuccess = [self](const std::string& json) {
        if (self) self->onConversionDataSuccess(json);
    };
    callbacks.conversionDataFail = [self](const std::string& error) {
        if (self) self->onConversionDataFail(error);
    };
    callbacks.deepLink = [self](const platform::AttributionDeepLink& link) {
        if (self) self->onDeepLink(link);
    };
    Shielded("Init", [&](AttributionService& s) {
        s.Init(google.key, "", std::move(callbacks));
        s.EnableTcfDataCollection(true);
        // The device's ids only with consent; the IMEI never.
        s.SetCollectAndroidId(consentKnown && tracking);
    });
    if (autoStart) StartIt();
}

void AF::StartIt() {
    Shielded("Start", [this](AttributionService& s) {
        s.Start();
        s.SetDebugLog(IsDebug);
        (void)s.GetAttributionId();
        s.SetMinTimeBetweenSessions(80);
        s.SetSandbox(IsSandbox);
    });
    // Opens the gate that both TrackRichEvent overloads and LogAdRevenueAPI check.
    initialised = true;
    Shielded("SdkVersion", [](AttributionService& s) { (void)s.SdkVersion(); });
}

std::string AF::GetAppsFlyerId() {
    // Stays empty when there is no service or the call throws.
    std::string id;
    Shielded("GetDeviceId", [&id](AttributionService& s) { id = s.GetDeviceId(); });
    return id;
}

void AF::TrackRichEvent(const std::string& name, const std::map<std::string, std::string>* values) {
    if (!initialised) return;
    // Stands in for a null pointer, so the service gets a map in either case.
    static const std::map<std::string, std::string> none;
    Shielded("SendEvent", [&](AttributionService& s) { s.SendEvent(name, values ? *values : none); });
}

void AF::TrackRichEvent(const std::string& name, const std::vector<std::string>& pairs) {
    if (!initialised) return;
    std::map<std::string, std::string> values;
    // {"a", "1", "b"} sends only a=1, and a repeated key keeps its last value. Testing i + 1
    // rather than size() - 1 keeps an empty list from wrapping round.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
        values[pairs[i]] = pairs[i + 1];
    TrackRichEvent(name, &values);
}

// Matches parts of the lower-cased name, so "IronSource Bidding" gives 2. The order of the tests
// decides when a name contains two known networks.
int AF::MediationCode(const std::string& network) const {
    if (network.empty()) return CustomMediation;
    const std::string name = engine::Text::ToLowerInvariant(network);
    auto has = [&name](const std::string& part) {
        // An empty part would be found in every name, so without this test an unset
        // engineAdNetworkName would turn unknown networks into 11.
        return !part.empty() && name.find(part) != std::string::npos;
    };
    if (has("google") && has("admob")) return 1;
    if (has("ironsource")) return 2;
    if (has("applovin")) return 3;
    if (has("fyber")) return 4;
    if (has("appodeal")) return 5;
    if (has("topon")) return 7;
    if (has("tradplus")) return 8;
    if (has("yandex")) return 9;
    if (has("chartboost")) return 10;
    if (has(engine::Text::ToLowerInvariant(engineAdNetworkName))) return 11;
    return CustomMediation;
}

std::string AF::CountryCode() {
    // The region part of the locale, "en_GB.UTF-8" giving "GB".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value) continue;
        std::string locale = value;
        auto underscore = locale.find('_');
        // Two characters must follow the underscore: "en_GB" has it at 2 and is 5 long, so 2 + 3
        // fits, while "en_G" is passed over. A locale without a region, such as "C", moves on to
        // the next variable.
        if (underscore == std::string::npos || underscore + 3 > locale.size()) continue;
        std::string region = locale.substr(underscore + 1, 2);
        if (std::isupper(static_cast<unsigned char>(region[0])) &&
            std::isupper(static_cast<unsigned char>(region[1])))
            return region;
    }
    return "US";
}

void AF::LogAdRevenueAPI(const std::string& adType, const std::string& network, double revenue,
                         const std::string& currency, const std::string& adUnit,
                         const std::string& placement) {
    // Revenue reported before the conversion data has arrived or failed is dropped, not queued.
    if (!initialised || !conversionDone) return;
    const std::map<std::string, std::string> values = {
        {"country", CountryCode()}, {"ad_unit", adUnit}, {"ad_type", adType}, {"placement", placement}};
    platform::AttributionAdRevenue record{"monetizationNetworkEx", MediationCode(network), currency, revenue};
    Shielded("LogAdRevenue", [&](AttributionService& s) { s.LogAdRevenue(record, values); });
}

// ---- SDK callbacks ----

void AF::onConversionDataSuccess(const std::string& json) {
    // The raw text is kept even when it can't be parsed.
    ConversionDataString = json;
    // Parsing is done only when someone listens; text that isn't a JSON object raises no event.
    if (!OnConversionDataSuccessEvent.Empty())
        if (auto data = ConversionData::Parse(json)) OnConversionDataSuccessEvent.Raise(json, *data);
    conversionDone = true;
}

void AF::onConversionDataFail(const std::string& error) {
    if (!OnConversionDataFailEvent.Empty()) OnConversionDataFailEvent.Raise(error);
    // A failure also counts as done; otherwise ad revenue would stay blocked for the rest of the
    // run.
    conversionDone = true;
}

void AF::onDeepLink(const platform::AttributionDeepLink& link) {
    if (link.status == 1) {
        engine::Debug::Log("[AF] OnDeepLink: Deep link not found");
        return;
    }
    // Status 0 is a link that was found and 1 is none found; anything else is treated as an error.
    // Only 0 reaches the event.
    if (link.status != 0) {
        engine::Debug::Log("[AF] OnDeepLink: Deep link error");
        return;
    }
    engine::Debug::Log(link.deferred ? "[AF] OnDeepLink: This is a deferred deep link"
                                     : "[AF] OnDeepLink: This is a direct deep link");
    OnDeepLinkEvent.Raise(link.deferred ? "deferred" : "direct", link.values);
}

} // namespace Common
