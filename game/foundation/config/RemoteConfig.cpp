/*
 * Narrows typed settings to int and float, and guards the Firebase getters with a kill switch.
 * Those getters ask LiveService first, which gives null when there is no service or the switch is
 * on, and they then fall back to the caller's default.
 */
#include "foundation/config/RemoteConfig.h"

#include <cmath>
#include <limits>

void RemoteConfig::Awake() {
    Singleton<RemoteConfig>::Awake();
    firebaseKillSwitch.reset();
}

bool RemoteConfig::TryGetInt(const std::string& key, int& value) {
    std::int64_t wide = 0;
    if (!TryGetValue(key, wide)) return false;
    // For example, 3000000000 is above 2147483647, so it is logged and refused, and the caller's
    // value stays as it was.
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        engine::Debug::LogError("[RemoteConfig] " + key + " = " + std::to_string(wide) +
                                " does not fit a 32-bit whole number");
        return false;
    }
    value = static_cast<int>(wide);
    return true;
}

bool RemoteConfig::TryGetFloat(const std::string& key, float& value) {
    double wide = 0;
    if (!TryGetValue(key, wide)) return false;
    // Narrowing rounds to the nearest float, which keeps about seven significant digits.
    value = static_cast<float>(wide);
    return true;
}

bool RemoteConfig::FirebaseKillSwitchOn() {
    // The first answer holds until the next Awake, so a switch that arrives in the settings after
    // this call has no effect before then. A switch that can't be read counts as off.
    if (!firebaseKillSwitch) {
        bool on = false;
        if (!TryGetBool(KillSwitchKey, on)) on = false;
        firebaseKillSwitch = on;
        if (on) engine::Debug::Log("[RemoteConfig] The remote-config kill switch is on for this run");
    }
    return *firebaseKillSwitch;
}

Common::FrbsRemoteConfig* RemoteConfig::LiveService() {
    Common::FrbsRemoteConfig* service = Common::FrbsRemoteConfig::Instance();
    // The service is tested first, so a call made without one doesn't read the switch and fix its
    // answer too early.
    if (!service || FirebaseKillSwitchOn()) return nullptr;
    return service;
}

bool RemoteConfig::FirebaseContainsKey(const std::string& key) {
    Common::FrbsRemoteConfig* service = LiveService();
    // False can mean an absent key or a withheld service.
    return service && service->ContainsKey(Key(key));
}

bool RemoteConfig::FirebaseGetBool(const std::string& key, bool defaultValue) {
    Common::FrbsRemoteConfig* service = LiveService();
    return service ? service->GetBool(Key(key), defaultValue) : defaultValue;
}

std::int64_t RemoteConfig::FirebaseGetLong(const std::string& key, std::int64_t defaultValue) {
    Common::FrbsRemoteConfig* service = LiveService();
    return service ? service->GetLong(Key(key), defaultValue) : defaultValue;
}

double RemoteConfig::FirebaseGetDouble(const std::string& key, double defaultValue) {
    Common::FrbsRemoteConfig* service = LiveService();
    return service ? service->GetDouble(Key(key), defaultValue) : defaultValue;
}

std::string RemoteConfig::FirebaseGetString(const std::string& key, const std::string& defaultValue) {
    Common::FrbsRemoteConfig* service = LiveService();
    return service ? service->GetString(Key(key), defaultValue) : defaultValue;
}
