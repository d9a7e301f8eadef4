#pragma once
// The crash reporter for tests: calls recorded in order; Fail() makes every later call throw.
#include "platform/crashreporter/CrashReporter.h"

#include <stdexcept>
#include <vector>

namespace platform {

class ScriptedCrashReporter : public CrashReporter {
public:
    struct Call {
        std::string call;  // "SetUserId", "Log", "SetCustomKey", "LogException"
        std::string text;  // id, breadcrumb, key, or exception type
        std::string value; // key's value, or the exception's message
    };

    void Fail(bool fail = true) { failing_ = fail; }
    std::vector<Call> calls;

    void SetUserId(const std::string& id) override { Record({"SetUserId", id, {}}); }
    void Log(const std::string& message) override { Record({"Log", message, {}}); }
    void SetCustomKey(const std::string& key, const std::string& value) override {
        Record({"SetCustomKey", key, value});
    }
    void LogException(const std::string& type, const std::string& message) override {
        Record({"LogException", type, message});
    }

private:
    void Record(Call call) {
        if (failing_) throw std::runtime_error("the crash reporter failed");
        calls.push_back(std::move(call));
    }
    bool failing_ = false;
};

} // namespace platform
