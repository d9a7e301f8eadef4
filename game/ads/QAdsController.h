#pragma once
// The studio's ad controller: the one component that owns the game's connection to the ad client. Once
// the privacy flow's start flow has ended it starts the client with the player's consent (and sends the
// policy again whenever that consent changes), hands the consent to attribution, and on a successful
// start makes the banner, interstitial and rewarded-video wrappers. The ad facade asks it whether each
// format can show, shows it and hides the banner.
//
// The SDK key and the ad unit ids come from the settings asset "QAdsSettings"; they are never logged.
// Each full-screen show has one pending record per format: it ends exactly once, with true on the
// dismissal or false on a failed show, and only the caller of that show hears it.
#include "ads/QAdsBanners.h"
#include "ads/QAdsImpressionReporting.h"
#include "ads/QAdsInterstitials.h"
#include "ads/QAdsRewarded.h"
#include "foundation/BaseSceneComponent.h"
#include "telemetry/PrivacyFlow.h"

#include "adclient/IConfiguratorListener.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAdsController : public BaseSceneComponent {
public:
    static constexpr const char* LogPrefix = "[Q-Ads] ";
    static constexpr const char* SettingsResource = "QAdsSettings";
    static constexpr const char* EntryPoint = "IN GAME";

    // The settings asset: the mediation network's SDK key and the ad units of this platform.
    struct Settings {
        static constexpr const char* AssetType = "Settings";
        std::string appKey;
        std::string googleBannerAdUnitId = "empty";
        std::string googleInterstitialAdUnitId = "empty";
        std::string googleRewardedAdUnitId = "empty";
        template <class V> void Fields(V& v) {
            v("appKey", appKey);
            v("googleBannerAdUnitId", googleBannerAdUnitId);
            v("googleInterstitialAdUnitId", googleInterstitialAdUnitId);
            v("googleRewardedAdUnitId", googleRewardedAdUnitId);
        }
    };

    // The start-up listener handed to the ad client.
    class ConfigListener : public IConfiguratorListener {
    public:
        explicit ConfigListener(std::function<void()> onInitialized)
            : _onInitialized(std::move(onInitialized)) {}
        void OnQadsInitialized(bool isInitialized, const std::optional<std::string>& error) override;

    private:
        std::function<void()> _onInitialized;
    };

    // Told once per show: true on its dismissal, false when it failed.
    using ShowEnd = std::function<void(bool)>;

    static QAdsController* Instance() { return instance.Get(); }

    // What the attribution service is told of tracking: consent only when given, or where none is needed.
    static bool TrackingConsent(PrivacyFlow::TargetedAdsConsentState state) {
        return state == PrivacyFlow::TargetedAdsConsentState::ConsentGiven ||
               state == PrivacyFlow::TargetedAdsConsentState::NotApplicable;
    }

    // Filled from the settings asset when the controller wakes; a test may set them before the start.
    Settings settings;

    bool IsInitialized() const { return isInitialized; }
    bool StartedAttribution() const { return startedAttribution; }
    const std::shared_ptr<Common::QADS::QAdsBanners>& Banner() const { return banner; }
    const std::shared_ptr<Common::QADS::QAdsInterstitials>& Interstitial() const { return interstitial; }
    const std::shared_ptr<Common::QADS::QAdsRewarded>& Rewarded() const { return rewarded; }
    Common::QADS::QAdsImpressionReporting* ImpressionReporting() const { return impressionReporting.get(); }

    bool CanShowBanner() const;
    void ShowBanner();
    void HideBanner();
    bool CanShowInterstitial() const;
    // False (nothing told) when not ready or when the show failed at once; else `onEnd` hears the end.
    bool ShowInterstitial(ShowEnd onEnd);
    bool CanShowRewarded() const;
    bool ShowRewarded(ShowEnd onEnd);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Forgets the loaded settings asset (tests switch the assets folder).
    static void ResetSettings();

private:
    // One show of one full-screen format, from its request to its one end.
    struct PendingShow {
        ShowEnd onEnd;
        bool ended = false;
        bool inShow = false;    // the show request is still on the stack
        bool failedNow = false; // it failed inside the request
        engine::EventToken dismissed = 0, failed = 0, impression = 0;
    };

    engine::Routine InitializeWhenConsentReady();
    void OnQAdsInitialized();
    bool Show(Common::QADS::QAdsPlacementWrapper* wrapper, std::shared_ptr<PendingShow>& slot, ShowEnd onEnd);
    static void End(Common::QADS::QAdsPlacementWrapper* wrapper, std::shared_ptr<PendingShow> show,
                    bool dismissed);
    void HandleImpressionDataAvailable(const std::string& adType, const std::string& network,
                                       const ImpressionData& data);
    static bool Consent();

    static inline engine::Ref<QAdsController> instance;

    bool isInitialized = false;
    bool startedAttribution = false;
    bool startRequested = false;
    std::shared_ptr<Common::QADS::QAdsBanners> banner;
    std::shared_ptr<Common::QADS::QAdsInterstitials> interstitial;
    std::shared_ptr<Common::QADS::QAdsRewarded> rewarded;
    std::unique_ptr<Common::QADS::QAdsImpressionReporting> impressionReporting;
    std::shared_ptr<IConfiguratorListener> _configListener;
    std::shared_ptr<PendingShow> pendingInterstitial, pendingRewarded;
    std::optional<engine::EventToken> bannerImpression;
    bool consentSubscribed = false;
};
