/*
 * Passes user id, breadcrumbs, keys and handled exceptions straight on to FrbsCrashlytics, holding
 * no state but the registered instance. The forwarding level is set by a static hook, so it needs
 * no component; the user id follows from a coroutine begun in Start.
 */
#include "telemetry/CrashReporting.h"

#include "telemetry/FrbsCrashlytics.h"

#include "engine/app/SystemInfo.h"
#include "engine/core/DateTime.h"

#include <cstdio>

void CrashReporting::BeforeSceneLoad() {
    Common::FrbsCrashlytics::SetDebugLogLevel(Common::FrbsCrashlytics::LogLevel::Warning);
}

void CrashReporting::Awake() {
    BaseSceneComponent::Awake();
    instance = this;
}

void CrashReporting::Start() {
    BaseSceneComponent::Start();
    StartCoroutine(StartCR());
}

engine::Routine CrashReporting::StartCR() {
    Common::FrbsCrashlytics::SetUserId(engine::SystemInfo::DeviceUniqueIdentifier());
    co_await engine::NextFrame();
}

void CrashReporting::OnDestroy() {
    BaseSceneComponent::OnDestroy();
    // Clears the registration only if it is still this one; a component that woke later has
    // replaced it and must stay registered.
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

void CrashReporting::Debug_CauseNullRefException() {
    engine::DateTime now = engine::DateTime::Now();
    // The text takes 19 characters and a terminator when the year has four digits; snprintf cuts
    // anything longer to the buffer.
    char text[32];
    // The "en-GB" form: day/month/year hours:minutes:seconds.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", now.Day(), now.Month(), now.Year(),
                  now.Hour(), now.Minute(), now.Second());
    // The key and the breadcrumb go out before the throw, since nothing after it in this function
    // runs.
    Common::FrbsCrashlytics::SetCustomKey("Now", std::string(text));
    Common::FrbsCrashlytics::LogMessage("Called CrashReporting._CauseNullRefException function");
    throw NullReferenceException();
}
