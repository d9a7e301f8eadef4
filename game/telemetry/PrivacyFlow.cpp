/*
 * Decides when the player is asked about privacy and targeted ads, stores the answer and passes
 * the resulting consent on to listeners. Start-up hooks fill a shared static configuration and
 * location from the game's resources, a cache file and two downloads, and each late arrival raises
 * the static refresh flag. Update consumes that flag on the scene instance: it derives the consent
 * state from the location, then raises onOfferWallConsent. The start and view requests run as
 * coroutines that pick either the popups here or, when UseCMP holds, the consent service's own
 * form. StartCR has to load the save data first, since consent state, session count and show
 * counts all live there.
 */
#include "telemetry/PrivacyFlow.h"

#include "foundation/save/FenSaveExtensions.h"
#include "telemetry/PrivacyFlowPopup.h"
#include "telemetry/PrivacyFlowSettings.h"
#include "telemetry/PrivacyFlowTemp.h"
#include "ui/GameComponents.h"

#include "platform/download/HttpsDownload.h"
#include "platform/geolocation/GeolocationService.h"

#include "engine/app/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Resources.h"
#include "engine/json/Json.h"
#include "engine/ui/ObjectTemplate.h"

using State = PrivacyFlow::TargetedAdsConsentState;

namespace {

// The values index PopupPaths and popups alike, and Awake fills popups[i] from PopupPaths[i]. A
// new popup needs a value here, a path, a case in PopupConfig, and a higher bound in Awake and
// Popup.
enum PopupIndex { PrivacyPolicy = 0, PrivacyPolicyAndTargetedAds = 1, View = 2, Revoke = 3 };

// Only these informational lines pass through DevLoggerCanLog; warnings and errors go straight to
// the engine log, so switching logging off does not hide them.
void Log(const std::string& line) {
    if (PrivacyFlow::DevLoggerCanLog(engine::LogType::Log, line)) engine::Debug::Log("[PrivacyFlow] " + line);
}

std::filesystem::path CacheFile() {
    return engine::Folders::PersistentDataPath() / "PrivacyFlow.json";
}

bool Reachable() {
    return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

// Changes A to Z only and ignores the locale, so a language name always gives the same key for the
// localisation table.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Waits for a download's end; the result lands in `out`.
engine::Routine AwaitDownload(platform::HttpsDownload::Poll poll,
                              std::shared_ptr<std::optional<platform::HttpsDownload::Result>> out) {
    // The first poll comes before any wait, so a result that is ready at once costs no frame.
    // While the download runs, `out` is empty; after the loop it holds a value.
    while (!(*out = poll()))
        co_await engine::NextFrame();
}

// Runs on its own temporary object, which it destroys at the end. The refresh flag is raised on
// every way through, even when nothing was adopted.
engine::Routine GetConfigJson(engine::GameObject* temp) {
    // The built-in and cached configurations were taken by the start-up hook itself.
    const auto& settings = PrivacyFlowSettings::GetSettings();
    // Without settings or a base address the download is skipped and the local configuration stays
    // in use.
    std::string base = settings ? settings->configBaseUrl : std::string();
    if (!base.empty()) {
        // There is no time limit: a game started offline fetches the configuration once the
        // network appears.
        while (!Reachable())
            co_await engine::NextFrame();
        // The tick count makes the address differ from one start to the next, so an HTTP cache on
        // the way finds no stored copy to answer with.
        std::string url = base + "/PrivacyFlow.json?ticks=" + std::to_string(engine::DateTime::Now().Ticks());
        auto result = std::make_shared<std::optional<platform::HttpsDownload::Result>>();
        co_await AwaitDownload(platform::HttpsDownload::Start(url, PrivacyFlow::ConfigMaxBytes), result);
        if (*result && (*result)->ok) {
            auto candidate = PrivacyFlowConfig::Parse((*result)->body, "the download");
            // A body that does not parse gives no candidate, and Adopts decides against the
            // configuration in use, which may be null. Only when both checks pass are the object
            // and the cache file replaced.
            if (candidate && PrivacyFlowConfig::Adopts(PrivacyFlow::configObject.get(), *candidate)) {
                // The new object is in use before the cache is written, so a failed write costs
                // only the next start, which then falls back to what is on disk or built in.
                PrivacyFlow::configObject = candidate;
                // The raw body is stored rather than the parsed object, because LoadLocalConfig
                // runs the same Parse and Adopts checks on it at the next start.
                if (!engine::Files::WriteText(CacheFile(), (*result)->body))
                    engine::Debug::LogWarning("[PrivacyFlow] The configuration could not be cached");
                Log("adopted the downloaded configuration " + candidate->version);
            }
        } else if (*result) {
            engine::Debug::LogWarning("[PrivacyFlow] The configuration download failed: " + (*result)->error);
        }
    }
    engine::GameObject::Destroy(temp);
    PrivacyFlow::refresh = true;
}

// Fills quellowLocationObject, which Refresh later hands to location.Apply. A failed lookup leaves
// the object as it was, so the location stays unknown rather than being guessed.
engine::Routine GetLocationJson(engine::GameObject* temp) {
    const auto& settings = PrivacyFlowSettings::GetSettings();
    std::string address = settings ? settings->locationUrl : std::string();
    if (auto* service = platform::GeolocationService::Instance()) {
        // Only a real lookup needs the network; the local answers don't.
        while (!address.empty() && !Reachable())
            co_await engine::NextFrame();
        auto result = std::make_shared<std::optional<platform::HttpsDownload::Result>>();
        co_await AwaitDownload(service->Lookup(address), result);
        if (*result && (*result)->ok)
            PrivacyFlow::quellowLocationObject = PrivacyFlowLocation::Parse((*result)->body);
        else if (*result)
            Log("the location is unknown: " + (*result)->error);
    }
    engine::GameObject::Destroy(temp);
    PrivacyFlow::refresh = true;
}

} // namespace

// There is no default case, so a compiler can warn when a new state has no name. The last return
// catches values outside the enum.
const char* PrivacyFlow::ToString(TargetedAdsConsentState state) {
    switch (state) {
    case State::Unknown:
        return "Unknown";
    case State::NotApplicable:
        return "NotApplicable";
    case State::ApplicableButNotDetermined:
        return "ApplicableButNotDetermined";
    case State::ConsentGiven:
        return "ConsentGiven";
    case State::ConsentDenied:
        return "ConsentDenied";
    }
    return "Unknown";
}

std::string PrivacyFlow::SaveData::ToJson() const {
    return engine::Json::Write(*this);
}

// Reads into a separate object first, so text that fails to parse returns false and leaves the
// current fields untouched.
bool PrivacyFlow::SaveData::FromJson(std::string_view text) {
    SaveData read;
    if (!engine::Json::Read(text, read)) return false;
    accepted = read.accepted;
    consentState = read.consentState;
    sessionCount = read.sessionCount;
    popupShowCounts = std::move(read.popupShowCounts);
    return true;
}

// ---- Start-up hooks ----

void PrivacyFlow::LoadLocalConfig() {
    // The built-in configuration comes first, as the base that the cached one is measured against.
    // If it is unusable, configObject is null and the cache can still supply one through Adopts.
    auto asset = engine::Resources::LoadText("PrivacyFlow/PrivacyFlow");
    configObject = asset ? PrivacyFlowConfig::Parse(asset->text, "the game") : nullptr;
    if (!configObject)
        engine::Debug::LogError("[PrivacyFlow] The built-in configuration is missing or unusable");
    if (engine::Files::Exists(CacheFile())) {
        if (auto text = engine::Files::ReadText(CacheFile())) {
            auto cached = PrivacyFlowConfig::Parse(*text, "the cache");
            if (cached && PrivacyFlowConfig::Adopts(configObject.get(), *cached)) configObject = cached;
        }
    }
}

// The local configuration is loaded before either routine starts, so the download has something to
// be compared with. Each routine gets its own object because each destroys its host when done, and
// DontDestroyOnLoad keeps a scene change from ending them.
void PrivacyFlow::RuntimeInitializeOnLoad() {
    LoadLocalConfig();
    for (auto* routine : {&GetConfigJson, &GetLocationJson}) {
        auto* temp = engine::GameObject::Create("Common.Modules.PrivacyFlow.Temp");
        engine::GameObject::DontDestroyOnLoad(temp);
        auto* host = temp->AddComponent<PrivacyFlowTemp>();
        host->StartCoroutine(routine(temp));
    }
}

// Touches only statics, so it works with no instance in the scene. The service is fetched again
// inside the callback because the answer may arrive much later.
void PrivacyFlow::ConsentInformationUpdate() {
    auto* service = platform::ConsentService::Instance();
    if (!service) return;
    service->RequestConsentInfoUpdate([](std::optional<std::string>) {
        // Whatever the error, the statuses are what the SDK now reports.
        if (auto* now = platform::ConsentService::Instance()) {
            consentStatus = now->GetConsentStatus();
            privacyOptionsRequirementStatus = now->GetPrivacyOptionsRequirementStatus();
        }
        // The statuses feed UseCMP, so the next Update has to work out exposure and the pushed
        // consent again.
        refresh = true;
    });
}

// Clears the listeners too, so whoever needs these events has to subscribe again afterwards.
void PrivacyFlow::ResetStatics() {
    configObject.reset();
    quellowLocationObject.reset();
    refresh = false;
    consentStatus = platform::ConsentStatus::Unknown;
    privacyOptionsRequirementStatus = platform::PrivacyOptionsRequirementStatus::Unknown;
    OnConsentStateChangedEvent.Clear();
    OnStartFlowEndedEvent.Clear();
    onOfferWallConsent.Clear();
    lastOfferWallConsent.reset();
    PrivacyFlowSettings::Forget();
}

// ---- Static entry points ----

void PrivacyFlow::OnStart(Action action) {
    // With no instance the action runs at once, so a caller waiting for it is not left hanging.
    // The three entry points below keep the same rule.
    if (auto* flow = Instance())
        flow->StartCoroutine(flow->OnStartCR(std::move(action)));
    else if (action)
        action();
}

void PrivacyFlow::OnView(Action action) {
    if (auto* flow = Instance())
        flow->StartCoroutine(flow->OnViewCR(std::move(action)));
    else if (action)
        action();
}

void PrivacyFlow::OnRevoke(Action action) {
    if (auto* flow = Instance())
        flow->StartCoroutine(flow->OnRevokeCR(std::move(action)));
    else if (action)
        action();
}

void PrivacyFlow::TargetedAdsConsentGiven(Action action) {
    if (auto* flow = Instance())
        flow->StartCoroutine(flow->TargetedAdsConsentGivenCR(std::move(action)));
    else if (action)
        action();
}

bool PrivacyFlow::IsDoingOnStart() {
    auto* flow = Instance();
    return flow && flow->isDoingOnStart;
}

// Without an instance there is nothing to wait for, so the answer is true, while IsDoingOnStart
// gives false.
bool PrivacyFlow::HasDoneOnStart() {
    auto* flow = Instance();
    return !flow || flow->hasDoneOnStart;
}

bool PrivacyFlow::IsDoingOnView() {
    auto* flow = Instance();
    return flow && flow->isDoingOnView;
}

bool PrivacyFlow::IsDoingOnRevoke() {
    auto* flow = Instance();
    return flow && flow->isDoingOnRevoke;
}

State PrivacyFlow::ConsentState() {
    auto* flow = Instance();
    return flow && flow->saveData ? flow->saveData->consentState : State::Unknown;
}

// Ads may be targeted where no opt-in is needed or where the player agreed. Unknown counts as no,
// which also covers a missing instance or save data.
bool PrivacyFlow::TargetedAdsSettingState() {
    State state = ConsentState();
    return state == State::NotApplicable || state == State::ConsentGiven;
}

bool PrivacyFlow::TargetedAdsSettingIsExposed() {
    auto* flow = Instance();
    return flow && flow->targetedAdsSettingIsExposed;
}

// Needs both a status that calls for the form and the configuration's cmp flag. The result can
// change during a session, when ConsentInformationUpdate answers or another configuration is
// adopted.
bool PrivacyFlow::UseCMP() {
    bool asked = consentStatus == platform::ConsentStatus::Required ||
                 consentStatus == platform::ConsentStatus::Obtained;
    return asked && configObject && configObject->cmp;
}

bool PrivacyFlow::PrivacyOptionsRequired() {
    return UseCMP() && privacyOptionsRequirementStatus == platform::PrivacyOptionsRequirementStatus::Required;
}

// Without any configuration the switch counts as off.
bool PrivacyFlow::killSwitchIsOn() {
    return configObject && configObject->killSwitch;
}

std::optional<std::string> PrivacyFlow::ConfigVersion() {
    return configObject ? std::optional<std::string>(configObject->version) : std::nullopt;
}

std::optional<std::string> PrivacyFlow::CountryCode() {
    auto* flow = Instance();
    return flow ? flow->location.countryCode : std::nullopt;
}

std::optional<std::string> PrivacyFlow::CountryRegion() {
    auto* flow = Instance();
    return flow ? flow->location.countryRegion : std::nullopt;
}

// Empty means not known yet, or no instance, and is different from false: UpdateConsentState acts
// only on a known value.
std::optional<bool> PrivacyFlow::IsOptInLocation() {
    auto* flow = Instance();
    return flow ? flow->location.optInLocation : std::nullopt;
}

std::optional<bool> PrivacyFlow::IsCCPALocation() {
    auto* flow = Instance();
    return flow ? flow->location.ccpaLocation : std::nullopt;
}

std::optional<bool> PrivacyFlow::IsIgnoredLocation() {
    auto* flow = Instance();
    return flow ? flow->location.ignoredLocation : std::nullopt;
}

// ---- Lifecycle ----

void PrivacyFlow::Awake() {
    BaseSceneComponent::Awake();
    instance = engine::Ref<PrivacyFlow>(this);
    GameComponents::Register();
    // Builds all the popups up front, in PopupIndex order. One that fails leaves an empty
    // reference, which Gate and ShowPopup treat as not showable, so the others still work.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* object = engine::ObjectTemplate::Instantiate(PopupPaths[i], nullptr);
        auto* popup = object ? object->GetComponent<PrivacyFlowPopup>() : nullptr;
        if (object && !popup)
            engine::Debug::LogError(std::string("[PrivacyFlow] The template ") + PopupPaths[i] +
                                    " has no popup");
        popups[static_cast<std::size_t>(i)] = engine::Ref<PrivacyFlowPopup>(popup);
    }
}

