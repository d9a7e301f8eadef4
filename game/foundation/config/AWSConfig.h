#pragma once
// The downloaded per-version configuration: at boot one JSON file holding a settings object per app
// version is fetched, and the running version's object is kept (and cached in the key-value store
// under "AWSConfig", so a run without network uses the last good copy). Features read it through
// RemoteConfig::TryGetValue.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"
#include "foundation/config/ConfigDictionary.h"

#include "engine/core/Routine.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class AWSConfig : public Singleton<AWSConfig>, public IControlPanelDrawer {
public:
    static constexpr const char* CacheKey = "AWSConfig";
    static constexpr const char* FilePath = "/config/google.json";
    // The file holds a few settings per version; anything much larger isn't ours.
    static constexpr std::size_t MaxBodyBytes = 512 * 1024;

    // Seconds a download may take.
    float timeOut = 10.0f;
    // Whether any network is reachable, asked before the download; InternetReachability when not set.
    std::function<bool()> isReachable;

    // The settings of the running version, or null.
    const std::shared_ptr<const ConfigDictionary>& CurrentConfig() const { return currentConfig; }

    // Downloads bucket + "/config/google.json?ticks=<now>" and, when it holds an object for `version`,
    // makes that the current config, caches it and flushes the store. Calls the callback with false when
    // it ends without a new config (it isn't called on success). Only https addresses are fetched (plain
    // http to this machine's loopback too); no base address, no network, an error status, an empty,
    // oversized or malformed body, no entry for the version or the time-out all leave the config as it was.
    engine::Routine GetAsync(std::optional<std::string> bucket, std::string version,
                             std::function<void(bool)> callback);

    // Whether the address may be fetched: https, or http to 127.0.0.1, [::1] or localhost.
    static bool IsAllowedAddress(const std::string& url);
    // The running version's object of a downloaded file; none (with the reason when it is worth a log
    // line) when the text isn't an object of version objects or lacks the version.
    static std::optional<ConfigDictionary> ParseFile(const std::string& text, const std::string& version,
                                                     std::string& error);

    void Awake() override;
    int ExecutionOrder() const override { return -950; }

    // ---- Debug page ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;

private:
    std::shared_ptr<const ConfigDictionary> currentConfig;
};
