/*
 * Turns game calls and SDK events into state changes, funnel steps and listener calls. Preload and
 * Show set the state, then call an Impl method; if that refuses, they raise the same event a real
 * failure would. Event methods update the state and publish a step where the event has one, then
 * hand the listener calls to the main thread, choosing the registry by format. ShowAsync joins the
 * two halves by leaving a deferred show that OnPlacementLoaded takes up. The mutex guards that
 * deferred show and the request id.
 */
#include "adclient/Placement.h"

#include "adclient/Banners.h"
#include "adclient/EventReport.h"
#include "adclient/Interstitials.h"
#include "adclient/RewardedVideos.h"
#include "adclient/core/MainThreadDispatcher.h"

#include <utility>

// The initial predicate refuses, so no show can come from it before ShowAsync stores a real one.
Placement::Placement(::AdFormat format, std::string adUnitId)
    : format_(format), adUnitId_(std::move(adUnitId)), _playOnSuccessPredicate([] { return false; }) {}

// ---- Operations (main thread) ----

void Placement::Preload() {
    // Set before the native call, because the load's result may arrive on another thread and must
    // not be overwritten by Loading.
    State(PlacementState::Loading);
    EventReport::StartLoad(this);
    if (!PreloadImpl())
        OnPlacementLoaded(UnknownNetwork, false,
                          "Unable to call the load function from the native wrapper placement.");
}

// Does not check readiness itself; a refusal by ShowImpl comes back as a failed shown event, which
// resets the state to None.
void Placement::Show(std::optional<ShowParams> parameters) {
    State(PlacementState::RequestingShow);
    // Remembered because the defaults built below would hide that no parameters were given, and
    // the failure event must then carry an empty entry point.
    const bool given = parameters.has_value();
    const ShowParams used = given ? *parameters : ShowParams::Builder().Build();
    if (!ShowImpl(used))
        OnPlacementShown(given ? used.EntryPoint() : "", UnknownNetwork, false,
                         "Unable to call the show function from the native wrapper placement.");
}

// Shows at once when ready, without asking the predicate; otherwise the show waits for the next
// load result. A second call before that result replaces the first one's parameters and predicate.
void Placement::ShowAsync(std::optional<ShowParams> parameters, Predicate predicate) {
    if (IsReady()) {
        Show(std::move(parameters));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        _showAsyncParams = std::move(parameters);
        // A null predicate means "show as soon as loaded", so it becomes one that returns true.
        _playOnSuccessPredicate = predicate ? std::move(predicate) : Predicate([] { return true; });
        // A separate flag is needed because empty parameters are a valid request.
        showDeferred_ = true;
    }
    // Runs after the request is stored and the lock released: a refused load calls
    // OnPlacementLoaded on this same thread, which locks the mutex again and must find the request
    // there.
    Preload();
}

void Placement::Dispose() {
    DisposeImpl();
}

// Returns a copy made under the lock, so the caller never reads the string while another thread
// replaces it.
std::string Placement::RequestId() const {
    std::lock_guard lock(mutex_);
    return requestId_;
}

void Placement::RequestId(std::string id) {
    std::lock_guard lock(mutex_);
    requestId_ = std::move(id);
}

// Checks and fills under one lock, so two threads asking at once get the same id. The make
// function runs with the mutex held and must not call back into a method that locks it.
std::string Placement::EnsureRequestId(const std::function<std::string()>& make) {
    std::lock_guard lock(mutex_);
    if (requestId_.empty()) requestId_ = make();
    return requestId_;
}

// ---- Events (any thread) ----

// Each listener of the registry, as it stands now, is told on the main thread; the action holds the
// listener and this placement.
template <class Registry, class Call> void Placement::Tell(Registry& registry, Call call) {
    auto listeners = registry.Snapshot();
    if (listeners->empty()) return;
    // Throws std::bad_weak_ptr unless a shared_ptr owns the placement, so events must not be
    // raised on one that is not shared.
    std::shared_ptr<Placement> self = shared_from_this();
    // Everything is captured by value, since the event's arguments may be gone by the time the
    // action runs.
    for (const auto& listener : *listeners)
        MainThreadDispatcher::Invoke([listener, self, call] { call(*listener, self); }, true);
}