void PrivacyFlow::Start() {
    BaseSceneComponent::Start();
    StartCoroutine(StartCR());
}

// With the kill switch on, nothing is loaded, counted or saved.
engine::Routine PrivacyFlow::StartCR() {
    if (killSwitchIsOn()) co_return;
    if (FenSave* save = FenSave::Instance()) {
        save->InitDataObject(saveData, SaveKey);
        save->Load(saveData);
    } else {
        engine::Debug::LogError("[PrivacyFlow] No save module: the answers won't be kept");
    }
    // Raised after the load so that it continues the stored number. A new player's first session
    // thereby becomes 1 if the count starts at 0, and CanShowPopup subtracts that 1 again.
    ++saveData->sessionCount;
    Save();
    refresh = true;
    co_await engine::NextFrame();
}

void PrivacyFlow::Update() {
    // The kill switch returns without clearing the flag, so a pending refresh still runs if a
    // later configuration turns the switch off.
    if (killSwitchIsOn() || !refresh) return;
    // Cleared before the work, so a request made by a listener during Refresh is kept for the next
    // frame instead of being lost.
    refresh = false;
    Refresh();
    // Follows Refresh because the pushed consent is read from the state that Refresh has just
    // settled.
    UpdateSettingsOnSdks();
}

void PrivacyFlow::OnApplicationFocus(bool focused) {
    if (focused) SetTargetedAdsSettingIsExposed();
}

