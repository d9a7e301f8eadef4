#pragma once
// The scripted crash reporter installed for one test: the wrapper starts over (its one-time set-up runs
// now, at level None, and the fixed keys it sets are cleared), and both are put back at the end.
#include "telemetry/FrbsCrashlytics.h"

#include "platform/crashreporter/CrashReporter.h"
#include "platform/crashreporter/ScriptedCrashReporter.h"

#include <memory>
#include <string>
#include <vector>

struct ScopedCrashReporter {
    platform::ScriptedCrashReporter* reporter = nullptr;

    ScopedCrashReporter() {
        Common::FrbsCrashlytics::Reset();
        auto owned = std::make_unique<platform::ScriptedCrashReporter>();
        reporter = owned.get();
        platform::CrashReporter::Install(std::move(owned));
        Common::FrbsCrashlytics::SetDebugLogLevel(Common::FrbsCrashlytics::LogLevel::None);
        reporter->calls.clear();
    }
    ~ScopedCrashReporter() {
        Common::FrbsCrashlytics::Reset();
        platform::CrashReporter::Install(nullptr);
    }
    ScopedCrashReporter(const ScopedCrashReporter&) = delete;
    ScopedCrashReporter& operator=(const ScopedCrashReporter&) = delete;

    std::vector<platform::ScriptedCrashReporter::Call>& Calls() { return reporter->calls; }
    // The breadcrumbs in order.
    std::vector<std::string> Breadcrumbs() const {
        std::vector<std::string> lines;
        for (const auto& call : reporter->calls)
            if (call.call == "Log") lines.push_back(call.text);
        return lines;
    }
    // The last value set for a custom key ("" when none).
    std::string CustomKey(const std::string& key) const {
        std::string value;
        for (const auto& call : reporter->calls)
            if (call.call == "SetCustomKey" && call.text == key) value = call.value;
        return value;
    }
};
