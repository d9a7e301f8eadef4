/*
 * Runs the wrapper from settings to rewards. Awake decides whether there are usable settings,
 * Start launches the set-up coroutine, and that installs the handlers through which the partner
 * reports back. The handlers write the shared state, namely the ready records in infos and the
 * showing flag, and raise the static events; the availability and show methods read that state and
 * test consent anew on each call. The initialised flag is set last, so it also tells that the
 * handlers are in place.
 */
#include "ads/TR.h"

#include "economy/Currency.h"
#include "telemetry/AF.h"
#include "telemetry/PrivacyFlow.h"

#include "platform/crashreporter/CrashReporter.h"

#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/io/Resources.h"

#include <algorithm>
#include <utility>

namespace {

platform::SurveyWallService* Sdk() {
    return platform::SurveyWallService::Instance();
}

void CrashKey(const std::string& value) {
    // One key is reused for every step, so a crash report carries the latest one.
    if (auto* reporter = platform::CrashReporter::Instance()) reporter->SetCustomKey("TR", value);
}

} // namespace

// ---- Lifecycle ----

void TR::Awake() {
    BaseSceneComponent::Awake();
    instance = this;
    std::optional<Settings> loaded = settingsOverride;
    if (!loaded) {
        if (auto asset = engine::Resources::Load<Settings>(SettingsResource))
            loaded = *asset;
        else
            engine::Debug::LogWarning(
                "[TR] The survey-wall settings \"SurveyWallSettings\" could not be loaded; "
                "the survey wall stays off");
    }
    // Settings marked disabled are dropped just like missing ones, so an empty settings member is
    // the single sign of an inactive wrapper, and isDummy() reads it.
    if (loaded && !loaded->disabled) settings = std::move(loaded);
    OnSurveyWallOpenedEvent.Subscribe(this, [] { CrashKey("OnSurveyWallOpenedEvent"); });
    OnSurveyWallClosedEvent.Subscribe(this, [] { CrashKey("OnSurveyWallClosedEvent"); });
}

void TR::Start() {
    BaseSceneComponent::Start();
    StartCoroutine(SetUpCR());
}

void TR::Update() {
    if (initialised)
        if (auto* sdk = Sdk()) sdk->FrameTick();
}

void TR::OnDestroy() {
    BaseSceneComponent::OnDestroy();
    // Only the current instance clears the shared reference; a replaced one going away must not
    // unhook its successor. The handlers are emptied only if set-up got as far as installing them.
    if (instance.Get() == this) {
        instance.Reset();
        if (initialised)
            if (auto* sdk = Sdk()) sdk->SetHandlers({});
    }
}

bool TR::ConsentAllows() {
    // Both are needed: the setting alone does not count until the start flow is done.
    return PrivacyFlow::HasDoneOnStart() && PrivacyFlow::TargetedAdsSettingState();
}

bool TR::WallOffered() {
    TR* tr = Instance();
    // Does not ask for initialised, so it can be true while set-up is still waiting for a network
    // or a user id.
    return tr && tr->IsActiveAndEnabled() && !tr->isDummy() && ConsentAllows();
}

// ---- Set-up ----

engine::Routine TR::SetUpCR() {
    if (!settings) co_return;
    infos.clear();
    for (const auto& p : settings->placements)
        infos.push_back({p.placementName, p.placementIdentifier, std::nullopt});
    // Nothing reaches the partner before the player's consent allows it.
    while (!ConsentAllows())
        co_await engine::NextFrame();
    // The waits poll once per frame and have no time limit, so set-up can finish long after Start.
    while (engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable)
        co_await engine::NextFrame();
    std::string userId = BuildUserId();
    // An empty id means the attribution id is not there yet. The partner must not be configured
    // with it, hence the retry.
    while (userId.empty()) {
        co_await engine::NextFrame();
        userId = BuildUserId();
    }
    auto* sdk = Sdk();
    if (!sdk) {
        engine::Debug::LogWarning("[TR] No survey-wall service; the survey wall stays off");
        co_return;
    }
    sdk->Configure(settings->token);
    CrashKey("Configured");
    // There is no suspension from the service lookup to the end, so no frame sees a
    // half-configured wrapper. Handlers go in before the user id, so that a placement reported in
    // answer to it finds them.
    InstallHandlers();
    sdk->SetUniqueUserIdentifier(userId);
    initialised = true;
}

std::string TR::BuildUserId() const {
    if (settings && settings->customUserId) {
        Common::AF* af = Common::AF::Instance();
        const std::string id = af ? af->GetAppsFlyerId() : std::string();
        // An attribution id "123" becomes "123AFUID". An empty one stays empty, without the
        // suffix, because SetUpCR takes empty as "try again".
        return id.empty() ? std::string() : id + UserIdSuffix;
    }
    return engine::SystemInfo::DeviceUniqueIdentifier();
}

