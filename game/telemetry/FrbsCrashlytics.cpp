/*
 * Passes log lines, keys and handled exceptions to the crash reporter behind one guard. Calls to
 * the reporter go through Shielded, which first runs EnsureSetUp, so whichever comes first also
 * subscribes the log hook and writes the build keys. From then on an engine log line travels
 * through the hook to SendLogToCrashlytics, is filtered by the level and continues as a
 * LogMessage. The state is static and lasts for the run unless Reset is called.
 */
#include "telemetry/FrbsCrashlytics.h"

#include "platform/crashreporter/CrashReporter.h"

#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"

#include "foundation/helpers/TypeName.h"

#include <typeinfo>

namespace Common {

using platform::CrashReporter;

template <class Call> void FrbsCrashlytics::Shielded(const char* what, Call call) {
    EnsureSetUp();
    CrashReporter* reporter = CrashReporter::Instance();
    if (!reporter) return;
    try {
        call(*reporter);
    } catch (const std::exception& ex) {
        // Said from inside the log hook, this line is written but not told to the hook again.
        engine::Debug::LogError(std::string("[FrbsCrashlytics] ") + what + " failed: " + ex.what());
    }
}

void FrbsCrashlytics::EnsureSetUp() {
    if (setUp) return;
    // Set before the work, not after: SetFixedKeys comes back into this method through
    // SetCustomKey and Shielded, and would otherwise recurse without end. A failed set-up is
    // therefore not tried again until Reset.
    setUp = true;
    try {
        hookToken = engine::Debug::logMessageReceived.Subscribe(
            [](const std::string& text, const std::string& detail, engine::LogType type) {
                SendLogToCrashlytics(text, detail, type);
            });
        SetFixedKeys(BuildFacts::OfThisRun());
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("[FrbsCrashlytics] Set-up: ") + ex.what());
    }
}

FrbsCrashlytics::BuildFacts FrbsCrashlytics::BuildFacts::OfThisRun() {
    return {engine::Application::IsStoreInstall(), engine::Application::IsDevelopmentBuild(),
            engine::Application::InstallMode(), engine::SystemInfo::DeviceName()};
}

void FrbsCrashlytics::SetFixedKeys(const BuildFacts& facts) {
    const engine::InstallMode mode = facts.installMode;
    // Only a release build installed from the store goes without the device name.
    if (facts.debugBuild || !facts.storeInstall) SetCustomKey("SystemInfo.deviceName", facts.deviceName);
    SetCustomKey("Application.installMode", engine::ToString(mode));
    SetCustomKey("Debug.isDebugBuild", facts.debugBuild);
    // These three are set only when their condition holds, so the presence of the key carries the
    // fact.
    if (facts.debugBuild) SetCustomKey("Dev", "");
    if (mode == engine::InstallMode::Adhoc) SetCustomKey("Adhoc", "");
    if (facts.storeInstall) SetCustomKey("Store", "");
}

void FrbsCrashlytics::Reset() {
    if (setUp) engine::Debug::logMessageReceived.Unsubscribe(hookToken);
    setUp = false;
    level = LogLevel::None;
}

void FrbsCrashlytics::SetDebugLogLevel(LogLevel value) {
    // The level alone forwards nothing; the hook has to be subscribed as well.
    EnsureSetUp();
    level = value;
}

// The levels widen step by step: a warning is refused at Error but passes at Warning and All, and
// a plain Log line passes only at All.
bool FrbsCrashlytics::Forwards(LogLevel at, engine::LogType type) {
    switch (at) {
    case LogLevel::None:
        return false;
    case LogLevel::Error:
        return type == engine::LogType::Error || type == engine::LogType::Assert ||
               type == engine::LogType::Exception;
    case LogLevel::Warning:
        return type != engine::LogType::Log;
    case LogLevel::All:
        return true;
    }
    // Reached only with a value outside the enum, such as a cast integer.
    return false;
}

void FrbsCrashlytics::SendLogToCrashlytics(const std::string& text, const std::string& /*stackTrace*/,
                                           engine::LogType type) {
    if (!Forwards(level, type)) return;
    LogMessage("[" + std::string(engine::ToString(type)) + "] " + text);
}

void FrbsCrashlytics::SetUserId(const std::string& id) {
    Shielded("SetUserId", [&](CrashReporter& r) { r.SetUserId(id); });
}

void FrbsCrashlytics::LogMessage(const std::string& message) {
    Shielded("LogMessage", [&](CrashReporter& r) { r.Log(message); });
}

void FrbsCrashlytics::SetCustomKey(const std::string& key, const std::string& value) {
    Shielded("SetCustomKey", [&](CrashReporter& r) { r.SetCustomKey(key, value); });
}

void FrbsCrashlytics::ReportException(const std::exception& ex, const std::optional<std::string>& message) {
    if (message) LogMessage(*message);
    // typeid on a reference to a polymorphic class yields the dynamic type, so a
    // std::runtime_error is reported under its own type and not as std::exception.
    Shielded("ReportException", [&](CrashReporter& r) { r.LogException(::TypeName(typeid(ex)), ex.what()); });
}

} // namespace Common
