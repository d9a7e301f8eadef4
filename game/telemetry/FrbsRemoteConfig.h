#pragma once
// Our wrapper of the analytics platform's remote-config service. At start it waits for the platform,
// gives the service its in-app defaults and activates what an earlier run fetched; then it offers typed
// reads with the caller's default, a key test, and fetch, activate and settings routines that tell a
// callback whether they worked. It lives in the first scene; `RemoteConfig` reads keys through it and
// the boot overlay runs the launch's fetch chain with it.
#include "devtools/DevLogger.h"
#include "devtools/IControlPanelDrawer.h"
#include "foundation/BaseSceneComponent.h"

#include "platform/remoteconfig/RemoteConfigService.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TimeSpan.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Common {

class FrbsRemoteConfig : public BaseSceneComponent, public IControlPanelDrawer {
public:
    // The module's developer log (written only in development builds).
    static inline const DevLogger DL{"FrbsRemoteConfig"};
    enum class InitState { Initialising = 0, Initialised = 1, InitialisationFailed = 2 };
    using Callback = std::function<void(bool)>;

    // The wrapper of the first scene, or null.
    static FrbsRemoteConfig* Instance() { return instance.Get(); }

    static constexpr const char* dictionary_KeyName = "ABTestName";
    static constexpr const char* playerPrefs_KeyName = "_Firebase_RemoteConfig_ABTestName";
    // How long start-up waits (real time) for the analytics wrapper before it skips the A/B set-up.
    static constexpr double AnalyticsWaitSeconds = 1.0;

    InitState InitialisationState() const { return initialisationState; }
    // An activation has completed.
    bool GotData() const { return gotData; }
    // The player's A/B test name; none outside a test.
    static const std::optional<std::string>& ABTestName() { return abTestName; }
    static bool InABTest() { return abTestName.has_value(); }
    // Subscribe to real-time updates after start-up (no such updates on this platform's services).
    bool RealTimeMonitoring = false;

    // ---- Reads: the caller's default only without a service or when the read fails ----
    bool GetBool(const std::string& key, bool defaultValue) const;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const;
    double GetDouble(const std::string& key, double defaultValue) const;
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    std::vector<std::uint8_t> GetByteArray(const std::string& key,
                                           const std::vector<std::uint8_t>& defaultValue) const;
    // The activated values hold the key (a default alone doesn't count); false without a service or on
    // failure.
    bool ContainsKey(const std::string& key) const;
    // None without a service or on failure.
    std::optional<std::vector<std::string>> GetKeys() const;
    std::optional<platform::RemoteConfigInfo> GetInfo() const;

    // ---- Routines: each calls its callback (may be empty) exactly once, at its end ----
    // Sets the fetch time-out and keeps the service's minimum fetch interval.
    engine::Routine SetConfigSettingsAsync(std::uint64_t fetchTimeoutInMilliseconds, Callback callback);
    // None: the service's own default cache expiration.
    engine::Routine FetchAsync(std::optional<engine::TimeSpan> cacheExpiration, Callback callback);
    engine::Routine SetDefaultsAsync(std::map<std::string, std::string> defaults, Callback callback);
    // Activates the fetched values; the A/B test follows them.
    engine::Routine ActivateAsync(Callback callback);
    engine::Routine FetchAndActivateAsync(Callback callback);

    // ---- Lifecycle ----
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- Debug page ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;
    static const char* ToString(InitState state);
    // The page shows these keys' values as "***": addresses and secrets stay off the screen.
    static bool IsMaskedKey(const std::string& key);

    // Back to a run's beginning (tests).
    static void ResetABTest() { abTestName.reset(); }

private:
    engine::Routine StartCR();
    // Loads the stored A/B name and offers it as the default of "ABTestName".
    void ABTestSetUp(std::map<std::string, std::string>& defaults);
    // After a completed activation: the stored name and "ABTEST" follow the activated value.
    void ABTestUpdate();
    // Starts the operation (a throw counts as a failure), waits frame by frame for its end, reports.
    engine::Routine Await(std::function<platform::RemoteConfigTaskPtr()> start, Callback callback,
                          std::function<void(bool)> after = {});
    platform::RemoteConfigService* Service() const;

    static inline engine::Ref<FrbsRemoteConfig> instance;
    static inline std::optional<std::string> abTestName;
    bool initialized = true;
    InitState initialisationState = InitState::Initialising;
    bool gotData = false;
    // Taken at start-up; until then the wrapper answers as if there were no service.
    bool tookService = false;
    // Debug page state.
    int pageSelectedKey = -1;
    std::string pageValue;
};

} // namespace Common