void TR::InstallHandlers() {
    // Each handler resolves this reference before touching the wrapper, since the partner's
    // service may call after the component is destroyed.
    engine::Ref<TR> self(this);
    platform::SurveyWallHandlers h;
    h.placementReady = [self](const platform::SurveyPlacement& record) {
        TR* tr = self.Get();
        if (!tr || record.code == platform::SurveyPlacement::NotReadyCode) return;
        PlacementInfo* info = tr->InfoById(record.identifier);
        if (!info || !record.isSurveyWallAvailable) return;
        info->placement = record;
        // The name is copied before raising, because a subscriber may change or destroy the
        // wrapper and leave info dangling.
        const std::string name = info->name;
        OnSurveyWallAvailableEvent.Raise();
        OnSurveyWallWithNameAvailableEvent.Raise(name);
    };
    h.placementExpired = [self](const std::string& id) {
        TR* tr = self.Get();
        if (!tr || id.empty()) return;
        if (PlacementInfo* info = tr->InfoById(id)) info->placement.reset();
    };
    h.surveyWallOpened = [self](const platform::SurveyPlacement& record) {
        TR* tr = self.Get();
        if (!tr) return;
        tr->showing = true;
        OnSurveyWallOpenedEvent.Raise();
        // Looked up after the event has been raised, and once more after the named one, since
        // subscribers run in between and earlier pointers may no longer hold.
        if (const PlacementInfo* info = tr->InfoById(record.identifier)) {
            OnSurveyWallWithNameOpenedEvent.Raise(std::string(info->name));
            // Not available again until the partner reports the placement ready.
            if (TR* still = self.Get())
                if (PlacementInfo* again = still->InfoById(record.identifier)) again->placement.reset();
        }
    };
    h.surveyWallDismissed = [self](const platform::SurveyPlacement& record) {
        TR* tr = self.Get();
        if (!tr) return;
        tr->showing = false;
        OnSurveyWallClosedEvent.Raise();
        if (PlacementInfo* info = tr->InfoById(record.identifier))
            OnSurveyWallWithNameClosedEvent.Raise(std::string(info->name));
    };
    h.eventOpened = [self](const platform::SurveyPlacement&) {
        // Survey events share the showing flag with survey walls but raise none of the wall
        // events.
        if (TR* tr = self.Get()) tr->showing = true;
    };
    h.eventDismissed = [self](const platform::SurveyPlacement&) {
        if (TR* tr = self.Get()) tr->showing = false;
    };
    h.rewardCollection = [self](const std::vector<platform::SurveyReward>& rewards) {
        for (const auto& reward : rewards) {
            // Resolved again for each reward, because a subscriber to the previous one may have
            // destroyed the wrapper.
            TR* tr = self.Get();
            if (!tr) return;
            const PlacementInfo* info = tr->InfoById(reward.placementIdentifier);
            // The partner's number is outside input: held to what any outside grant may pay.
            const int amount = std::clamp(reward.amount, 0, Currency::MaxGrant);
            // A reward of -5 becomes 0, and one above Currency::MaxGrant becomes MaxGrant. The
            // changed amount is logged and still passed on below.
            if (amount != reward.amount)
                engine::Debug::LogWarning(
                    engine::Format("[TR] A reward of {0} is held to {1}", reward.amount, amount));
            // A reward for a placement that is not in the settings is dropped, as there is no game
            // name to report it under.
            if (info && !OnReceivedRewardEvent.Empty())
                OnReceivedRewardEvent.Raise(Reward{amount, info->name});
        }
    };
    Sdk()->SetHandlers(std::move(h));
}

// ---- Placements ----

TR::PlacementInfo* TR::InfoById(const std::string& id) {
    // The result points into infos, so it must not be kept once the list may be rebuilt. With
    // duplicate ids the first entry wins.
    for (auto& info : infos)
        if (info.id == id) return &info;
    return nullptr;
}

const TR::PlacementInfo* TR::InfoByName(const std::string& name) const {
    for (const auto& info : infos)
        if (info.name == name) return &info;
    return nullptr;
}

bool TR::IsSurveyWallAvailable(const std::string& name) const {
    // Consent is asked at each call, so a revoke hides the walls at once although the ready
    // records stay in infos.
    if (!initialised || !ConsentAllows()) return false;
    const PlacementInfo* info = InfoByName(name);
    return info && info->placement;
}

bool TR::ShowSurveyWall(const std::string& name) {
    if (!IsSurveyWallAvailable(name)) return false;
    // The lookup cannot fail here, as the availability test has just found the same name. True
    // means the request was passed on; showing changes only when the partner reports the opening.
    Sdk()->ShowSurveyWall(InfoByName(name)->id);
    return true;
}

bool TR::IsEventAvailable(const std::string& name) const {
    if (!initialised || !ConsentAllows()) return false;
    const PlacementInfo* info = InfoByName(name);
    // An event needs the placement's ready record too, because the partner is asked about that
    // record.
    return info && info->placement && Sdk() && Sdk()->HasEvent(*info->placement);
}

bool TR::ShowEvent(const std::string& name) {
    if (!IsEventAvailable(name)) return false;
    Sdk()->DisplayEvent(InfoByName(name)->id);
    return true;
}

void TR::SetCustomUserId(const std::string& id) {
    customId = id;
    // The id is kept in any case but sent only after set-up, with consent and when not empty.
    if (initialised && !id.empty() && ConsentAllows())
        if (auto* sdk = Sdk()) sdk->SetUniqueUserIdentifier(id);
}

void TR::SetUniqueUserIdentifier(const std::string& id) {
    if (!ConsentAllows()) return;
    if (auto* sdk = Sdk()) sdk->SetUniqueUserIdentifier(id);
}
