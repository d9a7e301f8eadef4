#include "telemetry/FrbsRemoteConfig.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/gui/Gui.h"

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
    if (instance.Get() == this) instance.Reset();
}

RemoteConfigService* FrbsRemoteConfig::Service() const {
    return tookService ? RemoteConfigService::Instance() : nullptr;
}

engine::Routine FrbsRemoteConfig::StartCR() {
    // The platform may take a while to come up; there is no limit on this wait.
    while (RemoteConfigService::Instance() &&
           RemoteConfigService::Instance()->Availability() == RemoteConfigAvailability::Starting)
        co_await engine::NextFrame();
    RemoteConfigService* service = RemoteConfigService::Instance();
    if (!service || service->Availability() != RemoteConfigAvailability::Available) {
        engine::Debug::LogWarning("[FrbsRemoteConfig] The remote-config service is not available");
        initialisationState = InitState::InitialisationFailed;
        co_return;
    }
    tookService = true;

    bool defaultsSet = false;
    co_await Await([] { return RemoteConfigService::Instance()->SetDefaultsAsync({}); },
                   [&defaultsSet](bool ok) { defaultsSet = ok; });
    if (!defaultsSet) {
        engine::Debug::LogWarning("[FrbsRemoteConfig] Setting the defaults failed");
        initialisationState = InitState::InitialisationFailed;
        co_return;
    }
    // What an earlier run fetched becomes active now; the outcome doesn't matter.
    co_await Await([] { return RemoteConfigService::Instance()->ActivateAsync(); }, {});
    gotData = true;
    initialisationState = InitState::Initialised;
}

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
    if (after) after(ok);
    if (callback) callback(ok);
}

engine::Routine FrbsRemoteConfig::SetConfigSettingsAsync(std::uint64_t fetchTimeoutInMilliseconds,
                                                         Callback callback) {
    return Await(
        [fetchTimeoutInMilliseconds] {
            RemoteConfigService* service = RemoteConfigService::Instance();
            platform::RemoteConfigSettings settings = service->ConfigSettings();
            settings.fetchTimeoutInMilliseconds = fetchTimeoutInMilliseconds;
            return service->SetConfigSettingsAsync(settings);
        },
        std::move(callback));
}

engine::Routine FrbsRemoteConfig::FetchAsync(std::optional<engine::TimeSpan> cacheExpiration,
                                             Callback callback) {
    return Await([cacheExpiration] { return RemoteConfigService::Instance()->FetchAsync(cacheExpiration); },
                 std::move(callback));
}

engine::Routine FrbsRemoteConfig::ActivateAsync(Callback callback) {
    return Await([] { return RemoteConfigService::Instance()->ActivateAsync(); }, std::move(callback),
                 // The routine may run on another component; the wrapper may be gone by its end.
                 [self = engine::Ref<FrbsRemoteConfig>(this)](bool ok) {
                     if (ok && self) self->gotData = true;
                 });
}

// ---- Reads ----

namespace {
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

bool FrbsRemoteConfig::ContainsKey(const std::string& key) const {
    auto keys = GetKeys();
    return keys && std::find(keys->begin(), keys->end(), key) != keys->end();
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
    return "?";
}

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
            Gui::Label(engine::Format("ConfigSettings: {{\"FetchTimeoutInMilliseconds\":{0},"
                                      "\"MinimumFetchIntervalInMilliseconds\":{1}}}",
                                      settings.fetchTimeoutInMilliseconds,
                                      settings.minimumFetchIntervalInMilliseconds),
                       GuiOptions::Width(w));
        }
        auto keys = GetKeys();
        if (keys && !keys->empty()) {
            const int rows = (static_cast<int>(keys->size()) + 2) / 3;
            int chosen = Gui::SelectionGrid(pageSelectedKey, *keys, 3,
                                            GuiOptions::Size(w, rows * rect.height * 0.035f));
            if (chosen != pageSelectedKey) pageValue.clear();
            pageSelectedKey = chosen;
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
                Gui::Label(pageValue, GuiOptions::Width(w));
            }
        }
        Gui::BeginHorizontal();
        if (Gui::Button("Fetch", GuiOptions::Size(w / 4, h))) StartCoroutine(FetchAsync(std::nullopt, {}));
        if (Gui::Button("Fetch\n[TimeSpan.Zero]", GuiOptions::Size(w / 4, h)))
            StartCoroutine(FetchAsync(engine::TimeSpan::Zero(), {}));
        if (Gui::Button("Activate", GuiOptions::Size(w / 4, h))) StartCoroutine(ActivateAsync({}));
        if (Gui::Button("Fetch & activate", GuiOptions::Size(w / 4, h))) StartCoroutine(FetchAndActivateCR());
        Gui::EndHorizontal();
    }
    Gui::EndArea();
}

engine::Routine FrbsRemoteConfig::FetchAndActivateCR() {
    bool fetched = false;
    co_await FetchAsync(std::nullopt, [&fetched](bool ok) { fetched = ok; });
    if (fetched) co_await ActivateAsync({});
}

} // namespace Common
