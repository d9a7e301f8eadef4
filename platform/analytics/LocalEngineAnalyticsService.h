#pragma once
// The desktop game's engine analytics: one JSON line a custom event in "analytics-engine.jsonl".
#include "platform/analytics/EngineAnalyticsService.h"
#include "platform/records/JsonLinesFile.h"

namespace platform {

class LocalEngineAnalyticsService : public EngineAnalyticsService {
public:
    explicit LocalEngineAnalyticsService(std::filesystem::path file = "analytics-engine.jsonl")
        : file_(std::move(file)) {}

    void CustomEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
        file_.Write("CustomEvent", {{"name", name}, {"parameters", parameters}});
    }

private:
    JsonLinesFile file_;
};

} // namespace platform
