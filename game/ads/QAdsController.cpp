/*
 * Starts the ad client once the player's consent is settled, then runs banner, interstitial and
 * rewarded shows through one wrapper each. Awake picks the single live instance and copies the
 * settings, Start launches the coroutine that waits for the privacy flow, and the client's success
 * report creates the wrappers; until then the CanShow queries answer false. Both full-screen
 * formats share Show and End, which track a request in a PendingShow record, while the banner
 * keeps just an impression subscription. Update passes the clock to the wrappers for their load
 * retries.
 */
#include "ads/QAdsController.h"

#include "ads/DevLog.h"
#include "telemetry/AF.h"

#include "adclient/Configurator.h"
#include "adclient/GDPRDataProtection.h"
#include "adclient/InitParameters.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"

namespace {

// Shared by successive controllers, so a loaded asset is reused. A failed load leaves the pointer
// null, and the next Awake tries again.
std::shared_ptr<const QAdsController::Settings>& LoadedSettings() {
    static std::shared_ptr<const QAdsController::Settings> loaded;
    return loaded;
}

} // namespace

using Common::QADS::QAdsBanners;
using Common::QADS::QAdsImpressionReporting;
using Common::QADS::QAdsInterstitials;
using Common::QADS::QAdsPlacementWrapper;
using Common::QADS::QAdsRewarded;

// A controller already awake keeps its own copy in settings, so the reset takes effect at the next
// Awake.
void QAdsController::ResetSettings() {
    LoadedSettings().reset();
}

// ---- Lifecycle ----

