/*
 * Simulates an ads SDK inside the game: calls change an ad's state and put template objects on
 * screen, and the outcomes reach the game as events. Delayed steps wait in a timeline that the
 * frame hook runs when they are due. Those steps and the calls themselves post events to the
 * callback queue, which the same hook delivers last. At most one overlay and one banner are up at
 * a time; the input hook turns taps on the overlay into clicks or a close. An id has to be created
 * before it can be loaded or shown.
 */
#include "platform/nativeads/LocalNativeAds.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Display.h"
#include "engine/ui/Input.h"
#include "engine/ui/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

using Kind = NativeAdsAdEvent::Kind;

// Canvas units of one phone point (1080 canvas units across a 360-point-wide phone).
constexpr float CanvasUnitsPerPoint = 1080.0f / 360.0f;

// A template's root canvas scales with the screen like the game's own canvases.
engine::GameObject* Instantiate(const char* path) {
    engine::GameObject* root = engine::ObjectTemplate::Instantiate(path);
    if (!root) return nullptr;
    if (auto* scaler = root->GetComponent<engine::CanvasScaler>())
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    return root;
}

// Anchor and pivot for a position code, with (0, 0) at the bottom left: 0 to 2 run along the top,
// 3 is the centre, 4 and 6 are the bottom corners, and any other value means bottom centre.
engine::Vector2 Corner(int position) {
    switch (position) {
    case 0:
        return {0, 1};
    case 1:
        return {0.5f, 1};
    case 2:
        return {1, 1};
    case 3:
        return {0.5f, 0.5f};
    case 4:
        return {0, 0};
    case 6:
        return {1, 0};
    default:
        return {0.5f, 0};
    }
}

// A missing or inactive object counts as not hit, so callers need not check it first.
bool Hit(const engine::Ref<engine::GameObject>& object, engine::Vector2 point) {
    if (!object || !object->ActiveInHierarchy()) return false;
    auto* rect = object->GetComponent<engine::RectTransform>();
    return rect && rect->ContainsScreenPoint(point);
}

void DestroyRoot(engine::Ref<engine::GameObject>& root) {
    if (root) engine::GameObject::Destroy(root.Get());
    root = {};
}

// The names follow the order of AdState, whose value is the index; a new state needs its name at
// the same place.
const char* Name(int state) {
    const char* names[] = {"created", "loading", "ready", "showing", "failed"};
    return names[state];
}

} // namespace

LocalNativeAds::LocalNativeAds(NativeAdsSettings settings, engine::Player* player)
    : settings_(settings), player_(player ? player : engine::Player::Current()) {
    // Without a player there are no hooks, so no timed step runs and no queued event is delivered.
    if (!player_) return;
    // After the input phase has drained the frame's events (the UI's hook runs at order 100).
    inputHook_ = player_->AddFrameHook(
        engine::FramePhase::Input, [this] { OnInput(); }, 110);
    frameHook_ = player_->AddFrameHook(engine::FramePhase::EarlyUpdate, [this] { OnFrame(); });
}

LocalNativeAds::~LocalNativeAds() {
    // The queue stops first, so no callback is still running on a worker while the rest is taken
    // down.
    queue_.Stop();
    if (debuggerDrawer_) engine::Gui::RemoveDrawer(debuggerDrawer_);
    // The stored pointer is compared before it is used, so a player that is no longer current is
    // not touched.
    if (player_ && engine::Player::Current() == player_) {
        player_->RemoveFrameHook(inputHook_);
        player_->RemoveFrameHook(frameHook_);
        DestroyRoot(overlay_.root);
        DestroyRoot(banner_.root);
    }
}

// ---- SDK ----

bool LocalNativeAds::startMediation(std::shared_ptr<NativeAdsInitialisationCallback> callback, int, int,
                                    const std::optional<std::string>&, int, const std::vector<std::string>&,
                                    const std::vector<std::string>&, const std::optional<std::string>&,
                                    const std::optional<NativeAdsMap>&) {
    // The start counts only once this step runs in a later frame; until then isInitialized stays
    // false although the call returned true.
    After(0, [this, callback] {
        started_ = true;
        if (callback)
            queue_.At(Now(), NativeAdsThread::Worker, [callback] { callback->onInitialisationCompleted(); });
    });
    return true;
}

