#pragma once
// Our wrapper of the attribution service's SDK. The ad controller starts it once the player's consent
// is known; from then on it sends the game's milestone events and every advert's revenue, receives the
// install's conversion data and deep links, and gives the service's device id. Calls made before it
// started are dropped. The consent record it hands the SDK follows the privacy flow.
#include "devtools/DevLogger.h"
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {
struct AttributionDeepLink;
}

namespace Common {

class AF : public BaseSceneComponent {
public:
    // The module's developer log (written only in development builds).
    static inline const DevLogger DL{"AF"};
    struct Credentials {
        std::string key;
        std::string id;
    };

    // Filled from the conversion JSON by member name; members it lacks stay empty or false.
    struct ConversionData {
        std::string af_ad, af_adset, af_ad_type, af_channel, af_c_id, af_cpi, af_message, af_siteid,
            af_status, af_sub1, af_sub2, af_sub3, af_sub4, af_sub5, af_viewthrough_lookback, adgroup,
            adgroup_id, adset, adset_id, agency, campaign, campaign_id, click_time, clickid, costs_cents_USD,
            engmnt_source, http_referrer, install_time, match_type, media_source, orig_cost,
            retargeting_conversion_type;
        bool iscache = false;
        bool is_first_launch = false;
        // None when the text is not a JSON object.
        static std::optional<ConversionData> Parse(const std::string& json);
    };

    // The SDK's developer key is a setting kept out of the repository: this environment variable.
    static constexpr const char* DevKeyVariable = "PICTOGRID_ATTRIBUTION_DEV_KEY";
    // Mediation code for custom mediation, and for a network that names nothing known.
    static constexpr int CustomMediation = 13;

    static AF* Instance() { return instance.Get(); }

    // Per store; on this platform only google.key is used (read from DevKeyVariable when it wakes).
    Credentials iOS, amazon, google;
    // The engine maker's own ad network, whose name gives mediation code 11; empty: none is configured.
    std::string engineAdNetworkName;

    bool IsInitialised() const { return initialised; }
    bool IsDebug = false;
    bool IsSandbox = false;
    // The last conversion JSON received; none until then.
    std::optional<std::string> ConversionDataString;
    static inline bool conversionDone = false;

    static inline engine::Event<const std::string&, const ConversionData&> OnConversionDataSuccessEvent;
    static inline engine::Event<const std::string&> OnConversionDataFailEvent;
    static inline engine::Event<const std::string&, const std::map<std::string, std::string>&>
        OnDeepLinkEvent;

    const std::string& Key() const { return google.key; }

    // Hands the SDK its consent record: subject to GDPR = gdprRegion; consent for data usage, ad
    // personalisation and ad storage = tracking. Kept and handed again whenever the privacy flow's
    // consent changes.
    void SetupConsentData(bool gdprRegion, bool tracking);
    void Init(bool isDebug, bool isSandbox, bool autoStart);
    void StartIt();
    std::string GetAppsFlyerId();

    void TrackRichEvent(const std::string& name, const std::map<std::string, std::string>* values);
    void TrackRichEvent(const std::string& name, const std::map<std::string, std::string>& values) {
        TrackRichEvent(name, &values);
    }
    // Read as pairs: key, value, key, value...; a trailing odd element is ignored.
    void TrackRichEvent(const std::string& name, const std::vector<std::string>& pairs);

    void LogAdRevenue(const std::string&, double, const std::string&,
                      const std::map<std::string, std::string>&) {}
    void LogAdRevenueAPI(const std::string& adType, const std::string& network, double revenue,
                         const std::string& currency, const std::string& adUnit,
                         const std::string& placement);
    // The SDK's mediation-network number for a network name.
    int MediationCode(const std::string& network) const;
    // Two-letter region of the device; "US" when it can't be told.
    static std::string CountryCode();

    // ---- SDK callbacks ----
    void onConversionDataSuccess(const std::string& json);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string&) {}
    void onAppOpenAttributionFailure(const std::string&) {}
    void onDeepLink(const platform::AttributionDeepLink& link);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Back to a run's beginning (tests).
    static void ResetConversion() { conversionDone = false; }

private:
    void HandConsent();

    static inline engine::Ref<AF> instance;
    bool initialised = false;
    bool consentKnown = false;
    bool gdprRegion = false;
    bool tracking = false;
    engine::EventToken consentToken = 0;
    bool subscribed = false;
};

} // namespace Common
