/*
 * Each full-screen request becomes a Showing record shared by the facade and the end handler given
 * to QAdsController. Show raises the kind's flag and asks the controller; End, reached from that
 * handler or from OnDestroy, lowers the flag, raises the event and tells the caller. The record's
 * ended mark lets just the first end count. Separately, StartCR waits for the controller, launches
 * the banner loop and opens the facade for full-screen shows.
 */
#include "ads/AdWrapper.h"

#include "ads/QAdsController.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"

#include <utility>

bool AdWrapper::HasNetwork() {
    return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

// ---- Start and the banner loop ----

void AdWrapper::Start() {
    Singleton::Start();
    StartCoroutine(StartCR());
}

engine::Routine AdWrapper::StartCR() {
    while (!QAdsController::Instance())
        co_await engine::NextFrame();
    // The controller is looked up again on each frame, so no pointer to it is kept across a wait.
    while (!QAdsController::Instance() || !QAdsController::Instance()->IsInitialized())
        co_await engine::NextFrame();
    StartCoroutine(BannerLoopCR());
    isInitialised = true;
    co_await engine::NextFrame();
}

engine::Routine AdWrapper::BannerLoopCR() {
    auto canShow = [] {
        QAdsController* c = QAdsController::Instance();
        return c && c->CanShowBanner();
    };
    while (!canShow())
        co_await engine::NextFrame();
    while (true) {
        // This wait comes before the tests so that the continue below still yields a frame;
        // without it a suppressed loop would spin forever inside one frame.
        co_await engine::NextFrame();
        if (supressBanners() || !canShow()) continue;
        QAdsController::Instance()->ShowBanner();
        isShowingBanner = true;
        engine::Debug::Log("[AdWrapper] Banner shown");
        // Once the banner is up, only suppression takes it down; canShow is not asked again until
        // it has been hidden.
        while (!supressBanners())
            co_await engine::NextFrame();
        if (QAdsController* c = QAdsController::Instance()) c->HideBanner();
        isShowingBanner = false;
    }
}

// ---- Full-screen shows ----

bool AdWrapper::CanShowInterstitial(int /*code*/) const {
    // A rewarded video on screen does not refuse an interstitial here; Interstitials::CanShowNow
    // tests for that itself.
    QAdsController* c = QAdsController::Instance();
    return HasNetwork() && isInitialised && !isShowingInterstitial && c && c->CanShowInterstitial();
}

bool AdWrapper::CanShowRewardedVideo(int /*code*/) const {
    QAdsController* c = QAdsController::Instance();
    return HasNetwork() && isInitialised && !isShowingRewardedVideo && c && c->CanShowRewarded();
}

bool AdWrapper::ShowInterstitial(int code, std::function<void(bool)> callback) {
    if (!CanShowInterstitial(code)) return false;
    return Show(false, std::move(callback));
}

bool AdWrapper::ShowRewardedVideo(int code, std::function<void(bool)> callback) {
    if (!CanShowRewardedVideo(code)) return false;
    return Show(true, std::move(callback));
}

bool AdWrapper::Show(bool rewardedVideo, std::function<void(bool)> callback) {
    auto show = std::make_shared<Showing>();
    show->callback = std::move(callback);
    (rewardedVideo ? rewardedShow : interstitialShow) = show;
    // The flag is up before the request: a show that fails inside it finds it set and clears it.
    (rewardedVideo ? isShowingRewardedVideo : isShowingInterstitial) = true;
    engine::Ref<AdWrapper> self(this);
    // The handler shares ownership of the record, so it can still tell the caller when the facade
    // is gone. In that case it skips the flags and events and only delivers the result, once.
    auto onEnd = [self, rewardedVideo, show](bool dismissed) {
        if (AdWrapper* facade = self.Get())
            facade->End(rewardedVideo, show, dismissed);
        else if (!show->ended && show->callback) {
            show->ended = true;
            std::exchange(show->callback, {})(dismissed);
        }
    };
    // Not tested for null: both callers have just passed a CanShow test that requires the
    // controller, with no wait in between.
    QAdsController* c = QAdsController::Instance();
    const bool started = rewardedVideo ? c->ShowRewarded(onEnd) : c->ShowInterstitial(onEnd);
    engine::Debug::Log(std::string("[AdWrapper] ") + (rewardedVideo ? "Rewarded video" : "Interstitial") +
                       (started ? " shown" : " could not be shown"));
    if (!started) {
        // Marking the record ended makes a later call of onEnd for this refused request do
        // nothing.
        show->ended = true;
        (rewardedVideo ? isShowingRewardedVideo : isShowingInterstitial) = false;
    }
    return started;
}

void AdWrapper::End(bool rewardedVideo, std::shared_ptr<Showing> show, bool dismissed) {
    // The record is null when OnDestroy finds no show of that kind, and already ended when a
    // second end arrives.
    if (!show || show->ended) return;
    show->ended = true;
    // Only the current show of its kind may lower the flag; a late end of an older record leaves a
    // newer show's state alone.
    if ((rewardedVideo ? rewardedShow : interstitialShow) == show) {
        (rewardedVideo ? isShowingRewardedVideo : isShowingInterstitial) = false;
        (rewardedVideo ? rewardedShow : interstitialShow).reset();
    }
    engine::Debug::Log(std::string("[AdWrapper] ") + (rewardedVideo ? "Rewarded video" : "Interstitial") +
                       (dismissed ? " dismissed" : " ended without a dismissal"));
    // The callback is moved out and called last, with the flag already down, so it may ask for
    // another show from inside.
    std::function<void(bool)> told = std::exchange(show->callback, {});
    if (dismissed) {
        if (rewardedVideo)
            OnDidShowRewardedVideoEvent.Raise(true);
        else
            OnDidShowInterstitialEvent.Raise();
    }
    if (told) told(dismissed);
}

// A show never outlives the facade without its caller hearing its end: input and music come back.
void AdWrapper::OnDestroy() {
    // End takes the pointer by value, so its copy keeps the record alive while End resets the
    // member.
    End(true, rewardedShow, false);
    End(false, interstitialShow, false);
    Singleton::OnDestroy();
}