void LocalNativeAds::showMediationDebugger() {
    if (!engine::Application::IsDevelopmentBuild() || debuggerDrawer_) return;
    debuggerDrawer_ = engine::Gui::AddDrawer([this] {
        // Room for the title, one row per ad and one for the button: three ads give 60 + 34 * 4 =
        // 196.
        engine::Gui::BeginArea(engine::Rect(20, 20, 520, 60 + 34.0f * static_cast<float>(ads_.size() + 1)));
        engine::Gui::Box("Mediation debugger");
        for (const auto& [id, ad] : ads_)
            engine::Gui::Label(id + ": " + Name(static_cast<int>(ad.state)));
        // Only a flag is set here; OnFrame removes the drawer, so it is not removed while it is
        // drawing.
        if (engine::Gui::Button("Close")) closeDebugger_ = true;
        engine::Gui::EndArea();
    });
}

// ---- Ads ----

bool LocalNativeAds::isReady(const std::string& id) {
    auto ad = ads_.find(id);
    return ad != ads_.end() && ad->second.state == AdState::Ready;
}

void LocalNativeAds::createAd(const std::string& id, std::shared_ptr<NativeAdsAdEventCallback> callback) {
    // Creating an id again resets its ticket to 0. Tickets start at 1, so a load still under way
    // no longer matches and reports nothing.
    ads_[id] = Ad{};
    // There is one receiver for all ads: the latest call's callback also gets the events of ads
    // created earlier.
    callback_ = std::move(callback);
}

bool LocalNativeAds::loadAd(const std::string& id) {
    auto ad = ads_.find(id);
    if (ad == ads_.end()) return false;
    const std::uint64_t ticket = ++tickets_;
    ad->second.loadTicket = ticket;
    // An ad on screen keeps its Showing state through a reload, here and when the load ends.
    if (ad->second.state != AdState::Showing) ad->second.state = AdState::Loading;
    // The id's first character selects the credit slot: '2' uses slot 2, and characters outside
    // '0' to '4' go to the nearest end.
    const int format = id.empty() ? 0 : std::clamp(id[0] - '0', 0, 4);
    // Drawn at the call and not when the load ends, so the order of the calls decides which loads
    // fill.
    const bool fills = Draw(fillCredit_[format], FillOf(id));
    After(settings_.loadSeconds, [this, id, ticket, fills] {
        auto ad = ads_.find(id);
        if (ad == ads_.end() || ad->second.loadTicket != ticket) return;
        if (ad->second.state != AdState::Showing) ad->second.state = fills ? AdState::Ready : AdState::Failed;
        if (fills) {
            NativeAdsAdEvent loaded = Event(Kind::Loaded, id);
            Send(loaded);
        } else {
            NativeAdsAdEvent failed = Event(Kind::FailedToLoad, id);
            failed.error = "No fill";
            Send(failed);
        }
    });
    return true;
}

bool LocalNativeAds::showAd(const std::string& id, const std::string& entryPoint,
                            const std::optional<NativeAdsMap>&) {
    auto ad = ads_.find(id);
    // A refusal here returns false and sends no event. Failures after this point return true and
    // arrive as ShowFailed.
    if (ad == ads_.end() || Overlay()) return false;
    std::string error;
    // Only a ready ad draws on the failure share; showing one too early leaves the credit as it
    // was.
    if (ad->second.state != AdState::Ready)
        error = "The advert is not loaded";
    else if (Draw(failCredit_, settings_.failedShowShare))
        error = "The advert could not be played";
    if (!error.empty()) {
        // A ready ad that fails to show has to be loaded again before the next try.
        ad->second.state = AdState::Created;
        After(0, [this, id, entryPoint, error] {
            NativeAdsAdEvent failed = Event(Kind::ShowFailed, id, entryPoint);
            failed.error = error;
            Send(failed);
        });
        return true;
    }
    OpenOverlay(id, entryPoint);
    return true;
}

