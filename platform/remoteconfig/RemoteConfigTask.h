#pragma once
// One asynchronous operation of the remote-config service (set settings, set defaults, fetch, activate).
// It ends completed, faulted or cancelled; callers poll IsDone() once per frame.
#include "engine/core/AsyncOperation.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class RemoteConfigTaskStatus { Running, Completed, Faulted, Cancelled };

const char* ToString(RemoteConfigTaskStatus status);

class RemoteConfigTask : public engine::AsyncOperation {
public:
    // A task already over.
    static std::shared_ptr<RemoteConfigTask> Finished(RemoteConfigTaskStatus status, std::string error = {});
    // A task whose outcome is asked of `poll` each time someone looks at it, until it answers something
    // other than Running; `onEnd` runs once, at that moment (the service applies the operation there).
    static std::shared_ptr<RemoteConfigTask> Polled(std::function<RemoteConfigTaskStatus()> poll,
                                                    std::function<void(RemoteConfigTaskStatus)> onEnd = {});

    RemoteConfigTaskStatus Status() const;
    bool IsDone() const override { return Status() != RemoteConfigTaskStatus::Running; }
    bool IsCompletedSuccessfully() const { return Status() == RemoteConfigTaskStatus::Completed; }
    const std::string& Error() const { return error_; }
    void Error(std::string error) { error_ = std::move(error); }

private:
    mutable RemoteConfigTaskStatus status_ = RemoteConfigTaskStatus::Running;
    mutable std::function<RemoteConfigTaskStatus()> poll_;
    mutable std::function<void(RemoteConfigTaskStatus)> onEnd_;
    std::string error_;
};

using RemoteConfigTaskPtr = std::shared_ptr<RemoteConfigTask>;

} // namespace platform
