#include "adclient/core/MainThreadActionQueue.h"

#include "engine/core/Debug.h"

#include <algorithm>

void MainThreadActionQueue::Waiter::Finish(bool hasRun) {
    std::lock_guard lock(mutex);
    if (done) return;
    done = true;
    ran = hasRun;
    signal.notify_all();
}

bool MainThreadActionQueue::Waiter::Wait() {
    std::unique_lock lock(mutex);
    signal.wait(lock, [this] { return done; });
    return ran;
}

bool MainThreadActionQueue::Enqueue(Action action) {
    {
        std::lock_guard lock(mutex);
        if (!closed) {
            actions.push_back(std::move(action));
            return true;
        }
        if (droppedReported) return false;
        droppedReported = true;
    }
    ReportDropped();
    return false;
}

bool MainThreadActionQueue::EnqueueWaited(Action action, const std::shared_ptr<Waiter>& waiter) {
    std::lock_guard lock(mutex);
    if (closed) return false;
    waiters.push_back(waiter);
    actions.push_back(std::move(action));
    return true;
}

bool MainThreadActionQueue::TryDequeue(Action& action) {
    std::lock_guard lock(mutex);
    if (actions.empty()) return false;
    action = std::move(actions.front());
    actions.pop_front();
    return true;
}

void MainThreadActionQueue::Forget(const std::shared_ptr<Waiter>& waiter) {
    std::lock_guard lock(mutex);
    waiters.erase(std::remove(waiters.begin(), waiters.end(), waiter), waiters.end());
}

void MainThreadActionQueue::Close() {
    std::deque<Action> dropped;
    std::vector<std::shared_ptr<Waiter>> released;
    {
        std::lock_guard lock(mutex);
        if (closed) return;
        closed = true;
        dropped.swap(actions);
        released.swap(waiters);
    }
    // Outside the lock: an action's captures may post again while they are destroyed.
    for (auto& waiter : released)
        waiter->Finish(false);
    dropped.clear();
}

bool MainThreadActionQueue::IsClosed() const {
    std::lock_guard lock(mutex);
    return closed;
}

std::size_t MainThreadActionQueue::Count() const {
    std::lock_guard lock(mutex);
    return actions.size();
}

void MainThreadActionQueue::ReportDropped() {
    engine::Debug::LogWarning(
        "[MainThreadDispatcher] The dispatcher has stopped: actions posted from now on are dropped");
}
