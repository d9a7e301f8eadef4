#pragma once
// Real adverts in a headless test world: the ad client over the scriptable native SDK, the ad
// controller with the test's ad units ("B", "I", "R": native ids "1B", "2I", "4R") and the ad facade.
// Every load fills a frame later; a show is shown and dismissed a frame later unless the test closes
// its videos itself (`CloseOnCommand`, then `Close`).
#include "ads/AdWrapper.h"
#include "ads/QAdsController.h"

#include "adclient/Banners.h"
#include "adclient/Configurator.h"
#include "adclient/Interstitials.h"
#include "adclient/QAdsAdManagement.h"
#include "adclient/QAdsAdManagementAux.h"
#include "adclient/QAdsInstanceFactories.h"
#include "adclient/QAdsSDK.h"
#include "adclient/RewardedVideos.h"
#include "adclient/core/MainThreadDispatcher.h"
#include "adclient/core/MainThreadDispatcherRuntime.h"
#include "adclient/core/SingletonEngineObjectHelpers.h"

#include "platform/nativeads/ScriptedNativeAds.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"

#include <functional>
#include <memory>

struct TestAdverts {
    static constexpr const char* BannerId = "1B";
    static constexpr const char* InterstitialId = "2I";
    static constexpr const char* RewardedId = "4R";

    platform::ScriptedNativeAds* sdk = nullptr;
    QAdsController* controller = nullptr;
    AdWrapper* facade = nullptr;

    // Call inside the test's scene, before its first frame; `facadeToo` adds the facade on its own object.
    explicit TestAdverts(engine::Player& player, bool facadeToo = true) {
        Reset();
        SingletonEngineObjectHelpers::ResetAll();
        MainThreadDispatcherRuntime::InitializeOnLoad();
        MainThreadDispatcher::Initialize();
        auto scripted = std::make_unique<platform::ScriptedNativeAds>(&player);
        sdk = scripted.get();
        platform::NativeAdsService::Install(std::move(scripted));
        // A banner stays up until it is hidden.
        platform::ScriptedNativeAds::Show banner;
        banner.dismissOnCommand = true;
        sdk->SetShow(BannerId, banner);
        engine::Application::InternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        controller = engine::GameObject::Create("QAdsController")->AddComponent<QAdsController>();
        controller->settings.appKey = "test-key";
        controller->settings.googleBannerAdUnitId = "B";
        controller->settings.googleInterstitialAdUnitId = "I";
        controller->settings.googleRewardedAdUnitId = "R";
        if (facadeToo) facade = engine::GameObject::Create("AdWrapper")->AddComponent<AdWrapper>();
    }
    ~TestAdverts() {
        Reset();
        platform::NativeAdsService::Install(nullptr);
        engine::Application::InternetReachability(std::nullopt);
    }

    // Rewarded videos stay up until `Close`.
    void CloseOnCommand() {
        platform::ScriptedNativeAds::Show show;
        show.dismissOnCommand = true;
        sdk->SetShow(RewardedId, show);
        sdk->SetShow(InterstitialId, show);
    }
    void Close(const char* id = RewardedId) { sdk->Dismiss(id); }
    // Every show of the ad fails: the native call answers false (`atOnce`) or the SDK reports it.
    void FailShows(const char* id, bool atOnce) {
        platform::ScriptedNativeAds::Show show;
        show.answer = !atOnce;
        show.outcome = platform::ScriptedNativeAds::ShowOutcome::Failed;
        sdk->SetShow(id, show);
    }
    // Steps frames until the facade can show a rewarded video; false after `limit` frames.
    bool RunUntilReady(const std::function<void()>& frame, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (facade && facade->CanShowRewardedVideo() && facade->CanShowInterstitial()) return true;
            frame();
        }
        return false;
    }

    static void Reset() {
        Configurator::Reset();
        QAdsInstanceFactories::RuntimePlatform("desktop");
        QAdsInstanceFactories::Reset();
        QAdsSDK::Reset();
        QAdsAdManagement::Reset();
        QAdsAdManagementAux::Clear();
        Ql::Ads::Banners::RemoveAllListeners();
        Ql::Ads::Interstitials::RemoveAllListeners();
        RewardedVideos::RemoveAllListeners();
    }
};
