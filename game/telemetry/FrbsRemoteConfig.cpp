#include "telemetry/FrbsRemoteConfig.h"

#include "engine/core/Debug.h"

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
                 [this](bool ok) {
                     if (ok) gotData = true;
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

} // namespace Common
