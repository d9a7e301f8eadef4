#pragma once
// Our wrapper of the analytics platform's event service. Inert until the platform has started (Frbs),
// then it switches collection on and sends events, parameters and user properties whose names pass the
// platform's rule. It logs the standard "app_open" whenever the app regains focus. Calls made before it
// is ready, or with a name that fails the rule, are dropped without a word.
#include "devtools/DevLogger.h"
#include "foundation/BaseSceneComponent.h"

#include "platform/analytics/AnalyticsParameter.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Common {

class FrbsAnalytics : public BaseSceneComponent {
public:
    // The module's developer log (written only in development builds).
    static inline const DevLogger DL{"FrbsAnalytics"};
    static constexpr int MaxNameLength = 40;

    static FrbsAnalytics* Instance() { return instance.Get(); }
    bool IsInitialised() const { return initialised; }

    // 1 to 40 characters, a letter first, then letters, digits or "_" (letters and digits of any script).
    static bool ValidateEventName(const std::string& name);
    static bool ValidateParameterName(const std::string& name) { return ValidateEventName(name); }
    // The text without the characters the rule refuses.
    static std::string GetValidEventName(const std::string& name);
    static std::string GetValidParameterName(const std::string& name) { return GetValidEventName(name); }

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
    void LogEvent(const std::string& name, const std::string& parameter, std::int64_t value);
    void LogEvent(const std::string& name, const std::string& parameter, int value) {
        LogEvent(name, parameter, static_cast<std::int64_t>(value));
    }
    void LogEvent(const std::string& name, const std::string& parameter, double value);

    void ClearParameters() { eventParameters.clear(); }
    int GetNumParameters() const { return static_cast<int>(eventParameters.size()); }
    void AddParameter(const std::string& name, const std::string& value, bool validate);
    void AddParameter(const std::string& name, const char* value, bool validate) {
        AddParameter(name, std::string(value), validate);
    }
    void AddParameter(const std::string& name, std::int64_t value, bool validate);
    void AddParameter(const std::string& name, int value, bool validate) {
        AddParameter(name, static_cast<std::int64_t>(value), validate);
    }
    void AddParameter(const std::string& name, double value, bool validate);
    void AddParameter(const std::string& name, float value, bool validate) {
        AddParameter(name, static_cast<double>(value), validate);
    }
    void AddParameter(platform::AnalyticsParameter parameter) {
        eventParameters.push_back(std::move(parameter));
    }
    // Sends the pending parameters as one event; they stay pending afterwards.
    void LogEventWithParameters(const std::string& name);

    // "ABTEST" with "name" (absent when there is none), when the wrapper exists and is ready.
    static void Record_ABTest(const std::optional<std::string>& testName);

    void SetUserId(const std::string& id);
    void SetUserProperty(const std::string& name, const std::string& value);
    void RemoveUserProperty(const std::string& name);
    void SetCurrentScreen(const std::string& /*screenName*/, const std::string& /*screenClass*/) {}

    // ---- The platform's standard events ----
    void LogEventAdImpression(const std::string& platformName, const std::string& format,
                              const std::string& source, const std::string& unitName,
                              const std::string& currency, double value);
    void LogEventEarnVirtualCurrency(const std::string& currencyName, std::int64_t amount);
    void LogEventSpendVirtualCurrency(const std::string& itemName, const std::string& currencyName,
                                      std::int64_t amount);
    void LogEventAddToCart(const std::string& itemName);
    void LogEventLevelStart(const std::string& levelName);
    void LogEventLevelEnd(const std::string& levelName, bool success);
    void LogEventLevelUp(int level, const std::optional<std::string>& character = std::nullopt);
    void LogEventPostScore(std::int64_t score, std::optional<int> level = std::nullopt,
                           const std::optional<std::string>& character = std::nullopt);
    void LogEventSelectContent(const std::string& contentType, const std::string& itemId);
    void LogEventShare(const std::string& contentType, const std::string& itemId);
    void LogEventUnlockAchievement(const std::string& achievementId);
    void LogEventBeginCheckout() { LogEvent("begin_checkout"); }
    void LogEventLogin() { LogEvent("login"); }
    void LogEventTutorialBegin() { LogEvent("tutorial_begin"); }
    void LogEventTutorialComplete() { LogEvent("tutorial_complete"); }

    const std::vector<platform::AnalyticsParameter>& Parameters() const { return eventParameters; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine StartCR();
    void Send(const std::string& name, const std::vector<platform::AnalyticsParameter>& parameters);

    static inline engine::Ref<FrbsAnalytics> instance;
    bool initialised = false;
    std::vector<platform::AnalyticsParameter> eventParameters;
};

} // namespace Common
