/*
 * Resets the ad client's static state around a test, puts a scripted SDK in place of the native
 * one and records what comes out at two ends. Listeners write each call as one comparable line,
 * and a subscriber on the global bus unpacks the funnel events. Both records are filled under a
 * mutex and read as copies, because events can arrive on an SDK worker while the main thread
 * checks them. Ad ids are a format digit and the unit name: 1 for banners, 2 for interstitials, 4
 * for rewarded videos. Funnel logging is off after set-up, so tests that read the funnel switch it
 * on.
 */
#pragma once
// The core library's headless player with the scriptable native ads SDK installed and the ad client
// back at its first state; recording listeners for the three formats and the funnel bus.
#include "game/adclient/CoreLibraryFixture.h"

#include "adclient/Banners.h"
#include "adclient/Configurator.h"
#include "adclient/EventReport.h"
#include "adclient/Interstitials.h"
#include "adclient/QAdsAdManagement.h"
#include "adclient/QAdsAdManagementAux.h"
#include "adclient/QAdsBannerPlacement.h"
#include "adclient/QAdsInstanceFactories.h"
#include "adclient/QAdsSDK.h"
#include "adclient/RewardedVideos.h"
#include "adclient/core/EventDispatcher.h"

#include "platform/nativeads/ScriptedNativeAds.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

// One line per listener call: "Shown(false,Unknown,ep)", with the thread it came on.
struct ListenerCall {
    std::string text;
    std::thread::id thread;
    std::int64_t frame;
};

// One class serves the three formats, so the same line, such as Loaded(true,TestNetwork), can come
// from a banner, an interstitial or a video. The name is a prefix that tells two listeners apart:
// with the name "a." the line reads a.Loaded(true,TestNetwork).
class RecordingListener : public IBannersListener,
                          public IInterstitialsListener,
                          public IRewardedVideosListener {
public:
    using P = std::shared_ptr<Placement>;
    explicit RecordingListener(std::string name = "") : name(std::move(name)) {}

    std::vector<ListenerCall> Calls() const {
        std::lock_guard lock(mutex);
        return calls;
    }
    std::vector<std::string> Texts() const {
        // Goes through Calls, which releases the lock before the copy is walked. The mutex isn't
        // recursive, so it must not be held here when Calls takes it.
        std::vector<std::string> texts;
        for (const auto& c : Calls())
            texts.push_back(c.text);
        return texts;
    }

    void OnBannerLoaded(const P&, const std::string& n, bool s) override { Add("Loaded", n, s); }
    void OnBannerShown(const P&, const std::string& n, bool s, const std::string& e) override {
        Add("Shown", n, s, e);
    }
    void OnBannerDismissed(const P&, const std::string& n, const std::string& e) override {
        Add("Dismissed", n, e);
    }
    void OnBannerClicked(const P&, const std::string& n, const std::string& e) override {
        Add("Clicked", n, e);
    }
    void OnBannerImpressionRegistered(const P&, const std::string& n, const ImpressionData&,
                                      const std::string& e) override {
        Add("Impression", n, e);
    }
    void OnBannerExpanded(const P&, const std::string& n, const std::string& e) override {
        Add("Expanded", n, e);
    }
    void OnBannerCollapsed(const P&, const std::string& n, const std::string& e) override {
        Add("Collapsed", n, e);
    }

    void OnInterstitialLoaded(const P&, const std::string& n, bool s) override { Add("Loaded", n, s); }
    void OnInterstitialShown(const P&, const std::string& n, bool s, const std::string& e) override {
        Add("Shown", n, s, e);
    }
    void OnInterstitialDismissed(const P&, const std::string& n, const std::string& e) override {
        Add("Dismissed", n, e);
    }
    void OnInterstitialClicked(const P&, const std::string& n, const std::string& e) override {
        Add("Clicked", n, e);
    }
    void OnInterstitialImpressionRegistered(const P&, const std::string& n, const ImpressionData&,
                                            const std::string& e) override {
        Add("Impression", n, e);
    }

    void OnRewardedVideoLoaded(const P&, const std::string& n, bool s) override { Add("Loaded", n, s); }
    void OnRewardedVideoShown(const P&, const std::string& n, bool s, const std::string& e) override {
        Add("Shown", n, s, e);
    }
    void OnRewardedVideoDismissed(const P&, const std::string& n, const std::string& e) override {
        Add("Dismissed", n, e);
    }
    void OnRewardedVideoClicked(const P&, const std::string& n, const std::string& e) override {
        Add("Clicked", n, e);
    }
    void OnRewardedVideoRewarded(const P&, const std::string& n, const std::string& c, int a,
                                 const std::string& e) override {
        // Product, amount and entry point are joined into one argument, giving for example
        // Rewarded(TestNetwork,coins,2,double).
        Add("Rewarded", n, c + "," + std::to_string(a) + "," + e);
    }
    void OnRewardedVideoImpressionRegistered(const P&, const std::string& n, const ImpressionData& d,
                                             const std::string& e) override {
        Add("Impression", n, d.RevenueCurrency() + "," + e);
    }

    const std::string name;

private:
    // The default entry point is a marker for a notice that carries none. A load gives
    // Loaded(true,N), while a show with an empty entry point keeps its comma and gives
    // Shown(true,N,).
    void Add(const char* what, const std::string& n, bool s, const std::string& e = "\x01") {
        Add(what, std::string(s ? "true" : "false") + "," + n + (e == "\x01" ? "" : "," + e));
    }
    // The third argument must be a std::string: a string literal would rather convert to bool and
    // pick the overload above.
    void Add(const char* what, const std::string& n, const std::string& rest) { Add(what, n + "," + rest); }
    void Add(const char* what, const std::string& args) {
        std::lock_guard lock(mutex);
        calls.push_back(
            {name + what + "(" + args + ")", std::this_thread::get_id(), engine::Time::FrameCount()});
    }

    mutable std::mutex mutex;
    std::vector<ListenerCall> calls;
};

