#pragma once
// The analytics core for tests: the test sets what the dependency check answers and whether each
// request answers at once (on the core's thread), waits for Release(), never answers, or throws when it
// is made; every request is recorded.
#include "platform/analytics/AnalyticsCore.h"
#include "platform/records/WorkerThread.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class ScriptedAnalyticsCore : public AnalyticsCore {
public:
    enum class Request { CheckDependencies, InstallationId, InstallationToken };
    enum class Timing { AtOnce, OnRelease, Never, Throws };

    struct Script {
        DependencyStatus status = DependencyStatus::Available;
        std::optional<std::string> id = std::string("scripted-installation-id");
        std::optional<std::string> token = std::string("scripted-installation-token");
        Timing checkTiming = Timing::AtOnce;
        Timing idTiming = Timing::AtOnce;
        Timing tokenTiming = Timing::AtOnce;
    };

    ScriptedAnalyticsCore();
    explicit ScriptedAnalyticsCore(Script script) : script_(std::move(script)) {}

    // Answers the requests held for release, on the core's thread.
    void Release();
    std::vector<Request> Requests() const;
    // Answers posted so far have all been delivered.
    bool Idle() const { return pending_.load() == 0; }

    void CheckAndFixDependenciesAsync(StatusCallback done) override;
    void GetInstallationIdAsync(TextCallback done) override;
    void GetInstallationTokenAsync(bool forceRefresh, TextCallback done) override;

private:
    void Answer(Request request, Timing timing, std::function<void()> answer);

    Script script_;
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::vector<std::function<void()>> held_;
    std::atomic<int> pending_{0};
    WorkerThread worker_;
};

} // namespace platform
