/*
 * Ends an operation either at once, through Finished, or by polling, where the task stays Running
 * until a call to Status gets another answer from the poll function. Nothing runs in the
 * background: a polled operation takes effect only when someone looks at its task.
 */
#include "platform/remoteconfig/RemoteConfigTask.h"

namespace platform {

const char* ToString(RemoteConfigTaskStatus status) {
    switch (status) {
    case RemoteConfigTaskStatus::Running:
        return "Running";
    case RemoteConfigTaskStatus::Completed:
        return "Completed";
    case RemoteConfigTaskStatus::Faulted:
        return "Faulted";
    case RemoteConfigTaskStatus::Cancelled:
        return "Cancelled";
    }
    return "?";
}

std::shared_ptr<RemoteConfigTask> RemoteConfigTask::Finished(RemoteConfigTaskStatus status,
                                                             std::string error) {
    auto task = std::make_shared<RemoteConfigTask>();
    task->status_ = status;
    task->error_ = std::move(error);
    return task;
}

std::shared_ptr<RemoteConfigTask>
RemoteConfigTask::Polled(std::function<RemoteConfigTaskStatus()> poll,
                         std::function<void(RemoteConfigTaskStatus)> onEnd) {
    auto task = std::make_shared<RemoteConfigTask>();
    task->poll_ = std::move(poll);
    task->onEnd_ = std::move(onEnd);
    return task;
}

RemoteConfigTaskStatus RemoteConfigTask::Status() const {
    if (status_ == RemoteConfigTaskStatus::Running && poll_) {
        RemoteConfigTaskStatus now = poll_();
        if (now != RemoteConfigTaskStatus::Running) {
            // The end status is stored before the end action runs, so an action that looks at this
            // task again gets the final status and can't start a second run. Clearing the poll
            // function also frees whatever it captured.
            status_ = now;
            poll_ = nullptr;
            // Moved out first: the end action may drop the last other reference to this task.
            auto onEnd = std::move(onEnd_);
            onEnd_ = nullptr;
            if (onEnd) onEnd(now);
        }
    }
    return status_;
}

} // namespace platform