// The ad must have been created, but its load state is not checked. A further call for the same id
// reuses the strip, so position and size count only when the strip is built.
bool LocalNativeAds::showBanner(const std::string& id, const std::string& entryPoint, int position,
                                float maxWidth, float maxHeight) {
    if (!ads_.count(id)) return false;
    if (banner_.root && banner_.id != id) DestroyRoot(banner_.root);
    if (!banner_.root) {
        engine::GameObject* root = Instantiate(BannerTemplate);
        if (!root) return false;
        banner_ = BannerStrip{id, entryPoint, 1, Now() + settings_.bannerRefreshSeconds,
                              engine::Ref<engine::GameObject>(root)};
        if (auto* strip = root->Find("Strip")) {
            auto* rect = strip->GetComponent<engine::RectTransform>();
            const engine::Vector2 corner = Corner(position);
            // Using one point as both anchor and pivot sets the strip flush against that edge or
            // corner.
            rect->AnchorMin(corner);
            rect->AnchorMax(corner);
            rect->Pivot(corner);
            rect->AnchoredPosition({0, 0});
            // Sizes come in phone points, and zero or less takes the default: 320 by 50 becomes
            // 960 by 150 canvas units.
            rect->SizeDelta({(maxWidth > 0 ? maxWidth : 320.0f) * CanvasUnitsPerPoint,
                             (maxHeight > 0 ? maxHeight : 50.0f) * CanvasUnitsPerPoint});
        }
    }
    banner_.entryPoint = entryPoint;
    banner_.root->SetActive(true);
    // Comes after the activation, because the reserved strip depends on whether the banner is
    // active.
    KeepBannerStripClear();
    ads_[id].state = AdState::Showing;
    SendShown(id, entryPoint);
    return true;
}

// The strip object and its refresh time are kept, so a hidden banner goes on reloading and can be
// shown again without being rebuilt.
bool LocalNativeAds::hideBanner(const std::string& id) {
    if (!banner_.root || banner_.id != id) return false;
    banner_.root->SetActive(false);
    KeepBannerStripClear();
    return true;
}

bool LocalNativeAds::removeBanner(const std::string& id) {
    if (!banner_.root || banner_.id != id) return false;
    DestroyRoot(banner_.root);
    banner_ = {};
    KeepBannerStripClear();
    ads_[id].state = AdState::Created;
    return true;
}

// An advert on screen disappears without a Dismissed event. A load still under way finds no entry
// for the id and ends silently.
void LocalNativeAds::destroyAd(const std::string& id) {
    if (overlay_.id == id) {
        DestroyRoot(overlay_.root);
        overlay_ = {};
    }
    if (banner_.id == id) {
        DestroyRoot(banner_.root);
        banner_ = {};
        KeepBannerStripClear();
    }
    ads_.erase(id);
}

// ---- The advert on screen ----

void LocalNativeAds::OpenOverlay(const std::string& id, const std::string& entryPoint) {
    engine::GameObject* root = Instantiate(OverlayTemplate);
    if (!root) {
        // The caller gets true from showAd even when the template gives no object, so the failure
        // has to be told by an event.
        After(0, [this, id, entryPoint] {
            NativeAdsAdEvent failed = Event(Kind::ShowFailed, id, entryPoint);
            failed.error = "The advert could not be played";
            Send(failed);
        });
        return;
    }
    ads_[id].state = AdState::Showing;
    overlay_ = ShownAdvert{};
    overlay_.id = id;
    overlay_.entryPoint = entryPoint;
    // A leading '4' marks the rewarded format, the same digit that FillOf reads.
    overlay_.rewarded = !id.empty() && id[0] == '4';
    overlay_.endsAt = Now() + settings_.advertSeconds;
    overlay_.root = engine::Ref<engine::GameObject>(root);
    if (auto* countdown = root->Find("Advert/Countdown"))
        overlay_.countdown = engine::Ref<engine::Text>(countdown->GetComponent<engine::Text>());
    overlay_.close = engine::Ref<engine::GameObject>(root->Find("Close"));
    if (auto* video = root->Find("Advert/Video")) video->SetActive(overlay_.rewarded);
    if (overlay_.countdown)
        overlay_.countdown->text = std::to_string(static_cast<int>(std::ceil(settings_.advertSeconds)));
    SendShown(id, entryPoint);
}

