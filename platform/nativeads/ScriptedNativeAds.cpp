/*
 * Plays the ads SDK from scripts: each call is logged, its script is looked up by id, and the
 * answers it owes are posted to a queue with a due frame. A frame hook drains that queue, and the
 * queued callbacks update the readiness and start flags before they tell the receiver. One
 * non-recursive mutex guards scripts, flags and log, so it is released before anything is posted
 * or a receiver is called: an answer on the caller's thread runs inside the post itself and takes
 * the lock again.
 */
#include "platform/nativeads/ScriptedNativeAds.h"

#include "engine/core/Format.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"

namespace platform {

namespace {
std::string Bool(bool value) {
    return value ? "true" : "false";
}
} // namespace

ScriptedNativeAds::ScriptedNativeAds(engine::Player* player)
    : player_(player ? player : engine::Player::Current()) {
    // Without a player there is no hook, so only answers on the caller's thread arrive.
    if (player_)
        hook_ = player_->AddFrameHook(engine::FramePhase::EarlyUpdate, [this] {
            // The queue's clock is the frame count here, so due times must be given in frames too.
            queue_.DeliverDue(static_cast<double>(engine::Time::FrameCount()));
        });
}

ScriptedNativeAds::~ScriptedNativeAds() {
    // Stopped first: queued callbacks use this object's mutex, flags and receiver, which must
    // outlive them.
    queue_.Stop();
    // The player is touched only while it is still the current one; the hook captures `this`, so
    // it must not stay behind on it.
    if (player_ && engine::Player::Current() == player_) player_->RemoveFrameHook(hook_);
}

// ---- Script ----

void ScriptedNativeAds::SetStart(Start start) {
    std::lock_guard lock(mutex_);
    start_ = std::move(start);
    // No callback follows for this outcome, so the flag is raised here instead of on delivery.
    if (start_.outcome == StartOutcome::AlreadyStarted) started_ = true;
}

void ScriptedNativeAds::SetLoad(const std::string& id, Load load) {
    std::lock_guard lock(mutex_);
    loads_[id] = std::move(load);
}

void ScriptedNativeAds::SetShow(const std::string& id, Show show) {
    std::lock_guard lock(mutex_);
    shows_[id] = std::move(show);
}

void ScriptedNativeAds::SetAnswer(const std::string& call, const std::string& id, bool answer) {
    std::lock_guard lock(mutex_);
    answers_[{call, id}] = answer;
}

// Builds the dismissal from the show script's network and the entry point stored by the last
// accepted show. An id with no script gets the default network, and one never shown an empty entry
// point.
void ScriptedNativeAds::Dismiss(const std::string& id, int delayFrames, NativeAdsThread thread) {
    NativeAdsAdEvent event;
    event.kind = NativeAdsAdEvent::Kind::Dismissed;
    event.id = id;
    {
        std::lock_guard lock(mutex_);
        auto show = shows_.find(id);
        event.network = show == shows_.end() ? Show{}.network : show->second.network;
        event.entryPoint = shownEntryPoint_[id];
    }
    Queue(delayFrames, thread, std::move(event));
}

void ScriptedNativeAds::Send(NativeAdsAdEvent event, int delayFrames, NativeAdsThread thread) {
    Queue(delayFrames, thread, std::move(event));
}

std::vector<ScriptedNativeAds::Call> ScriptedNativeAds::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<ScriptedNativeAds::Call> ScriptedNativeAds::CallsNamed(const std::string& name) const {
    std::vector<Call> named;
    std::lock_guard lock(mutex_);
    for (const auto& call : calls_)
        if (call.name == name) named.push_back(call);
    return named;
}

std::shared_ptr<NativeAdsAdEventCallback> ScriptedNativeAds::EventCallback() const {
    std::lock_guard lock(mutex_);
    return eventCallback_;
}

// ---- SDK ----

void ScriptedNativeAds::setUserId(const std::string& userId) {
    Record("setUserId", {userId});
}

void ScriptedNativeAds::setLoggingDebug(bool enabled) {
    Record("setLoggingDebug", {Bool(enabled)});
}

bool ScriptedNativeAds::isInitialized() {
    // Record takes the mutex itself, so it has to run before the lock below; the same order holds
    // in the other calls that log and then read state.
    Record("isInitialized", {});
    std::lock_guard lock(mutex_);
    return started_;
}

void ScriptedNativeAds::setSegment(const std::optional<std::string>& name,
                                   const std::optional<NativeAdsMap>& segments) {
    Record("setSegment", {Text(name), Text(segments)});
}

void ScriptedNativeAds::setTestMode(const std::vector<std::string>& deviceIds) {
    Record("setTestMode", {Text(deviceIds)});
}

void ScriptedNativeAds::showMediationDebugger() {
    Record("showMediationDebugger", {});
}

void ScriptedNativeAds::setGDPRDataProtection(bool consent) {
    Record("setGDPRDataProtection", {Bool(consent)});
}

void ScriptedNativeAds::setDoNotSellDataProtection(bool consent) {
    Record("setDoNotSellDataProtection", {Bool(consent)});
}

bool ScriptedNativeAds::startMediation(std::shared_ptr<NativeAdsInitialisationCallback> callback,
                                       int mediation, int childrenProtection,
                                       const std::optional<std::string>& appKey, int contentRating,
                                       const std::vector<std::string>& interstitialPreloadIds,
                                       const std::vector<std::string>& rewardedVideoPreloadIds,
                                       const std::optional<std::string>& segmentName,
                                       const std::optional<NativeAdsMap>& segments) {
    Record("startMediation", {std::to_string(mediation), std::to_string(childrenProtection), Text(appKey),
                              std::to_string(contentRating), Text(interstitialPreloadIds),
                              Text(rewardedVideoPreloadIds), Text(segmentName), Text(segments)});
    Start start;
    {
        std::lock_guard lock(mutex_);
        start = start_;
        startCallback_ = callback;
    }
    // The call is already logged at this point, so a refused start still appears in the record.
    if (!start.answer) return false;
    if (start.outcome == StartOutcome::Never || start.outcome == StartOutcome::AlreadyStarted || !callback)
        return true;
    const double due = static_cast<double>(engine::Time::FrameCount() + start.delayFrames);
    // Captures copies of the script and the receiver pointer: a later SetStart doesn't change an
    // answer already owed, and the receiver stays alive until it is told.
    queue_.At(due, start.thread, [this, callback, start] {
        if (start.outcome == StartOutcome::Completes) {
            {
                std::lock_guard lock(mutex_);
                // Raised before the receiver is told, so isInitialized answers true from inside
                // the callback.
                started_ = true;
            }
            callback->onInitialisationCompleted();
        } else {
            callback->onInitialisationFailed(start.error);
        }
    });
    return true;
}

// ---- Ads ----

bool ScriptedNativeAds::isReady(const std::string& id) {
    Record("isReady", {id});
    std::lock_guard lock(mutex_);
    auto ready = ready_.find(id);
    // A scripted answer wins over the tracked readiness; an id that never loaded counts as not
    // ready.
    return Answer("isReady", id, ready != ready_.end() && ready->second);
}

void ScriptedNativeAds::createAd(const std::string& id, std::shared_ptr<NativeAdsAdEventCallback> callback) {
    Record("createAd", {id});
    std::lock_guard lock(mutex_);
    // One receiver serves all ids: the latest createAd replaces the earlier one, also for events
    // already queued.
    eventCallback_ = std::move(callback);
}

bool ScriptedNativeAds::loadAd(const std::string& id) {
    Record("loadAd", {id});
    Load load;
    {
        std::lock_guard lock(mutex_);
        auto it = loads_.find(id);
        // An id without a script keeps the defaults: the call answers true and a Loaded event
        // follows one frame later.
        if (it != loads_.end()) load = it->second;
    }
    if (!load.answer) return false;
    if (load.outcome == LoadOutcome::Never) return true;
    NativeAdsAdEvent event;
    event.id = id;
    if (load.outcome == LoadOutcome::Loaded) {
        event.kind = NativeAdsAdEvent::Kind::Loaded;
        event.network = load.network;
    } else {
        event.kind = NativeAdsAdEvent::Kind::FailedToLoad;
        event.error = load.error;
    }
    Queue(load.delayFrames, load.thread, std::move(event));
    return true;
}

bool ScriptedNativeAds::showAd(const std::string& id, const std::string& entryPoint,
                               const std::optional<NativeAdsMap>& rewardToken) {
    Record("showAd", {id, entryPoint, Text(rewardToken)});
    return StartShow(id, entryPoint);
}

bool ScriptedNativeAds::showBanner(const std::string& id, const std::string& entryPoint, int position,
                                   float maxWidth, float maxHeight) {
    Record("showBanner", {id, entryPoint, std::to_string(position), engine::Format("{0}", maxWidth),
                          engine::Format("{0}", maxHeight)});
    return StartShow(id, entryPoint);
}

bool ScriptedNativeAds::hideBanner(const std::string& id) {
    Record("hideBanner", {id});
    std::lock_guard lock(mutex_);
    return Answer("hideBanner", id, true);
}

bool ScriptedNativeAds::removeBanner(const std::string& id) {
    Record("removeBanner", {id});
    std::lock_guard lock(mutex_);
    return Answer("removeBanner", id, true);
}

// Logged only; readiness, scripts and the receiver stay as they are.
void ScriptedNativeAds::destroyAd(const std::string& id) {
    Record("destroyAd", {id});
}

// Shared path of full-screen ads and banners: picks the script, updates the state, then posts the
// whole life of the show as separate events.
bool ScriptedNativeAds::StartShow(const std::string& id, const std::string& entryPoint) {
    Show show;
    {
        std::lock_guard lock(mutex_);
        auto it = shows_.find(id);
        if (it != shows_.end()) show = it->second;
        // An accepted show uses up the load, even if it later fails or never answers; a refused
        // one leaves the ad ready.
        if (show.answer) {
            ready_[id] = false;
            shownEntryPoint_[id] = entryPoint;
        }
    }
    if (!show.answer) return false;
    if (show.outcome == ShowOutcome::Never) return true;
    // All events of the show share this due frame, and the queue keeps posting order for equal
    // times. A default show at frame 20 delivers Shown, Impression and Dismissed, in that order,
    // at frame 21.
    const double due = static_cast<double>(engine::Time::FrameCount() + show.delayFrames);
    std::vector<NativeAdsAdEvent> events;
    NativeAdsAdEvent base;
    base.id = id;
    base.entryPoint = entryPoint;
    base.network = show.network;
    if (show.outcome == ShowOutcome::Failed) {
        base.kind = NativeAdsAdEvent::Kind::ShowFailed;
        base.error = show.error;
        events.push_back(base);
    } else {
        base.kind = NativeAdsAdEvent::Kind::Shown;
        events.push_back(base);
        if (show.impression) {
            NativeAdsAdEvent impression = base;
            impression.kind = NativeAdsAdEvent::Kind::Impression;
            impression.currency = show.currency;
            impression.revenue = show.revenue;
            // The id without its first character: "b123" gives "123". The check on empty keeps
            // substr within range.
            impression.adUnitId = id.substr(id.empty() ? 0 : 1);
            events.push_back(impression);
        }
        if (show.reward) {
            NativeAdsAdEvent reward = base;
            reward.kind = NativeAdsAdEvent::Kind::Rewarded;
            reward.product = show.rewardProduct;
            reward.amount = *show.reward;
            events.push_back(reward);
        }
        if (!show.dismissOnCommand) {
            NativeAdsAdEvent dismissed = base;
            dismissed.kind = NativeAdsAdEvent::Kind::Dismissed;
            events.push_back(dismissed);
        }
    }
    for (auto& event : events)
        queue_.At(due, show.thread, [this, event] {
            // The receiver is looked up on delivery, and the local pointer keeps it alive during
            // the call, with the mutex already released.
            if (auto callback = EventCallback()) event.SendTo(*callback);
        });
    return true;
}

// ---- Helpers ----

void ScriptedNativeAds::Queue(int delayFrames, NativeAdsThread thread, NativeAdsAdEvent event) {
    // Counted from the current frame: a load asked for at frame 10 with a delay of 1 is due at
    // frame 11.
    const double due = static_cast<double>(engine::Time::FrameCount() + delayFrames);
    queue_.At(due, thread, [this, event = std::move(event)] {
        // Marked ready before the receiver hears of it, so a handler that asks isReady at once
        // gets true. Events passed to Send take this path too.
        if (event.kind == NativeAdsAdEvent::Kind::Loaded) {
            std::lock_guard lock(mutex_);
            ready_[event.id] = true;
        }
        if (auto callback = EventCallback()) event.SendTo(*callback);
    });
}

// Must run on the thread that made the SDK call, since the frame and thread id are taken here.
void ScriptedNativeAds::Record(std::string name, std::vector<std::string> args) {
    std::lock_guard lock(mutex_);
    calls_.push_back(
        {std::move(name), std::move(args), engine::Time::FrameCount(), std::this_thread::get_id()});
}

// Reads the answers without locking: the caller must already hold the mutex.
bool ScriptedNativeAds::Answer(const std::string& call, const std::string& id, bool fallback) const {
    auto it = answers_.find({call, id});
    return it == answers_.end() ? fallback : it->second;
}

std::string ScriptedNativeAds::Text(const std::optional<std::string>& value) {
    return value ? *value : "null";
}

// Absent and empty stay distinct: "null" against "{}". The map is ordered by key, so equal maps
// give equal text, such as "{a=1,b=2}"; a length above 1 means a pair already follows the brace.
std::string ScriptedNativeAds::Text(const std::optional<NativeAdsMap>& map) {
    if (!map) return "null";
    std::string text = "{";
    for (const auto& [key, value] : *map)
        text += (text.size() > 1 ? "," : "") + key + "=" + value;
    return text + "}";
}

std::string ScriptedNativeAds::Text(const std::vector<std::string>& list) {
    std::string text = "[";
    for (const auto& item : list)
        text += (text.size() > 1 ? "," : "") + item;
    return text + "]";
}

} // namespace platform