// Does nothing without a save module; answers then last only as long as the object in memory.
void PrivacyFlow::Save() {
    if (FenSave* save = FenSave::Instance()) save->Save(saveData, true);
}

// ---- Refresh ----

void PrivacyFlow::Refresh() {
    // The location goes first because the consent state and the exposure flag are both derived
    // from it, and the state comes before the flag that reads it. Overrides are written again each
    // time, since a newly adopted configuration object does not contain them.
    location.Apply(quellowLocationObject, configObject.get());
    UpdateConsentState();
    SetTargetedAdsSettingIsExposed();
    OverridePrivacyPolicyAndTargetedAdsPopup();
}

void PrivacyFlow::UpdateConsentState() {
    State state = saveData->consentState;
    // ConsentGiven and ConsentDenied are the player's own answers, so a change of location never
    // overwrites them. The other three follow the location both ways: NotApplicable becomes
    // ApplicableButNotDetermined once optInLocation is true, and goes back when it is false.
    bool open = state == State::Unknown || state == State::NotApplicable ||
                state == State::ApplicableButNotDetermined;
    if (open && location.optInLocation)
        SetConsentState(*location.optInLocation ? State::ApplicableButNotDetermined : State::NotApplicable);
}

// Saves on every call but raises the event only on a real change, after the save, so listeners
// find the new state in place. It does not push to the SDKs; the flows call UpdateSettingsOnSdks
// right after it.
void PrivacyFlow::SetConsentState(TargetedAdsConsentState state) {
    State old = saveData->consentState;
    saveData->consentState = state;
    Save();
    if (old != state) OnConsentStateChangedEvent.Raise();
}

