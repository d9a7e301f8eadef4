#pragma once
// The desktop game's attribution: every call a JSON line in "attribution.jsonl" (the developer key only
// as whether one is set); a few frames after the start an organic install's conversion data arrives.
#include "platform/attribution/AttributionService.h"
#include "platform/records/JsonLinesFile.h"

namespace platform {

class LocalAttributionService : public AttributionService {
public:
    static constexpr int ConversionAfterFrames = 3;

    explicit LocalAttributionService(std::filesystem::path file = "attribution.jsonl")
        : file_(std::move(file)) {}

    void Init(const std::string& devKey, const std::string& appId, AttributionCallbacks callbacks) override;
    void SetConsentData(const AttributionConsent& consent) override;
    void EnableTcfDataCollection(bool enabled) override;
    void SetCollectAndroidId(bool collect) override;
    void Start() override;
    void SetDebugLog(bool enabled) override;
    void SetMinTimeBetweenSessions(int seconds) override;
    void SetSandbox(bool sandbox) override;
    std::string GetAttributionId() override;
    std::string GetDeviceId() override;
    std::string SdkVersion() const override { return "local-1"; }
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
    void LogAdRevenue(const AttributionAdRevenue& revenue,
                      const std::map<std::string, std::string>& values) override;
    void DeliverPending() override;

private:
    JsonLinesFile file_;
    AttributionCallbacks callbacks_;
    int framesUntilConversion_ = -1;
};

} // namespace platform
