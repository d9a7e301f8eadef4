#pragma once
// The analytics platform's crash reporter: the user id, breadcrumbs, custom keys and handled exceptions
// that travel with the next report. Main thread only.
//
// LocalCrashReporter writes "crash-reporter.jsonl" in the data folder; ScriptedCrashReporter records
// every call and can throw, as a failing reporter would.
#include "platform/records/ServiceSlot.h"

#include <memory>
#include <string>

namespace platform {

class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void SetUserId(const std::string& id) = 0;
    virtual void Log(const std::string& message) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void LogException(const std::string& type, const std::string& message) = 0;
    static CrashReporter* Instance() { return ServiceSlot<CrashReporter>::Get(); }
    // Replaces the installed one (null: none).
    static void Install(std::unique_ptr<CrashReporter> service) {
        ServiceSlot<CrashReporter>::Set(std::move(service));
    }
};

} // namespace platform