void Placement::OnPlacementLoaded(const std::string& providerName, bool success, const std::string& message) {
    if (success) {
        // A banner that is up (or hidden) stays so when it reloads: a refresh must not make it unhidable.
        PlacementState now = State();
        // A failed exchange puts the current state into now, and the check runs again. If now was
        // Loading and another thread sets Hidden first, the exchange fails, now becomes Hidden and
        // the loop leaves the banner alone. Other formats go to Ready from any state.
        do {
            if (format_ == ::AdFormat::Banners &&
                (now == PlacementState::Showing || now == PlacementState::Hidden))
                break;
        } while (!state_.compare_exchange_weak(now, PlacementState::Ready));
        EventReport::LoadSuccess(this, providerName);
    } else {
        State(PlacementState::None);
        EventReport::LoadFailure(this, message);
    }
    // A format without a registry tells nobody, but the deferred show below is still handled.
    switch (format_) {
    case ::AdFormat::Banners:
        Tell(Ql::Ads::Banners::Listeners(),
             [=](IBannersListener& l, const auto& p) { l.OnBannerLoaded(p, providerName, success); });
        break;
    case ::AdFormat::Interstitials:
        Tell(Ql::Ads::Interstitials::Listeners(), [=](IInterstitialsListener& l, const auto& p) {
            l.OnInterstitialLoaded(p, providerName, success);
        });
        break;
    case ::AdFormat::RewardedVideos:
        Tell(RewardedVideos::Listeners(), [=](IRewardedVideosListener& l, const auto& p) {
            l.OnRewardedVideoLoaded(p, providerName, success);
        });
        break;
    default:
        break;
    }
    // The deferred show: dropped after every load; after a successful one, decided on the main thread
    // (its predicate is game code, and the show a native call).
    std::optional<ShowParams> parameters;
    Predicate predicate;
    bool deferred = false;
    {
        // All three are taken under one lock, so a ShowAsync on another thread is either picked up
        // whole or left whole for the next load.
        std::lock_guard lock(mutex_);
        deferred = std::exchange(showDeferred_, false);
        parameters = std::exchange(_showAsyncParams, std::nullopt);
        predicate = std::exchange(_playOnSuccessPredicate, Predicate([] { return false; }));
    }
    // A failed load has already cleared the request, so a later load cannot bring up an ad for an
    // old ShowAsync.
    if (!deferred || !success) return;
    std::shared_ptr<Placement> self = shared_from_this();
    MainThreadDispatcher::Invoke(
        [self, parameters, predicate] {
            // Asked when the action runs, not when the load ended, so it sees the game's current
            // situation. If it refuses, the show is dropped and not retried.
            if (predicate()) self->Show(parameters);
        },
        true);
}

void Placement::OnPlacementShown(const std::string& entryPointId, const std::string& providerName,
                                 bool success, const std::string& message) {
    // A successful show publishes no funnel step here; the Show step is sent when the impression
    // is registered.
    State(success ? PlacementState::Showing : PlacementState::None);
    if (!success) EventReport::ShowFailure(this, providerName, message);
    switch (format_) {
    case ::AdFormat::Banners:
        Tell(Ql::Ads::Banners::Listeners(), [=](IBannersListener& l, const auto& p) {
            l.OnBannerShown(p, providerName, success, entryPointId);
        });
        break;
    case ::AdFormat::Interstitials:
        Tell(Ql::Ads::Interstitials::Listeners(), [=](IInterstitialsListener& l, const auto& p) {
            l.OnInterstitialShown(p, providerName, success, entryPointId);
        });
        break;
    case ::AdFormat::RewardedVideos:
        Tell(RewardedVideos::Listeners(), [=](IRewardedVideosListener& l, const auto& p) {
            l.OnRewardedVideoShown(p, providerName, success, entryPointId);
        });
        break;
    default:
        break;
    }
}

