/*
 * Turns each crash-reporter call into an entry of a JSON lines file, made of the method's name and
 * its arguments as named fields.
 */
#pragma once
// The desktop game's crash reporter: one JSON line a call in "crash-reporter.jsonl".
#include "platform/crashreporter/CrashReporter.h"
#include "platform/records/JsonLinesFile.h"

namespace platform {

class LocalCrashReporter : public CrashReporter {
public:
    explicit LocalCrashReporter(std::filesystem::path file = "crash-reporter.jsonl")
        : file_(std::move(file)) {}

    void SetUserId(const std::string& id) override { file_.Write("SetUserId", {{"id", id}}); }
    void Log(const std::string& message) override { file_.Write("Log", {{"message", message}}); }
    // Nothing is merged here: setting the same key twice hands on two entries, and the later one
    // doesn't replace the earlier.
    void SetCustomKey(const std::string& key, const std::string& value) override {
        file_.Write("SetCustomKey", {{"key", key}, {"value", value}});
    }
    void LogException(const std::string& type, const std::string& message) override {
        file_.Write("LogException", {{"type", type}, {"message", message}});
    }

private:
    JsonLinesFile file_;
};

} // namespace platform
