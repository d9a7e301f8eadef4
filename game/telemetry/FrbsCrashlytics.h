#pragma once
// The crash reporter's wrapper. Until the real reporter is wired in, it is an inert stand-in: every call is
// recorded (tests read the record) and nothing leaves the machine.
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace Common {

class FrbsCrashlytics {
public:
    enum class CallKind { LogMessage, SetCustomKey, ReportException };

    // One call as the reporter received it.
    struct Call {
        CallKind kind;
        std::string text;  // breadcrumb, custom key, or the exception's message
        std::string value; // custom key's value, or the text that came with an exception
    };

    // Adds a line to the session log that travels with the next report.
    static void LogMessage(const std::string& message);
    static void SetCustomKey(const std::string& key, const std::string& value);
    // Records a handled exception as a non-fatal report; the text, when given, goes first as a breadcrumb.
    static void ReportException(const std::exception& ex, const std::optional<std::string>& message = {});

    static const std::vector<Call>& RecordedCalls();
    static void ClearRecordedCalls();
};

} // namespace Common
