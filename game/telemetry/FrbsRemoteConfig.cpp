/*
 * Brings up the remote-config service and serves its values, with a fallback for reads that can't
 * be answered. StartCR waits for the platform, takes the service, hands it the defaults and
 * activates what was fetched earlier; until tookService is set, Service() returns null and reads
 * fall back. The asynchronous operations share Await, which follows one service task to its end,
 * updates the component and then tells the caller. An activation also leads to ABTestUpdate, which
 * compares the test name with the remembered one, reports a change to analytics and stores it for
 * the next run. Draw offers the same operations by hand.
 */
#include "telemetry/FrbsRemoteConfig.h"

#include "telemetry/Frbs.h"
#include "telemetry/FrbsAnalytics.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/io/KeyValueStore.h"

#include <algorithm>
#include <exception>
#include <map>

namespace Common {

using platform::RemoteConfigAvailability;
using platform::RemoteConfigService;

void FrbsRemoteConfig::Awake() {
    BaseSceneComponent::Awake();
    instance = this;
}

void FrbsRemoteConfig::Start() {
    BaseSceneComponent::Start();
    StartCoroutine(StartCR());
}

void FrbsRemoteConfig::OnDestroy() {
    BaseSceneComponent::OnDestroy();
    // Only the current instance unregisters itself; one that a later Awake replaced leaves the
    // newer registration in place.
    if (instance.Get() == this) instance.Reset();
}

// Null until StartCR has accepted the service, even if the platform already has one. The reads and
// Await rely on this to stay on their fallbacks during start-up.
RemoteConfigService* FrbsRemoteConfig::Service() const {
    return tookService ? RemoteConfigService::Instance() : nullptr;
}

engine::Routine FrbsRemoteConfig::StartCR() {
    // The platform may take a while to come up; there is no limit on this wait.
    while (Frbs::App::IsInitialising() ||
           (RemoteConfigService::Instance() &&
            RemoteConfigService::Instance()->Availability() == RemoteConfigAvailability::Starting))
        co_await engine::NextFrame();
    // The analytics wrapper gets a second to come up, so the A/B bookkeeping can report through it.
    const double since = engine::Time::RealtimeSinceStartup();
    // Records which way the loop ended, since ABTestSetUp runs only if the analytics wrapper came
    // up.
    bool analyticsReady = false;
    for (;;) {
        FrbsAnalytics* analytics = FrbsAnalytics::Instance();
        if (analytics && analytics->IsInitialised()) {
            analyticsReady = true;
            break;
        }
        // Checked after the readiness test, so a wrapper that comes up during the last pause still
        // counts.
        if (engine::Time::RealtimeSinceStartup() - since > AnalyticsWaitSeconds) break;
        auto tick = engine::WaitForSecondsRealtime(0.1f);
        co_await tick;
    }
    RemoteConfigService* service = RemoteConfigService::Instance();
    // The first wait also ends when the platform turned out unavailable or has no service, so the
    // outcome is tested here. On this path tookService stays false and reads keep returning their
    // defaults.
    if (!Frbs::App::IsInitialised() || !service ||
        service->Availability() != RemoteConfigAvailability::Available) {
        engine::Debug::LogWarning("[FrbsRemoteConfig] The remote-config service is not available");
        initialisationState = InitState::InitialisationFailed;
        co_return;
    }
    // Has to come before the first Await below, which starts nothing while Service() is null.
    tookService = true;

    std::map<std::string, std::string> defaults;
    if (analyticsReady) ABTestSetUp(defaults);
    // The callback writes this through its reference. The co_await returns only after Await has
    // run that callback, so the value is final when it is tested.
    bool defaultsSet = false;
    // Named, not a temporary inside co_await: the compiler would destroy the captures twice.
    engine::Routine giveDefaults =
        Await([defaults] { return RemoteConfigService::Instance()->SetDefaultsAsync(defaults); },
              [&defaultsSet](bool ok) { defaultsSet = ok; });
    co_await std::move(giveDefaults);
    if (!defaultsSet) {
        engine::Debug::LogWarning("[FrbsRemoteConfig] Setting the defaults failed");
        // tookService remains set, so reads and the page's buttons still reach the service in this
        // state.
        initialisationState = InitState::InitialisationFailed;
        co_return;
    }
    // What an earlier run fetched becomes active now; whatever the outcome, the A/B test follows.
    engine::Routine activate = Await([] { return RemoteConfigService::Instance()->ActivateAsync(); }, {});
    co_await std::move(activate);
    gotData = true;
    ABTestUpdate();
    initialisationState = InitState::Initialised;
}

// Takes the name an earlier run saved in the local store under playerPrefs_KeyName and offers it
// to the service as the default for dictionary_KeyName. An empty text counts as no test. If
// reading the store throws, abTestName and the defaults are left as they were.
void FrbsRemoteConfig::ABTestSetUp(std::map<std::string, std::string>& defaults) {
    try {
        std::string stored = engine::KeyValueStore::Instance()->GetString(playerPrefs_KeyName);
        abTestName = stored.empty() ? std::nullopt : std::optional<std::string>(stored);
        defaults.erase(dictionary_KeyName);
        // The stored name stays in force until the service says otherwise.
        if (abTestName) defaults[dictionary_KeyName] = *abTestName;
    } catch (const std::exception& ex) {
        engine::Debug::LogWarning(std::string("[FrbsRemoteConfig] A/B test set-up: ") + ex.what());
    }
}

// Brings the remembered name, analytics and the local store in line with the service. With "A"
// remembered, reading "A" changes nothing, "B" is reported and saved, and an empty text is
// reported as a test that was left and deletes the saved key.
void FrbsRemoteConfig::ABTestUpdate() {
    RemoteConfigService* service = Service();
    if (!service || !initialized) return;
    std::optional<std::string> name;
    try {
        std::string text = service->GetValue(dictionary_KeyName).StringValue();
        if (!text.empty()) name = text;
    } catch (const std::exception& ex) {
        engine::Debug::LogWarning(std::string("[FrbsRemoteConfig] Reading the A/B test name: ") + ex.what());
    }
    // Ends here when nothing changed, so repeated activations neither report the same test again
    // nor touch the store.
    if (name == abTestName) return;
    abTestName = name;
    FrbsAnalytics::Record_ABTest(name);
    engine::KeyValueStore* store = engine::KeyValueStore::Instance();
    if (name)
        store->SetString(playerPrefs_KeyName, *name);
    else
        store->DeleteKey(playerPrefs_KeyName);
    store->Flush();
}

// Runs one service task: start launches it, then it is polled once a frame. The result is false
// when there was no service, start threw or the task failed, and the callback is told in each
// case. The callables are taken by value because a coroutine keeps such parameters in its own
// frame; references to the caller's temporaries would dangle after the first suspension.
engine::Routine FrbsRemoteConfig::Await(std::function<platform::RemoteConfigTaskPtr()> start,
                                        Callback callback, std::function<void(bool)> after) {
    platform::RemoteConfigTaskPtr task;
    if (Service()) {
        try {
            task = start();
        } catch (const std::exception& ex) {
            engine::Debug::LogError(std::string("[FrbsRemoteConfig] ") + ex.what());
        }
    }
    bool ok = false;
    if (task) {
        while (!task->IsDone())
            co_await engine::NextFrame();
        ok = task->IsCompletedSuccessfully();
    }
    // This goes first, so the caller's callback runs when gotData and the A/B name have already
    // been brought up to date.
    if (after) after(ok);
    if (callback) callback(ok);
}

engine::Routine FrbsRemoteConfig::SetConfigSettingsAsync(std::uint64_t fetchTimeoutInMilliseconds,
                                                         Callback callback) {
    return Await(
        [fetchTimeoutInMilliseconds] {
            // Not tested for null here: Await calls start only when Service() has just returned an
            // instance.
            RemoteConfigService* service = RemoteConfigService::Instance();
            // Starts from the current settings, so that the minimum fetch interval keeps its value
            // when only the timeout is changed.
            platform::RemoteConfigSettings settings = service->ConfigSettings();
            settings.fetchTimeoutInMilliseconds = fetchTimeoutInMilliseconds;
            return service->SetConfigSettingsAsync(settings);
        },
        std::move(callback));
}

// A fetch alone changes neither gotData nor the A/B test; that waits for an activation. An absent
// cacheExpiration is handed on as absent, not turned into zero.
engine::Routine FrbsRemoteConfig::FetchAsync(std::optional<engine::TimeSpan> cacheExpiration,
                                             Callback callback) {
    return Await([cacheExpiration] { return RemoteConfigService::Instance()->FetchAsync(cacheExpiration); },
                 std::move(callback));
}

engine::Routine FrbsRemoteConfig::SetDefaultsAsync(std::map<std::string, std::string> defaults,
                                                   Callback callback) {
    return Await([defaults = std::move(
                      defaults)] { return RemoteConfigService::Instance()->SetDefaultsAsync(defaults); },
                 std::move(callback));
}

// A failed activation leaves the component's state as it was; the callback still hears of it.
engine::Routine FrbsRemoteConfig::ActivateAsync(Callback callback) {
    return Await([] { return RemoteConfigService::Instance()->ActivateAsync(); }, std::move(callback),
                 // The routine may run on another component; the wrapper may be gone by its end.
                 [self = engine::Ref<FrbsRemoteConfig>(this)](bool ok) {
                     if (!ok || !self) return;
                     self->gotData = true;
                     self->ABTestUpdate();
                 });
}

engine::Routine FrbsRemoteConfig::FetchAndActivateAsync(Callback callback) {
    // Activates as well as fetches, and so ends with the same update as ActivateAsync.
    return Await([] { return RemoteConfigService::Instance()->FetchAndActivateAsync(); }, std::move(callback),
                 [self = engine::Ref<FrbsRemoteConfig>(this)](bool ok) {
                     if (!ok || !self) return;
                     self->gotData = true;
                     self->ABTestUpdate();
                 });
}

// ---- Reads ----

namespace {
// The common path of the typed reads. Without a service the default comes back in silence; a
// std::exception from the lookup or from the conversion in read gives it with a warning.
template <class T, class Read>
T ReadOr(const RemoteConfigService* service, const std::string& key, T defaultValue, Read read) {
    if (!service) return defaultValue;
    try {
        return read(service->GetValue(key));
    } catch (const std::exception& ex) {
        engine::Debug::LogWarning("[FrbsRemoteConfig] Reading " + key + ": " + ex.what());
        return defaultValue;
    }
}
} // namespace

bool FrbsRemoteConfig::GetBool(const std::string& key, bool defaultValue) const {
    return ReadOr(Service(), key, defaultValue,
                  [](const platform::RemoteConfigValue& v) { return v.BooleanValue(); });
}

std::int64_t FrbsRemoteConfig::GetLong(const std::string& key, std::int64_t defaultValue) const {
    return ReadOr(Service(), key, defaultValue,
                  [](const platform::RemoteConfigValue& v) { return v.LongValue(); });
}

double FrbsRemoteConfig::GetDouble(const std::string& key, double defaultValue) const {
    return ReadOr(Service(), key, defaultValue,
                  [](const platform::RemoteConfigValue& v) { return v.DoubleValue(); });
}

std::string FrbsRemoteConfig::GetString(const std::string& key, const std::string& defaultValue) const {
    return ReadOr(Service(), key, defaultValue,
                  [](const platform::RemoteConfigValue& v) { return v.StringValue(); });
}

// nullopt means the keys could not be asked for, while an empty list means the service answered
// and has none.
std::optional<std::vector<std::string>> FrbsRemoteConfig::GetKeys() const {
    const RemoteConfigService* service = Service();
    if (!service) return std::nullopt;
    try {
        return service->Keys();
    } catch (const std::exception& ex) {
        engine::Debug::LogWarning(std::string("[FrbsRemoteConfig] GetKeys: ") + ex.what());
        return std::nullopt;
    }
}

// True only when the value came from the remote side. A key known just from the defaults, as the
// A/B name can be, counts as not contained.
bool FrbsRemoteConfig::ContainsKey(const std::string& key) const {
    const RemoteConfigService* service = Service();
    if (!service) return false;
    try {
        return service->GetValue(key).source == platform::RemoteConfigValueSource::Remote;
    } catch (const std::exception& ex) {
        engine::Debug::LogWarning("[FrbsRemoteConfig] ContainsKey " + key + ": " + ex.what());
        return false;
    }
}

std::vector<std::uint8_t>
FrbsRemoteConfig::GetByteArray(const std::string& key, const std::vector<std::uint8_t>& defaultValue) const {
    // The bytes are the characters of the value's text, copied without any decoding: "12" gives
    // 0x31 and 0x32.
    return ReadOr(Service(), key, defaultValue, [](const platform::RemoteConfigValue& v) {
        return std::vector<std::uint8_t>(v.text.begin(), v.text.end());
    });
}

std::optional<platform::RemoteConfigInfo> FrbsRemoteConfig::GetInfo() const {
    const RemoteConfigService* service = Service();
    if (!service) return std::nullopt;
    try {
        return service->Info();
    } catch (const std::exception& ex) {
        engine::Debug::LogWarning(std::string("[FrbsRemoteConfig] GetInfo: ") + ex.what());
        return std::nullopt;
    }
}

// Decides whether Draw hides a value behind asterisks; the reads return it unchanged. Searching
// the lower-cased key finds the words in any position and case: "myAuthToken" becomes
// "myauthtoken", which contains "token".
bool FrbsRemoteConfig::IsMaskedKey(const std::string& key) {
    // The chat webhook's address lets anyone post to the studio's channel.
    static const char* const masked[] = {"slackWebhook"};
    for (const char* name : masked)
        if (key == name) return true;
    std::string lower = engine::Text::ToLowerInvariant(key);
    return lower.find("token") != std::string::npos || lower.find("secret") != std::string::npos ||
           lower.find("password") != std::string::npos || lower.find("webhook") != std::string::npos;
}

// ---- Debug page ----

const char* FrbsRemoteConfig::ToString(InitState state) {
    switch (state) {
    case InitState::Initialising:
        return "Initialising";
    case InitState::Initialised:
        return "Initialised";
    case InitState::InitialisationFailed:
        return "InitialisationFailed";
    }
    // Only a value outside the enum gets here.
    return "?";
}

// The page is built anew on each call, so what has to last between calls, the chosen key and the
// value read for it, is kept in members.
void FrbsRemoteConfig::Draw(const engine::Rect& rect) {
    using engine::Gui;
    using engine::GuiOptions;
    const float w = rect.width, h = rect.height * 0.05f;
    Gui::BeginArea(rect);
    Gui::Label(engine::Format("Initialisation state: {0}", ToString(initialisationState)),
               GuiOptions::Width(w));
    if (initialisationState != InitState::Initialising) {
        if (RemoteConfigService* service = Service()) {
            platform::RemoteConfigSettings settings = service->ConfigSettings();
            platform::RemoteConfigInfo info = service->Info();
            Gui::Label(engine::Format("Info: {{\"FetchTime\":\"{0}\",\"LastFetchStatus\":\"{1}\","
                                      "\"LastFetchFailureReason\":\"{2}\"}}",
                                      info.fetchTime ? info.fetchTime->ToIsoString() : std::string(),
                                      info.lastFetchStatus, info.lastFetchFailureReason),
                       GuiOptions::Width(w));
            Gui::Label(engine::Format("ConfigSettings: {{\"FetchTimeoutInMilliseconds\":{0},"
                                      "\"MinimumFetchIntervalInMilliseconds\":{1}}}",
                                      settings.fetchTimeoutInMilliseconds,
                                      settings.minimumFetchIntervalInMilliseconds),
                       GuiOptions::Width(w));
        }
        auto keys = GetKeys();
        if (keys && !keys->empty()) {
            // Rounds up to full rows of three: 7 keys give (7 + 2) / 3 = 3 rows, 6 keys give 8 / 3
            // = 2. Each row takes 3.5 % of the page's height.
            const int rows = (static_cast<int>(keys->size()) + 2) / 3;
            int chosen = Gui::SelectionGrid(pageSelectedKey, *keys, 3,
                                            GuiOptions::Size(w, rows * rect.height * 0.035f));
            // A value read for the previous key must not stay on screen under the new one, whose
            // masking rule may differ.
            if (chosen != pageSelectedKey) pageValue.clear();
            pageSelectedKey = chosen;
            // The index is kept between calls while the key list is asked for afresh, so it may no
            // longer fit the list; a negative index is refused too.
            if (pageSelectedKey >= 0 && pageSelectedKey < static_cast<int>(keys->size())) {
                const std::string& key = (*keys)[static_cast<std::size_t>(pageSelectedKey)];
                Gui::Label(key, GuiOptions::Width(w));
                Gui::BeginHorizontal();
                if (Gui::Button("Get bool", GuiOptions::Size(w / 4, h)))
                    pageValue = GetBool(key, false) ? "True" : "False";
                if (Gui::Button("Get long", GuiOptions::Size(w / 4, h)))
                    pageValue = std::to_string(GetLong(key, 0));
                if (Gui::Button("Get double", GuiOptions::Size(w / 4, h)))
                    pageValue = engine::Format("{0}", GetDouble(key, 0));
                if (Gui::Button("Get string", GuiOptions::Size(w / 4, h)))
                    pageValue = GetString(key, std::string());
                Gui::EndHorizontal();
                // The mask stands in only for a value that has text, so an empty one still shows
                // as blank.
                Gui::Label(IsMaskedKey(key) && !pageValue.empty() ? std::string("***") : pageValue,
                           GuiOptions::Width(w));
            }
        }
        // Drawn after a failed start-up too. If no service was taken, Await starts nothing and a
        // press has no effect.
        Gui::BeginHorizontal();
        if (Gui::Button("Fetch", GuiOptions::Size(w / 4, h))) StartCoroutine(FetchAsync(std::nullopt, {}));
        if (Gui::Button("Fetch\n[TimeSpan.Zero]", GuiOptions::Size(w / 4, h)))
            StartCoroutine(FetchAsync(engine::TimeSpan::Zero(), {}));
        if (Gui::Button("Activate", GuiOptions::Size(w / 4, h))) StartCoroutine(ActivateAsync({}));
        if (Gui::Button("Fetch & activate", GuiOptions::Size(w / 4, h)))
            StartCoroutine(FetchAndActivateAsync({}));
        Gui::EndHorizontal();
    }
    Gui::EndArea();
}

} // namespace Common
