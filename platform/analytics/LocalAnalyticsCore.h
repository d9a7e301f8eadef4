#pragma once
// The desktop game's analytics core: the dependency check passes a few frames after it is asked (the
// game calls FrameTick once a frame; the answer then comes from the core's own thread);
// the installation id and token are made once per installation and kept in "analytics-installation.json"
// in the data folder. Answers come from the core's own thread.
#include "platform/analytics/AnalyticsCore.h"
#include "platform/records/WorkerThread.h"

#include <filesystem>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

class LocalAnalyticsCore : public AnalyticsCore {
public:
    static constexpr int StartUpFrames = 3;

    explicit LocalAnalyticsCore(std::filesystem::path folder = {});

    // One frame has passed (main thread).
    void FrameTick();

    void CheckAndFixDependenciesAsync(StatusCallback done) override;
    void GetInstallationIdAsync(TextCallback done) override;
    void GetInstallationTokenAsync(bool forceRefresh, TextCallback done) override;

private:
    // Reads the installation's file, making it on the first call.
    void EnsureInstallation();

    std::filesystem::path file_;
    std::mutex mutex_;
    std::string id_, token_;
    std::vector<std::pair<int, StatusCallback>> checks_; // frames left, answer
    WorkerThread worker_;                                // last: its thread stops before the rest goes
};

} // namespace platform