void PrivacyFlow::SetTargetedAdsSettingIsExposed() {
    // The consent service's form takes the place of the game's own setting, so that setting is
    // hidden.
    if (UseCMP()) {
        targetedAdsSettingIsExposed = false;
        return;
    }
    if (!saveData) return;
    State state = saveData->consentState;
    // An answer already given keeps the setting visible whatever the location says, so a player
    // who agreed can still change it while the location is unknown.
    targetedAdsSettingIsExposed = location.optInLocation.value_or(false) ||
                                  location.ccpaLocation.value_or(false) || state == State::ConsentDenied ||
                                  state == State::ConsentGiven;
}

void PrivacyFlow::UpdateSettingsOnSdks() {
    // Consent only for a state that allows it; the opt-in flag says whether the player is under GDPR.
    OfferWallConsent push{TargetedAdsSettingState(), location.optInLocation};
    // Here the service's choice replaces the saved state altogether. No service or no choice
    // counts as no consent, and the GDPR flag is left empty.
    if (UseCMP()) {
        auto* service = platform::ConsentService::Instance();
        std::optional<bool> choice = service ? service->Choice() : std::nullopt;
        push = {choice.value_or(false), std::nullopt};
    }
    // Stored before the event, so code that reads it during or after the event gets the same
    // values. The event is raised on every call, even when nothing changed.
    lastOfferWallConsent = push;
    onOfferWallConsent.Raise(push.consent, push.subjectToGDPR);
}

// Only remembers the numbers; the next refresh writes them into the configuration. An empty
// argument means that nothing is written for that field.
void PrivacyFlow::OverridePrivacyPolicyAndTargetedAdsPopupConfig(
    std::optional<std::uint32_t> maxShowCount, std::optional<std::uint32_t> interSessionFrequency) {
    if (killSwitchIsOn()) return;
    if (!privacyPolicyAndTargetedAdsPopupPCO) privacyPolicyAndTargetedAdsPopupPCO.emplace();
    privacyPolicyAndTargetedAdsPopupPCO->maxShowCount = maxShowCount;
    privacyPolicyAndTargetedAdsPopupPCO->interSessionFrequency = interSessionFrequency;
    refresh = true;
}

void PrivacyFlow::OverridePrivacyPolicyAndTargetedAdsPopup() {
    if (!privacyPolicyAndTargetedAdsPopupPCO || !configObject ||
        !configObject->privacyPolicyAndTargetedAdsPopupConfig)
        return;
    auto& popup = *configObject->privacyPolicyAndTargetedAdsPopupConfig;
    // Without a table CanShowPopup lets the popup through unchecked. Once an override has created
    // one, its entry is judged like any other, including its `on` flag.
    if (!popup.google) popup.google.emplace();
    auto& table = *popup.google;
    auto found = table.find(engine::Application::Identifier());
    // Same lookup order as in CanShowPopup, the application's own entry and then the fallback key,
    // so the override lands on the entry the gate will read.
    if (found == table.end()) found = table.find("");
    if (found == table.end()) found = table.emplace("", PrivacyFlowConfig::PlatformConfig{}).first;
    const auto& pco = *privacyPolicyAndTargetedAdsPopupPCO;
    // Only numbers that were set replace the configuration's; the rest of the entry stays as
    // downloaded or built in.
    if (pco.maxShowCount) found->second.maxShowCount = *pco.maxShowCount;
    if (pco.interSessionFrequency) found->second.interSessionFrequency = *pco.interSessionFrequency;
    if (pco.intraSessionFrequency) found->second.intraSessionFrequency = *pco.intraSessionFrequency;
}

// ---- Gate and texts ----