void Placement::OnPlacementDismissed(const std::string& entryPointId, const std::string& providerName) {
    // Changed before the listener calls are handed over, so a listener that starts a new load does
    // not have its Loading state overwritten by this event.
    State(PlacementState::None);
    EventReport::Dismiss(this, providerName);
    switch (format_) {
    case ::AdFormat::Banners:
        Tell(Ql::Ads::Banners::Listeners(),
             [=](IBannersListener& l, const auto& p) { l.OnBannerDismissed(p, providerName, entryPointId); });
        break;
    case ::AdFormat::Interstitials:
        Tell(Ql::Ads::Interstitials::Listeners(), [=](IInterstitialsListener& l, const auto& p) {
            l.OnInterstitialDismissed(p, providerName, entryPointId);
        });
        break;
    case ::AdFormat::RewardedVideos:
        Tell(RewardedVideos::Listeners(), [=](IRewardedVideosListener& l, const auto& p) {
            l.OnRewardedVideoDismissed(p, providerName, entryPointId);
        });
        break;
    default:
        break;
    }
}

void Placement::OnPlacementClicked(const std::string& entryPointId, const std::string& providerName) {
    // A click leaves the state alone, as the ad may still be on screen.
    EventReport::Click(this, providerName);
    switch (format_) {
    case ::AdFormat::Banners:
        Tell(Ql::Ads::Banners::Listeners(),
             [=](IBannersListener& l, const auto& p) { l.OnBannerClicked(p, providerName, entryPointId); });
        break;
    case ::AdFormat::Interstitials:
        Tell(Ql::Ads::Interstitials::Listeners(), [=](IInterstitialsListener& l, const auto& p) {
            l.OnInterstitialClicked(p, providerName, entryPointId);
        });
        break;
    case ::AdFormat::RewardedVideos:
        Tell(RewardedVideos::Listeners(), [=](IRewardedVideosListener& l, const auto& p) {
            l.OnRewardedVideoClicked(p, providerName, entryPointId);
        });
        break;
    default:
        break;
    }
}

void Placement::OnPlacementRewarded(const std::string& entryPointId, const std::string& providerName,
                                    const std::string& currency, int amount) {
    // The step is published for any format, but only rewarded videos have a listener callback for
    // it.
    EventReport::Reward(this, providerName);
    if (format_ != ::AdFormat::RewardedVideos) return;
    Tell(RewardedVideos::Listeners(), [=](IRewardedVideosListener& l, const auto& p) {
        l.OnRewardedVideoRewarded(p, providerName, currency, amount, entryPointId);
    });
}

void Placement::OnPlacementImpressionRegistered(const std::string& entryPointId,
                                                const std::string& providerName, const ImpressionData& data) {
    // Missing revenue is reported as a price of 0.0, while listeners get the data unchanged and
    // can still see that it was absent.
    EventReport::Show(this, entryPointId, providerName, data.RevenueAmount().value_or(0.0));
    switch (format_) {
    case ::AdFormat::Banners:
        Tell(Ql::Ads::Banners::Listeners(), [=](IBannersListener& l, const auto& p) {
            l.OnBannerImpressionRegistered(p, providerName, data, entryPointId);
        });
        break;
    case ::AdFormat::Interstitials:
        Tell(Ql::Ads::Interstitials::Listeners(), [=](IInterstitialsListener& l, const auto& p) {
            l.OnInterstitialImpressionRegistered(p, providerName, data, entryPointId);
        });
        break;
    case ::AdFormat::RewardedVideos:
        Tell(RewardedVideos::Listeners(), [=](IRewardedVideosListener& l, const auto& p) {
            l.OnRewardedVideoImpressionRegistered(p, providerName, data, entryPointId);
        });
        break;
    default:
        break;
    }
}

void Placement::OnPlacementExpanded(const std::string& entryPointId, const std::string& providerName) {
    // Other formats have no such callbacks, so the event ends here for them.
    if (format_ != ::AdFormat::Banners) return;
    Tell(Ql::Ads::Banners::Listeners(),
         [=](IBannersListener& l, const auto& p) { l.OnBannerExpanded(p, providerName, entryPointId); });
}

void Placement::OnPlacementCollapsed(const std::string& entryPointId, const std::string& providerName) {
    if (format_ != ::AdFormat::Banners) return;
    Tell(Ql::Ads::Banners::Listeners(),
         [=](IBannersListener& l, const auto& p) { l.OnBannerCollapsed(p, providerName, entryPointId); });
}