void LocalNativeAds::CloseOverlay() {
    // Copied first, because the overlay's fields are reset before the event that needs them is
    // built.
    const std::string id = overlay_.id, entryPoint = overlay_.entryPoint;
    DestroyRoot(overlay_.root);
    overlay_ = {};
    auto ad = ads_.find(id);
    if (ad != ads_.end()) ad->second.state = AdState::Created;
    Send(Event(Kind::Dismissed, id, entryPoint));
}

// Both events are posted in this order, and the queue keeps it for equal times, so Shown arrives
// before its impression.
void LocalNativeAds::SendShown(const std::string& id, const std::string& entryPoint) {
    Send(Event(Kind::Shown, id, entryPoint));
    NativeAdsAdEvent impression = Event(Kind::Impression, id, entryPoint);
    impression.currency = "USD";
    impression.revenue = 0.01;
    // The ad unit is the id without its leading format character: "2abc" gives "abc".
    impression.adUnitId = id.empty() ? "" : id.substr(1);
    Send(impression);
}

// ---- Frames ----

void LocalNativeAds::OnInput() {
    // Taps are read from the pointers themselves: the advert takes them even with the game's input off.
    for (const engine::Release& tap : engine::Input::Instance()->Releases()) {
        if (!Overlay()) break;
        // Closing needs both the press and the release on the button; a press begun elsewhere and
        // dragged onto it does not close the advert.
        if (overlay_.closable && Hit(overlay_.close, tap.pressPosition) &&
            Hit(overlay_.close, tap.position)) {
            CloseOverlay();
            break;
        }
        // Only the release position counts for a click, and clicks are taken during the countdown
        // too.
        if (auto* advert = Overlay()->Find("Advert");
            advert && Hit(engine::Ref<engine::GameObject>(advert), tap.position))
            Send(Event(Kind::Clicked, overlay_.id, overlay_.entryPoint));
    }
}

void LocalNativeAds::KeepBannerStripClear() {
    const engine::Vector2 screen = engine::Display::Size();
    engine::GameObject* strip =
        banner_.root && banner_.root->ActiveSelf() ? banner_.root->Find("Strip") : nullptr;
    auto* rect = strip ? strip->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        // Only a strip this stand-in kept clear is given back; another safe area stays as it is.
        if (reservesStrip_) engine::Display::SafeArea({0, 0, screen.x, screen.y});
        reservesStrip_ = false;
        return;
    }
    auto* scaler = banner_.root->GetComponent<engine::CanvasScaler>();
    // The strip's height is in canvas units and the safe area in screen units: 150 units at a
    // scale factor of 0.5 reserve 75.
    const float height = rect->SizeDelta().y * (scaler ? scaler->ComputeScaleFactor(screen) : 1.0f);
    const bool top = rect->AnchorMin().y > 0.5f;
    // The rectangle starts at the bottom of the screen. On a screen 1000 high, a bottom strip of
    // 75 leaves y 75 and height 925; a top strip leaves y 0 and the same height.
    const engine::Rect safe{0, top ? 0 : height, screen.x, std::max(0.0f, screen.y - height)};
    if (!(engine::Display::SafeArea() == safe)) engine::Display::SafeArea(safe);
    reservesStrip_ = true;
}