bool PrivacyFlow::CanShowPopup(PrivacyFlowConfig::PopupConfig& popup, std::uint32_t sessionCount,
                               const std::map<std::string, std::uint32_t>& showCounts,
                               const std::string& appId) {
    // No table, or no entry for this application or the fallback key, means no limits at all.
    if (!popup.google || popup.google->empty()) return true;
    auto found = popup.google->find(appId);
    if (found == popup.google->end()) found = popup.google->find("");
    if (found == popup.google->end()) return true;
    const PrivacyFlowConfig::PlatformConfig& gate = found->second;
    if (!gate.on) return false;
    const std::uint32_t sessions = sessionCount - 1u; // unsigned on purpose: 0 wraps
    // Counts sessions from 0. A frequency of 3 opens the gate in sessions 1, 4 and 7, and 0 opens
    // it in the first session only. A session count of 0 wraps to 4294967295, so a frequency of 2
    // leaves 1 and the gate stays closed.
    if (gate.interSessionFrequency == 0 ? sessions != 0 : sessions % gate.interSessionFrequency != 0)
        return false;
    if (auto count = showCounts.find(popup.id); count != showCounts.end())
        if (gate.maxShowCount - 1u < count->second) return false;
    // Counts requests that passed every check above, including those refused just below. The
    // counter sits in the popup's configuration, which is why this function takes it non-const.
    const std::uint32_t request = popup.intraSessionCounter++;
    // A frequency of 2 lets the first, third and fifth request through; 0 lets only the first one
    // through.
    return gate.intraSessionFrequency == 0 ? request == 0 : request % gate.intraSessionFrequency == 0;
}

// Falls back to English only when the language has no entry. An entry without strings gives an
// empty list, not the English text.
std::vector<std::string> PrivacyFlow::GetStrings(const PrivacyFlowConfig::PopupConfig& popup,
                                                 engine::SystemLanguage language) {
    if (!popup.localisations) return {};
    auto found = popup.localisations->find(Lower(engine::ToString(language)));
    if (found == popup.localisations->end()) found = popup.localisations->find("english");
    if (found == popup.localisations->end() || !found->second.strings) return {};
    return *found->second.strings;
}

// Null means no configuration or an unknown index, while an empty optional means the configuration
// lacks this popup; callers check both. The pointer leads into configObject, which a download may
// replace, so it must not be used across a co_await.
std::optional<PrivacyFlowConfig::PopupConfig>* PrivacyFlow::PopupConfig(int index) {
    if (!configObject) return nullptr;
    switch (index) {
    case PrivacyPolicy:
        return &configObject->privacyPolicyPopupConfig;
    case PrivacyPolicyAndTargetedAds:
        return &configObject->privacyPolicyAndTargetedAdsPopupConfig;
    case View:
        return &configObject->viewPopupConfig;
    case Revoke:
        return &configObject->revokePopupConfig;
    default:
        return nullptr;
    }
}

// Asking has an effect: a call that gets as far as the last check uses up one request of the
// session. Callers therefore test their other conditions first and call this once per attempt.
bool PrivacyFlow::Gate(int index) {
    auto* config = PopupConfig(index);
    // A popup without its configuration or its template can't show: it counts as a closed gate.
    if (!config || !*config || !popups[static_cast<std::size_t>(index)]) return false;
    return CanShowPopup(**config, saveData->sessionCount, saveData->popupShowCounts,
                        engine::Application::Identifier());
}

std::uint32_t PrivacyFlow::IncrementPopupShowCount(const PrivacyFlowConfig::PopupConfig& popup) {
    // A popup not shown before starts at 0, so its first show is stored as 1.
    std::uint32_t& count = saveData->popupShowCounts[popup.id];
    // Stops at the maximum, because a wrap to 0 would make a worn-out popup look never shown and
    // open its gate again.
    if (count < UINT32_MAX) ++count;
    // Saved before the popup appears, so a show still counts if the game is closed without an
    // answer.
    Save();
    return count;
}

PrivacyFlowPopup* PrivacyFlow::Popup(int index) const {
    return index >= 0 && index < 4 ? popups[static_cast<std::size_t>(index)].Get() : nullptr;
}

// ---- Flows ----

engine::Routine PrivacyFlow::OnStartCR(Action action) {
    Log("the start flow begins at frame " + std::to_string(engine::Time::FrameCount()));
    // Checked before the kill switch, so the consent-form path runs without consulting the switch.
    if (UseCMP()) {
        co_await CMPOnStart(std::move(action));
        co_return;
    }
    // The flow counts as done, but OnStartFlowEndedEvent is not raised on this path.
    if (killSwitchIsOn()) {
        if (action) action();
        hasDoneOnStart = true;
        co_return;
    }
    isDoingOnStart = true;
    // The body is a routine of its own: whatever goes wrong in it, the flags and the action still come.
    co_await DefaultOnStart(Action{});
    // Both flags are settled before the event and the action, so code called from either already
    // sees the flow as finished.
    isDoingOnStart = false;
    hasDoneOnStart = true;
    OnStartFlowEndedEvent.Raise();
    if (action) action();
}

engine::Routine PrivacyFlow::DefaultOnStart(Action /*unused*/) {
    // Only a location that is known and not ignored gets a popup.
    if (!location.ignoredLocation || *location.ignoredLocation) co_return;
    co_await engine::WaitForSeconds(0.5f);
    // Read after the half-second wait, so a refresh that ran meanwhile is taken into account.
    State state = saveData->consentState;
    if (state == State::Unknown || state == State::NotApplicable) {
        // `accepted` is tested before Gate, so a player who has already accepted does not use up a
        // request.
        if (!saveData->accepted && Gate(PrivacyPolicy)) co_await ShowPrivacyPolicyPopup();
    } else if (state == State::ApplicableButNotDetermined || state == State::ConsentDenied) {
        if (Gate(PrivacyPolicyAndTargetedAds)) co_await ShowPrivacyPolicyAndTargetedAdsPopup();
    }
}

