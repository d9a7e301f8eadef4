#include "telemetry/FrbsCrashlytics.h"

namespace Common {

namespace {
std::vector<FrbsCrashlytics::Call>& Calls() {
    static std::vector<FrbsCrashlytics::Call> calls;
    return calls;
}
} // namespace

void FrbsCrashlytics::LogMessage(const std::string& message) {
    Calls().push_back({CallKind::LogMessage, message, {}});
}

void FrbsCrashlytics::SetCustomKey(const std::string& key, const std::string& value) {
    Calls().push_back({CallKind::SetCustomKey, key, value});
}

void FrbsCrashlytics::ReportException(const std::exception& ex, const std::optional<std::string>& message) {
    if (message) LogMessage(*message);
    Calls().push_back({CallKind::ReportException, ex.what(), message.value_or(std::string())});
}

const std::vector<FrbsCrashlytics::Call>& FrbsCrashlytics::RecordedCalls() {
    return Calls();
}

void FrbsCrashlytics::ClearRecordedCalls() {
    Calls().clear();
}

} // namespace Common