void LocalNativeAds::OnFrame() {
    // A window resize gives the whole screen back; the strip is kept clear again.
    if (reservesStrip_ || (banner_.root && banner_.root->ActiveSelf())) KeepBannerStripClear();
    if (closeDebugger_) {
        closeDebugger_ = false;
        engine::Gui::RemoveDrawer(debuggerDrawer_);
        debuggerDrawer_ = 0;
    }
    const double now = Now();
    // Once closable is set this block is skipped, so the reward is sent a single time per show.
    if (Overlay() && !overlay_.closable) {
        const double left = overlay_.endsAt - now;
        // Rounded up: 2.1 seconds left reads 3, and 0 appears only when the time is up.
        if (overlay_.countdown)
            overlay_.countdown->text = std::to_string(static_cast<int>(std::ceil(std::max(left, 0.0))));
        if (left <= 0) {
            overlay_.closable = true;
            if (overlay_.close) overlay_.close->SetActive(true);
            if (overlay_.countdown) overlay_.countdown->gameObject()->SetActive(false);
            if (overlay_.rewarded) {
                NativeAdsAdEvent reward = Event(Kind::Rewarded, overlay_.id, overlay_.entryPoint);
                reward.product = "coins";
                reward.amount = 1;
                Send(reward);
            }
        }
    }
    // The next time is counted from the last due time and not from now, so the rhythm does not
    // drift: a banner due at 40 with a period of 30 is next due at 70. At most one reload happens
    // per frame.
    if (banner_.root && now >= banner_.refreshAt) {
        // A banner reloads on its own: a new advert in the same strip.
        banner_.refreshAt += settings_.bannerRefreshSeconds;
        ++banner_.loads;
        if (auto* number = banner_.root->Find("Strip/Number"))
            number->GetComponent<engine::Text>()->text = std::to_string(banner_.loads);
        Send(Event(Kind::Loaded, banner_.id));
        // A hidden banner reports its reload but no showing and no impression.
        if (banner_.root->ActiveSelf()) SendShown(banner_.id, banner_.entryPoint);
    }
    // Due steps are moved out before they run, so a step that added to the timeline would not
    // disturb the loop.
    std::vector<Timed> due;
    // The stable partition keeps the order in which steps were added; steps due in the same frame
    // run in that order, not by due time.
    auto split = std::stable_partition(timeline_.begin(), timeline_.end(),
                                       [now](const Timed& t) { return t.due > now; });
    std::move(split, timeline_.end(), std::back_inserter(due));
    timeline_.erase(split, timeline_.end());
    for (auto& step : due)
        step.apply();
    // Comes after the steps, so that events they have just posted can go out in the same frame.
    queue_.DeliverDue(now);
}

// ---- Helpers ----

double LocalNativeAds::Now() const {
    return engine::Time::UnscaledTime();
}

void LocalNativeAds::After(double seconds, std::function<void()> apply) {
    // Due no sooner than the next frame.
    timeline_.push_back({Now() + std::max(seconds, 1e-9), std::move(apply)});
}

void LocalNativeAds::Send(NativeAdsAdEvent event) {
    // The queued entry shares ownership of the receiver, which keeps it alive until delivery even
    // if createAd installs another. With no receiver the event is dropped.
    auto callback = callback_;
    if (!callback) return;
    queue_.At(Now(), NativeAdsThread::Worker,
              [callback, event = std::move(event)] { event.SendTo(*callback); });
}

NativeAdsAdEvent LocalNativeAds::Event(Kind kind, const std::string& id,
                                       const std::string& entryPoint) const {
    NativeAdsAdEvent event;
    event.kind = kind;
    event.id = id;
    event.entryPoint = entryPoint;
    event.network = Network;
    return event;
}

// Each call adds the share, and a full credit is spent on a true. A share of 0.3 gives 0.3, 0.6,
// 0.9, then 1.2: the fourth call is true and 0.2 carries over. The small tolerance absorbs
// rounding, since ten additions of 0.1 end just below 1.
bool LocalNativeAds::Draw(double& credit, double share) {
    // Spread evenly and the same every run: a share of 0.5 is every other one.
    credit += share;
    if (credit >= 1.0 - 1e-9) {
        credit -= 1.0;
        return true;
    }
    return false;
}

// Ids with another first character, and the empty id, have a share of 1 and so fill on every load.
double LocalNativeAds::FillOf(const std::string& id) const {
    switch (id.empty() ? 0 : id[0]) {
    case '1':
        return settings_.bannerFill;
    case '2':
        return settings_.interstitialFill;
    case '4':
        return settings_.rewardedVideoFill;
    default:
        return 1;
    }
}

} // namespace platform