// Same shape as OnStartCR, but with no end event and no lasting done flag.
engine::Routine PrivacyFlow::OnViewCR(Action action) {
    if (UseCMP()) {
        co_await CMPOnView(std::move(action));
        co_return;
    }
    if (killSwitchIsOn()) {
        if (action) action();
        co_return;
    }
    isDoingOnView = true;
    co_await DefaultOnView(Action{});
    isDoingOnView = false;
    if (action) action();
}

engine::Routine PrivacyFlow::DefaultOnView(Action /*unused*/) {
    State state = saveData->consentState;
    // An unknown location counts like an ignored one, so no popup is offered until a lookup has
    // succeeded.
    bool known = location.ignoredLocation && !*location.ignoredLocation;
    if (known && (state == State::ConsentDenied || state == State::ApplicableButNotDetermined) && Gate(View))
        co_await ShowViewPopup();
}

engine::Routine PrivacyFlow::OnRevokeCR(Action action) {
    if (killSwitchIsOn()) {
        if (action) action();
        co_return;
    }
    isDoingOnRevoke = true;
    // Only the confirmation depends on the gate, not the revoking: when the popup can't be shown,
    // consent is withdrawn directly and the request is not lost.
    if (Gate(Revoke)) {
        co_await ShowRevokePopup();
    } else {
        SetConsentState(State::ConsentDenied);
        UpdateSettingsOnSdks();
    }
    isDoingOnRevoke = false;
    if (action) action();
}

// Records consent without a popup, for a caller that has already obtained the answer. The state is
// set before the push, which reads it, and the action follows one frame later.
engine::Routine PrivacyFlow::TargetedAdsConsentGivenCR(Action action) {
    if (killSwitchIsOn()) {
        if (action) action();
        co_return;
    }
    SetConsentState(State::ConsentGiven);
    UpdateSettingsOnSdks();
    co_await engine::NextFrame();
    if (action) action();
}

// ---- Popups ----

engine::Routine PrivacyFlow::ShowPopup(int index, std::function<void(bool)> onAnswer, Action action) {
    // Shows one popup without asking the gate, which is the caller's job. The action runs whether
    // or not the popup could be shown; onAnswer runs only when an answer came.
    auto* config = PopupConfig(index);
    PrivacyFlowPopup* popup = Popup(index);
    if (config && *config && popup) {
        // Strings and count are taken before the wait, while the configuration pointer is still
        // good. The language is read here too, so a change made earlier applies to the next popup.
        std::vector<std::string> strings = GetStrings(**config, language);
        std::uint32_t count = IncrementPopupShowCount(**config);
        // Kept apart from this frame: the popup may answer after this routine has gone.
        Log(std::string("shows ") + PopupPaths[index] + " at frame " +
            std::to_string(engine::Time::FrameCount()));
        auto answer = std::make_shared<std::optional<bool>>();
        PrivacyFlowPopup::Answer keep = [answer](bool value) { *answer = value; };
        co_await popup->Show(std::move(strings), count, keep);
        if (*answer) Log(std::string("answered ") + (**answer ? "yes" : "no") + " on " + PopupPaths[index]);
        // If the popup ends without an answer, the consent state stays as it was, though the show
        // has been counted.
        if (*answer && onAnswer) onAnswer(**answer);
    } else {
        engine::Debug::LogWarning(std::string("[PrivacyFlow] The popup ") + PopupPaths[index] +
                                  " can't be shown");
    }
    if (action) action();
}

engine::Routine PrivacyFlow::ShowPrivacyPolicyPopup(Action action) {
    // The answer's value is ignored: any answer to this popup counts as acceptance. Closing
    // without one leaves `accepted` unset, so the popup can come back.
    std::function<void(bool)> accepted = [this](bool) {
        saveData->accepted = true;
        Save();
    };
    co_await ShowPopup(PrivacyPolicy, accepted, std::move(action));
}

// Yes gives ConsentGiven and no gives ConsentDenied. Unlike the policy popup, this one does not
// set `accepted`.
engine::Routine PrivacyFlow::ShowPrivacyPolicyAndTargetedAdsPopup(Action action) {
    std::function<void(bool)> answered = [this](bool allow) {
        SetConsentState(allow ? State::ConsentGiven : State::ConsentDenied);
        UpdateSettingsOnSdks();
    };
    co_await ShowPopup(PrivacyPolicyAndTargetedAds, answered, std::move(action));
}

engine::Routine PrivacyFlow::ShowViewPopup(Action action) {
    std::function<void(bool)> answered = [this](bool allow) {
        SetConsentState(allow ? State::ConsentGiven : State::ConsentDenied);
        UpdateSettingsOnSdks();
    };
    co_await ShowPopup(View, answered, std::move(action));
}

engine::Routine PrivacyFlow::ShowRevokePopup(Action action) {
    // Here true means keeping consent, so it changes nothing; only false withdraws it.
    std::function<void(bool)> answered = [this](bool keep) {
        if (keep) return;
        SetConsentState(State::ConsentDenied);
        UpdateSettingsOnSdks();
    };
    co_await ShowPopup(Revoke, answered, std::move(action));
}

// ---- Consent-form path ----