void QAdsController::Awake() {
    BaseSceneComponent::Awake();
    if (QAdsController* other = instance.Get(); other && other != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    auto& loaded = LoadedSettings();
    if (!loaded) loaded = engine::Resources::Load<Settings>(SettingsResource);
    if (loaded)
        settings = *loaded;
    else
        engine::Debug::LogWarning("[QAdsController] The ad settings \"QAdsSettings\" could not be loaded; "
                                  "no advert will show");
}

void QAdsController::Start() {
    BaseSceneComponent::Start();
    // A duplicate turned away in Awake must not start the client a second time.
    if (instance.Get() != this) return;
    StartCoroutine(InitializeWhenConsentReady());
}

void QAdsController::Update() {
    // Unscaled time keeps the load retries running while the game's time scale is zero. The
    // wrappers are null until the client has started.
    const double now = engine::Time::UnscaledTime();
    for (QAdsPlacementWrapper* w : {static_cast<QAdsPlacementWrapper*>(banner.get()),
                                    static_cast<QAdsPlacementWrapper*>(interstitial.get()),
                                    static_cast<QAdsPlacementWrapper*>(rewarded.get())})
        if (w) w->Update(now);
}

void QAdsController::OnDestroy() {
    consentSubscribed = false;
    if (instance.Get() == this) {
        // A show still open ends for its caller: input and music come back.
        End(interstitial.get(), pendingInterstitial, false);
        End(rewarded.get(), pendingRewarded, false);
        // Another listener may have been set since, so the client's listener is cleared only if it
        // is still this one.
        if (_configListener && Configurator::Listener() == _configListener)
            Configurator::SetListener(nullptr);
        // Cleared after the shows have ended, so their callbacks can still reach the controller
        // through Instance().
        instance.Reset();
    }
    BaseSceneComponent::OnDestroy();
}

// ---- Start-up ----

bool QAdsController::Consent() {
    // Only a consent given, or a place where none is needed, lets adverts be personalised.
    return PrivacyFlow::TargetedAdsSettingState();
}

engine::Routine QAdsController::InitializeWhenConsentReady() {
    while (!PrivacyFlow::HasDoneOnStart())
        co_await engine::NextFrame();
    // Read only now: before the start flow ends the player may not have answered yet.
    const bool consent = Consent();
    const bool gdprRegion = PrivacyFlow::IsOptInLocation().value_or(false);

    auto policy = std::make_shared<GDPRDataProtection>(consent);
    InitParameters parameters =
        InitParameters::Builder(QAdsMediation::AppLovin, policy).SetAppKey(settings.appKey).Build();
    // The client may report after this controller is gone; the reference then yields null and the
    // report is dropped.
    engine::Ref<QAdsController> self(this);
    _configListener = std::make_shared<ConfigListener>([self] {
        if (QAdsController* controller = self.Get()) controller->OnQAdsInitialized();
    });
    // Set before the start, so a report raised from inside StartQAds is not missed.
    Configurator::SetListener(_configListener);
    startRequested = true;
    Configurator::StartQAds(parameters);

    // A later answer of the player reaches the ad client too.
    PrivacyFlow::OnConsentStateChangedEvent.Subscribe(
        this, [] { Configurator::SetGDPRDataProtectionPolicy(GDPRDataProtection(Consent())); });
    consentSubscribed = true;

    if (Common::AF* af = Common::AF::Instance()) {
        // Consent goes in before Init, so attribution starts with it. None of this waits for the
        // ad client's report, so attribution starts even when the ad client fails to.
        af->SetupConsentData(gdprRegion, consent);
        af->Init(false, false, true);
        startedAttribution = true;
    }
}

void QAdsController::ConfigListener::OnQadsInitialized(bool isInitialized,
                                                       const std::optional<std::string>& error) {
    if (!isInitialized) {
        engine::Debug::LogWarning(std::string(LogPrefix) + "Initialization failed: " + error.value_or(""));
        return;
    }
    if (_onInitialized) _onInitialized();
}

void QAdsController::OnQAdsInitialized() {
    // A repeated success report would otherwise replace the wrappers, losing open shows and their
    // subscriptions.
    if (isInitialized) return;
    banner = QAdsBanners::Create(settings.googleBannerAdUnitId);
    interstitial = QAdsInterstitials::Create(settings.googleInterstitialAdUnitId);
    rewarded = QAdsRewarded::Create(settings.googleRewardedAdUnitId);
    impressionReporting = std::make_unique<QAdsImpressionReporting>();
    isInitialized = true;
    engine::Debug::Log(std::string(LogPrefix) + "Ad client started");
}

// ---- Banner ----

bool QAdsController::CanShowBanner() const {
    return isInitialized && banner && banner->CanShow();
}

void QAdsController::ShowBanner() {
    if (!isInitialized || !banner) return;
    if (!banner->IsShowing()) banner->Show(BannerPosition::TOP_CENTER, 320, 0);
    // Repeated calls keep one subscription, so a banner impression is not reported twice.
    if (!bannerImpression) {
        engine::Ref<QAdsController> self(this);
        bannerImpression = banner->ImpressionDataAvailable.Subscribe(
            [self](const std::string& type, const std::string& network, const ImpressionData& data) {
                if (QAdsController* c = self.Get()) c->HandleImpressionDataAvailable(type, network, data);
            });
    }
}

void QAdsController::HideBanner() {
    if (!isInitialized || !banner) return;
    // Impressions arriving after this are not reported; the next ShowBanner subscribes again.
    if (bannerImpression) banner->ImpressionDataAvailable.Unsubscribe(*bannerImpression);
    bannerImpression.reset();
    banner->Hide();
}

void QAdsController::HandleImpressionDataAvailable(const std::string& adType, const std::string& network,
                                                   const ImpressionData& data) {
    if (impressionReporting) impressionReporting->ReportImpressionData(adType, network, data);
}

// ---- Full-screen formats ----

bool QAdsController::CanShowInterstitial() const {
    return isInitialized && interstitial && interstitial->IsReady();
}

bool QAdsController::CanShowRewarded() const {
    return isInitialized && rewarded && rewarded->IsReady();
}

bool QAdsController::ShowInterstitial(ShowEnd onEnd) {
    if (!CanShowInterstitial()) return false;
    return Show(interstitial.get(), pendingInterstitial, std::move(onEnd));
}

bool QAdsController::ShowRewarded(ShowEnd onEnd) {
    if (!CanShowRewarded()) return false;
    return Show(rewarded.get(), pendingRewarded, std::move(onEnd));
}

// Opens a record in the format's slot, subscribes to the wrapper's events and only then requests
// the show, because the outcome may arrive before the request returns. A false answer means onEnd
// was not and will not be called.
bool QAdsController::Show(QAdsPlacementWrapper* wrapper, std::shared_ptr<PendingShow>& slot, ShowEnd onEnd) {
    // A show still open in this format ends first, so its caller is not left waiting.
    End(wrapper, slot, false);
    auto show = std::make_shared<PendingShow>();
    show->onEnd = std::move(onEnd);
    slot = show;
    std::weak_ptr<PendingShow> weak = show;
    // The slot owns the record and the handlers hold it weakly, so a subscription does not keep a
    // finished show alive.
    show->dismissed = wrapper->Dismissed.Subscribe([wrapper, weak](const std::string&) {
        if (auto s = weak.lock()) End(wrapper, s, true);
    });
    show->failed = wrapper->ShowFailed.Subscribe([wrapper, weak](const std::string&) {
        if (auto s = weak.lock()) End(wrapper, s, false);
    });
    engine::Ref<QAdsController> self(this);
    show->impression = wrapper->ImpressionDataAvailable.Subscribe(
        [self, wrapper, weak](const std::string& type, const std::string& network,
                              const ImpressionData& data) {
            auto s = weak.lock();
            if (!s) return;
            // Only the first impression of a show is reported. The zero token tells End that there
            // is nothing left to unsubscribe.
            wrapper->ImpressionDataAvailable.Unsubscribe(s->impression);
            s->impression = 0;
            if (QAdsController* c = self.Get()) c->HandleImpressionDataAvailable(type, network, data);
        });
    // Lets End tell a failure inside the request from a later one. If ShowFailed is raised before
    // wrapper->Show returns, End sets failedNow and this method answers false; if it is raised
    // some frames later, onEnd hears false instead.
    show->inShow = true;
    wrapper->Show(EntryPoint);
    show->inShow = false;
    if (show->failedNow) {
        slot.reset();
        return false;
    }
    return true;
}

// The ended flag makes a second call do nothing, so a finished record may stay in its slot until
// the next show replaces it. The record is taken by value because the callback may start another
// show, which overwrites the slot.
void QAdsController::End(QAdsPlacementWrapper* wrapper, std::shared_ptr<PendingShow> show, bool dismissed) {
    if (!show || show->ended) return;
    show->ended = true;
    if (wrapper) {
        wrapper->Dismissed.Unsubscribe(show->dismissed);
        wrapper->ShowFailed.Unsubscribe(show->failed);
        if (show->impression) wrapper->ImpressionDataAvailable.Unsubscribe(show->impression);
    }
    if (!dismissed && show->inShow) {
        // Failed inside the request: the request answers false and nobody is called back.
        show->failedNow = true;
        return;
    }
    // Moved out before the call, so the record no longer holds the caller's captures while the
    // callback runs.
    ShowEnd told = std::move(show->onEnd);
    show->onEnd = {};
    if (told) told(dismissed);
}
