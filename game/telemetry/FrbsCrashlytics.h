#pragma once
// Our wrapper of the analytics platform's crash reporter. It forwards engine log lines as breadcrumbs
// (by the forwarding level), sets the fixed keys that describe the build, and shields every call: a
// failing reporter writes one line to the engine log and never reaches the caller. Its first use
// subscribes the log hook and sets the fixed keys.
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"

#include <exception>
#include <optional>
#include <string>
#include <type_traits>

namespace Common {

class FrbsCrashlytics {
public:
    enum class LogLevel { None = 0, Error = 1, Warning = 2, All = 3 };

    static LogLevel logLevel() { return level; }
    static void SetDebugLogLevel(LogLevel value);

    static void SetUserId(const std::string& id);
    // Adds a line to the session log that travels with the next report.
    static void LogMessage(const std::string& message);
    static void SetCustomKey(const std::string& key, const std::string& value);
    static void SetCustomKey(const std::string& key, const char* value) {
        SetCustomKey(key, std::string(value));
    }
    static void SetCustomKey(const std::string& key, bool value) {
        SetCustomKey(key, value ? "True" : "False");
    }
    template <class T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, int> = 0>
    static void SetCustomKey(const std::string& key, T value) {
        SetCustomKey(key, std::to_string(value));
    }
    // Records a handled exception as a non-fatal report; the text, when given, goes first as a breadcrumb.
    static void ReportException(const std::exception& ex, const std::optional<std::string>& message = {});

    // Whether a line of this type reaches the reporter at this level.
    static bool Forwards(LogLevel level, engine::LogType type);
    // The engine-log hook: "[Type] text" as a breadcrumb when the level lets it through.
    static void SendLogToCrashlytics(const std::string& text, const std::string& stackTrace,
                                     engine::LogType type);

    // What the fixed keys describe.
    struct BuildFacts {
        bool storeInstall = false;
        bool debugBuild = false;
        engine::InstallMode installMode = engine::InstallMode::Unknown;
        std::string deviceName;
        static BuildFacts OfThisRun();
    };
    // The keys that describe the build, in their order; the first use sets them from this run's facts.
    static void SetFixedKeys(const BuildFacts& facts);

    // Back to before the first use (tests): the hook is unsubscribed, the level is None.
    static void Reset();

private:
    static void EnsureSetUp();
    template <class Call> static void Shielded(const char* what, Call call);

    static inline LogLevel level = LogLevel::None;
    static inline bool setUp = false;
    static inline engine::EventToken hookToken = 0;
};

} // namespace Common
