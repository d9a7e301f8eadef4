#include "telemetry/CrashReporting.h"

#include "telemetry/FrbsCrashlytics.h"

void CrashReporting::Awake() {
    instance = this;
}

void CrashReporting::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void CrashReporting::LogMessage(const std::string& message) {
    Common::FrbsCrashlytics::LogMessage(message);
}

void CrashReporting::SetCustomKey(const std::string& key, const std::string& value) {
    Common::FrbsCrashlytics::SetCustomKey(key, value);
}

void CrashReporting::ReportException(const std::exception& ex, const std::optional<std::string>& message) {
    Common::FrbsCrashlytics::ReportException(ex, message);
}
