#pragma once
// The configuration facade features read their overrides through: the downloaded per-version settings
// (TryGetValue and its wrappers) and the remote-config service (FirebaseContainsKey and the FirebaseGet...
// getters), which a kill switch in the downloaded settings can turn off for the whole run. Absent keys give
// false or the caller's default; callers test a remote key with FirebaseContainsKey first.
#include "foundation/Singleton.h"
#include "foundation/config/AWSConfig.h"
#include "foundation/helpers/JsonHelper.h"

#include "telemetry/FrbsRemoteConfig.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class RemoteConfig : public Singleton<RemoteConfig> {
public:
    static constexpr const char* KillSwitchKey = "kill_firebase_remote_config";

    // ---- Downloaded per-version settings ----
    // False when there are no settings, the key is absent, or the value is of another kind (logged).
    template <class T> static bool TryGetValue(const std::string& key, T& value);
    static bool TryGetBool(const std::string& key, bool& value) { return TryGetValue(key, value); }
    static bool TryGetString(const std::string& key, std::string& value) { return TryGetValue(key, value); }
    // A whole number outside 32 bits is refused with an error line, never cut down.
    static bool TryGetInt(const std::string& key, int& value);
    static bool TryGetFloat(const std::string& key, float& value);
    template <class T> static bool TryGetArray(const std::string& key, std::vector<T>& value) {
        return TryGetValue(key, value);
    }
    template <class T> static bool TryGetList(const std::string& key, std::vector<T>& value) {
        return TryGetValue(key, value);
    }
    template <class T> static bool TryGetDictionary(const std::string& key, std::map<std::string, T>& value) {
        return TryGetValue(key, value);
    }

    // ---- Remote-config service ----
    // Read once, at the first remote read while the service wrapper lives; then fixed for the run.
    static bool FirebaseKillSwitchOn();
    // Where remote keys could be mapped; they aren't.
    static std::string Key(const std::string& key) { return key; }
    static bool FirebaseContainsKey(const std::string& key);
    static bool FirebaseGetBool(const std::string& key, bool defaultValue);
    static std::int64_t FirebaseGetLong(const std::string& key, std::int64_t defaultValue);
    static double FirebaseGetDouble(const std::string& key, double defaultValue);
    static std::string FirebaseGetString(const std::string& key, const std::string& defaultValue);
    // A whole record from its JSON text; an empty, absent or unreadable text gives the default.
    template <class T> static T FirebaseGetObject(const std::string& key, T defaultValue);

    // A new run: the kill switch is read afresh.
    void Awake() override;
    int ExecutionOrder() const override { return -900; }

    // The kill switch's state, for tools: none until it has been read.
    static std::optional<bool> FirebaseKillSwitch() { return firebaseKillSwitch; }

private:
    // The live wrapper when remote reads are allowed, else null.
    static Common::FrbsRemoteConfig* LiveService();
    static inline std::optional<bool> firebaseKillSwitch;
};

template <class T> bool RemoteConfig::TryGetValue(const std::string& key, T& value) {
    if (AWSConfig::InstanceDoesNotExist()) return false;
    const auto& config = AWSConfig::Instance()->CurrentConfig();
    return config && config->TryGetValue(key, value);
}

template <class T> T RemoteConfig::FirebaseGetObject(const std::string& key, T defaultValue) {
    Common::FrbsRemoteConfig* service = LiveService();
    if (!service) return defaultValue;
    std::string text = service->GetString(Key(key), std::string());
    if (text.empty()) return defaultValue;
    if (auto record = Toolbox::JsonHelper::DeserializeJson<T>(std::string_view(text)))
        return std::move(*record);
    return defaultValue;
}