void PrivacyFlow::LoadAndShowConsentFormIfRequired(std::function<void(bool)> action) {
    // The action gets true only when the service reports no error. Without a service it gets false
    // at once, inside this call, so a waiting caller is always released in that case.
    auto* service = platform::ConsentService::Instance();
    if (!service) {
        if (action) action(false);
        return;
    }
    service->LoadAndShowConsentFormIfRequired([action](std::optional<std::string> error) {
        if (action) action(!error);
    });
}

// Same contract as the method above: false at once without a service, otherwise the callback tells
// whether there was an error.
void PrivacyFlow::ShowPrivacyOptionsForm(std::function<void(bool)> action) {
    auto* service = platform::ConsentService::Instance();
    if (!service) {
        if (action) action(false);
        return;
    }
    service->ShowPrivacyOptionsForm([action](std::optional<std::string> error) {
        if (action) action(!error);
    });
}

engine::Routine PrivacyFlow::TryShowConsentFormAndATT() {
    // Shared with the callback, which may still fire after this routine has been stopped and its
    // frame is gone.
    auto waiting = std::make_shared<bool>(true);
    LoadAndShowConsentFormIfRequired([waiting](bool) { *waiting = false; });
    // Waits with no time limit until the service answers. Success or failure is ignored here,
    // because the service's choice is read afterwards either way.
    while (*waiting)
        co_await engine::NextFrame();
    // The player's answer on the form is the consent state: granted or denied, nothing assumed.
    auto* service = platform::ConsentService::Instance();
    // With no choice available the saved state is left alone, but the push below still goes out.
    if (std::optional<bool> choice = service ? service->Choice() : std::nullopt)
        SetConsentState(*choice ? State::ConsentGiven : State::ConsentDenied);
    UpdateSettingsOnSdks();
}

// Ends in the same order as OnStartCR, so listeners need not know which path ran.
engine::Routine PrivacyFlow::CMPOnStart(Action action) {
    isDoingOnStart = true;
    co_await TryShowConsentFormAndATT();
    isDoingOnStart = false;
    hasDoneOnStart = true;
    OnStartFlowEndedEvent.Raise();
    if (action) action();
}

engine::Routine PrivacyFlow::CMPOnView(Action action) {
    isDoingOnView = true;
    co_await TryShowConsentFormAndATT();
    isDoingOnView = false;
    if (action) action();
}

void PrivacyFlow::ShowPrivacyOptions() {
    if (!UseCMP()) return;
    ShowPrivacyOptionsForm([](bool ok) {
        // The form can stay open for long, so the instance is looked up again when it closes
        // instead of being held by the callback. After an error nothing is updated.
        auto* flow = Instance();
        if (!ok || !flow) return;
        auto* service = platform::ConsentService::Instance();
        if (std::optional<bool> choice = service ? service->Choice() : std::nullopt)
            flow->SetConsentState(*choice ? State::ConsentGiven : State::ConsentDenied);
        flow->UpdateSettingsOnSdks();
    });
}

// Resets the consent service only; the saved answers and show counts stay, and _ResetSaveData
// deals with those.
void PrivacyFlow::Reset() {
    if (auto* service = platform::ConsentService::Instance()) service->Reset();
}

// ---- Language, colour, pages ----

void PrivacyFlow::SetLanguage(engine::SystemLanguage value) {
    if (!killSwitchIsOn()) language = value;
}

void PrivacyFlow::SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    if (killSwitchIsOn()) return;
    // Reaches only the popups built in Awake, and skips those whose template failed.
    for (auto& popup : popups)
        if (popup) popup->SetColor(r, g, b);
}

void PrivacyFlow::ShowPrivacyPolicy() {
    if (!killSwitchIsOn() && configObject) OpenURL(configObject->privacyPolicyUrl);
}

void PrivacyFlow::ShowTermsAndConditions() {
    if (!killSwitchIsOn() && configObject) OpenURL(configObject->termsAndConditionsUrl);
}

void PrivacyFlow::OpenURL(const std::string& url) {
    // The in-app browser is the system's; its "finished" comes at once and needs nothing from us.
    if (!platform::HttpsDownload::IsHttps(url)) {
        engine::Debug::LogWarning("[PrivacyFlow] Not an https page: " + url);
        return;
    }
    engine::Application::OpenURL(url);
}

// ---- Debug actions and page ----

void PrivacyFlow::_ShowPrivacyPolicyPopup() {
    // The debug actions skip Gate, so they ignore the limits, yet each show still raises the saved
    // count and can close the gate for the real flow.
    StartCoroutine(ShowPrivacyPolicyPopup());
}
void PrivacyFlow::_ShowPrivacyPolicyAndTargetedAdsPopup() {
    StartCoroutine(ShowPrivacyPolicyAndTargetedAdsPopup());
}
void PrivacyFlow::_ShowViewPopup() {
    StartCoroutine(ShowViewPopup());
}
void PrivacyFlow::_ShowRevokePopup() {
    StartCoroutine(ShowRevokePopup());
}
void PrivacyFlow::_TargetedAdsConsentGiven() {
    StartCoroutine(TargetedAdsConsentGivenCR({}));
}
// Replaces the whole save object, not single fields. No change event or refresh is triggered here.
void PrivacyFlow::_ResetSaveData() {
    if (FenSave* save = FenSave::Instance()) {
        FenSaveExtensions::NewObject(*save, saveData);
        Save();
    } else {
        saveData = std::make_shared<SaveData>();
    }
}
void PrivacyFlow::_SetLanguage(engine::SystemLanguage value) {
    SetLanguage(value);
}