// The funnel's events as published on the global bus, with the publishing thread.
struct FunnelEvent {
    std::string eventName;
    EventReport::Payload payload;
    std::thread::id thread;

    // Matches the exact stored type: a std::string comes back as it is, a double with six decimals
    // (0.01 gives 0.010000), and a value of another type, an int for instance, gives the "other"
    // marker. A missing key has its own marker, so a test can assert that a field was left out.
    std::string Text(const std::string& key) const {
        const std::any* value = EventReport::Find(payload, key);
        if (!value) return "<absent>";
        if (auto* s = std::any_cast<std::string>(value)) return *s;
        if (auto* d = std::any_cast<double>(value)) return std::to_string(*d);
        return "<other>";
    }
};

class AdClientFixture : public CoreLibraryFixture {
protected:
    void SetUp() override {
        // The base set-up runs first because the scripted SDK below is built on its player.
        CoreLibraryFixture::SetUp();
        Configurator::Reset();
        Configurator::SetLoggingEnabled(true);
        EventReport::EventLogging(false);
        EventReport::Reset();
        // The platform name is set before the factories and facades are reset, so that they are
        // resolved again for it.
        QAdsInstanceFactories::RuntimePlatform("desktop");
        QAdsInstanceFactories::Reset();
        QAdsSDK::Reset();
        QAdsAdManagement::Reset();
        QAdsAdManagementAux::Clear();
        Ql::Ads::Banners::RemoveAllListeners();
        Ql::Ads::Interstitials::RemoveAllListeners();
        RewardedVideos::RemoveAllListeners();
        auto scripted = std::make_unique<platform::ScriptedNativeAds>(player.get());
        // The raw pointer is taken before the move hands ownership to the service; it is valid
        // until TearDown installs null.
        sdk = scripted.get();
        platform::NativeAdsService::Install(std::move(scripted));
        funnelToken = EventDispatcher<>::GlobalInstance().AddSubscriber(
            EventReport::EventName, [this](const std::string&, const std::vector<std::any>& args) {
                // The bus argument is itself a payload that holds the event name and a nested
                // payload; both keys must be present with exactly these types.
                const auto& event = std::any_cast<const EventReport::Payload&>(args.at(0));
                FunnelEvent e;
                e.eventName = std::any_cast<std::string>(*EventReport::Find(event, "event_name"));
                e.payload = std::any_cast<EventReport::Payload>(*EventReport::Find(event, "payload"));
                e.thread = std::this_thread::get_id();
                std::lock_guard lock(funnelMutex);
                funnel.push_back(std::move(e));
            });
    }
    void TearDown() override {
        // The subscriber captures this fixture, so it is removed before the rest is torn down.
        EventDispatcher<>::GlobalInstance().RemoveSubscriber(funnelToken);
        EventReport::EventLogging(false);
        QAdsAdManagementAux::Clear();
        Ql::Ads::Banners::RemoveAllListeners();
        Ql::Ads::Interstitials::RemoveAllListeners();
        RewardedVideos::RemoveAllListeners();
        // The stand-in's worker stops before the player's world goes.
        platform::NativeAdsService::Install(nullptr);
        Configurator::Reset();
        CoreLibraryFixture::TearDown();
    }

    std::vector<FunnelEvent> Funnel() {
        std::lock_guard lock(funnelMutex);
        return funnel;
    }
    std::vector<std::string> Steps() {
        // An event without a step is listed with the absent marker, not skipped, so the list keeps
        // one entry per event.
        std::vector<std::string> steps;
        for (const auto& e : Funnel())
            steps.push_back(e.Text("step"));
        return steps;
    }
    // These ads answer their loads and shows with no event: the test sends each one.
    void Silence(std::initializer_list<const char*> ids) {
        platform::ScriptedNativeAds::Load never;
        never.outcome = platform::ScriptedNativeAds::LoadOutcome::Never;
        platform::ScriptedNativeAds::Show quiet;
        quiet.outcome = platform::ScriptedNativeAds::ShowOutcome::Never;
        for (const char* id : ids) {
            sdk->SetLoad(id, never);
            sdk->SetShow(id, quiet);
        }
    }
    // Sends an event on the calling thread, now.
    void SendNow(platform::NativeAdsAdEvent::Kind kind, const std::string& id,
                 platform::NativeAdsAdEvent e = {}) {
        // The event is a copy: kind and id are overwritten whatever the caller set, and a network
        // is filled in only when empty. With no delay and the Caller thread, the placement has
        // handled the event by the time this returns.
        e.kind = kind;
        e.id = id;
        if (e.network.empty()) e.network = "TestNetwork";
        sdk->Send(e, 0, platform::NativeAdsThread::Caller);
    }

    platform::ScriptedNativeAds* sdk = nullptr;
    EventSubscriber funnelToken;
    std::mutex funnelMutex;
    std::vector<FunnelEvent> funnel;
};
