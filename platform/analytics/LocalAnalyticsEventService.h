#pragma once
// The desktop game's analytics events: one JSON line a call in "analytics-platform.jsonl" in the data
// folder.
#include "platform/analytics/AnalyticsEventService.h"
#include "platform/records/JsonLinesFile.h"

namespace platform {

class LocalAnalyticsEventService : public AnalyticsEventService {
public:
    explicit LocalAnalyticsEventService(std::filesystem::path file = "analytics-platform.jsonl")
        : file_(std::move(file)) {}

    const std::filesystem::path& File() const { return file_.File(); }

    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetSessionTimeoutMinutes(int minutes) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserId(const std::string& id) override;
    void SetUserProperty(const std::string& name, const std::optional<std::string>& value) override;

private:
    JsonLinesFile file_;
};

} // namespace platform