void PrivacyFlow::Draw(const engine::Rect& rect) {
    using engine::Gui;
    using engine::GuiOptions;
    auto text = [](const std::optional<std::string>& v) { return v.value_or(""); };
    // An unknown value prints as empty text, which keeps it apart from False on the page.
    auto flag = [](std::optional<bool> v) { return v ? (*v ? "True" : "False") : ""; };
    // Button rows take a twentieth of the height, so a 1000-unit area gives rows of 50.
    const float w = rect.width, h = rect.height * 0.05f;
    Gui::BeginArea(rect);
    Gui::Label(engine::Format("version: {0} / killSwitch: {1} / countryCode: {2} / countryRegion: {3}",
                              text(ConfigVersion()), killSwitchIsOn() ? "True" : "False",
                              text(location.countryCode), text(location.countryRegion)),
               GuiOptions::Width(w));
    Gui::Label(saveData->ToJson(), GuiOptions::Width(w));
    Gui::Label(quellowLocationObject ? engine::Json::Write(*quellowLocationObject) : "",
               GuiOptions::Width(w));
    Gui::Label(engine::Format("saveData.consentState: {0}", ToString(saveData->consentState)),
               GuiOptions::Width(w));
    Gui::Label(engine::Format("optInLocation: {0} / ccpaLocation: {1} / ignoredLocation: {2}",
                              flag(location.optInLocation), flag(location.ccpaLocation),
                              flag(location.ignoredLocation)),
               GuiOptions::Width(w));
    Gui::Label(engine::Format("TargetedAdsSettingIsExposed: {0} / TargetedAdsSettingState: {1}",
                              targetedAdsSettingIsExposed ? "True" : "False",
                              TargetedAdsSettingState() ? "True" : "False"),
               GuiOptions::Width(w));
    Gui::Label(engine::Format("IsDoingOnStart: {0} / IsDoingOnView: {1} / IsDoingOnRevoke: {2}",
                              isDoingOnStart ? "True" : "False", isDoingOnView ? "True" : "False",
                              isDoingOnRevoke ? "True" : "False"),
               GuiOptions::Width(w));
    struct Row {
        const char* label;
        std::function<void()> run;
    };
    // The consent state rows change and save the state without pushing it to the SDKs. Unknown,
    // NotApplicable and ApplicableButNotDetermined last only until the next refresh with a known
    // optInLocation.
    const Row rows[] = {
        {"Show privacy policy popup", [this] { _ShowPrivacyPolicyPopup(); }},
        {"Show privacy policy & targeted ads popup", [this] { _ShowPrivacyPolicyAndTargetedAdsPopup(); }},
        {"Show view popup", [this] { _ShowViewPopup(); }},
        {"Show revoke popup", [this] { _ShowRevokePopup(); }},
        {"Targeted ads consent given", [this] { _TargetedAdsConsentGiven(); }},
        {"Reset save data", [this] { _ResetSaveData(); }},
        {"OnStart", [] { OnStart(); }},
        {"OnView", [] { OnView(); }},
        {"OnRevoke", [] { OnRevoke(); }},
        {"Show privacy policy", [this] { ShowPrivacyPolicy(); }},
        {"Show terms and conditions", [this] { ShowTermsAndConditions(); }},
        {"Set consent state Unknown", [this] { SetConsentState(State::Unknown); }},
        {"Set consent state NotApplicable", [this] { SetConsentState(State::NotApplicable); }},
        {"Set consent state ApplicableButNotDetermined",
         [this] { SetConsentState(State::ApplicableButNotDetermined); }},
        {"Set consent state ConsentGiven", [this] { SetConsentState(State::ConsentGiven); }},
        {"Set consent state ConsentDenied", [this] { SetConsentState(State::ConsentDenied); }},
        {"ConsentInformationUpdate", [] { ConsentInformationUpdate(); }},
        {"LoadAndShowConsentFormIfRequired", [this] { LoadAndShowConsentFormIfRequired(); }},
        {"ShowPrivacyOptionsForm", [this] { ShowPrivacyOptionsForm(); }},
        {"Reset", [this] { Reset(); }},
    };
    // Lays the rows out in pairs; the second test on `j` keeps the last line in range if the
    // number of rows is odd.
    for (std::size_t i = 0; i < std::size(rows); i += 2) {
        Gui::BeginHorizontal();
        for (std::size_t j = i; j < i + 2 && j < std::size(rows); ++j)
            if (Gui::Button(rows[j].label, GuiOptions::Size(w / 2, h))) rows[j].run();
        Gui::EndHorizontal();
    }
    Gui::Label(engine::Format("ConsentStatus: {0} / PrivacyOptionsRequirementStatus: {1}",
                              platform::ToString(consentStatus),
                              platform::ToString(privacyOptionsRequirementStatus)),
               GuiOptions::Width(w));
    Gui::Label(engine::Format("UseCMP: {0} / PrivacyOptionsButtonIsExposed: {1}", UseCMP() ? "True" : "False",
                              PrivacyOptionsButtonIsExposed() ? "True" : "False"),
               GuiOptions::Width(w));
    Gui::EndArea();
}

// Logging is on when there are no settings; with settings, their logging flag alone decides. Type
// and message play no part.
bool PrivacyFlow::DevLoggerCanLog(engine::LogType /*type*/, std::string_view /*message*/) {
    const auto& settings = PrivacyFlowSettings::GetSettings();
    return !settings || settings->developmentSettings.logging;
}
