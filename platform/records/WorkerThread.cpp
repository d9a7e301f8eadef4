#include "platform/records/WorkerThread.h"

#include <algorithm>

namespace platform {

WorkerThread::WorkerThread() : thread_([this] { Loop(); }) {}

WorkerThread::~WorkerThread() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void WorkerThread::Post(std::function<void()> job, std::chrono::milliseconds delay) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        Job entry{std::chrono::steady_clock::now() + delay, std::move(job)};
        // Kept sorted by due time; equal times keep their posting order.
        auto at = std::upper_bound(jobs_.begin(), jobs_.end(), entry.due,
                                   [](auto due, const Job& j) { return due < j.due; });
        jobs_.insert(at, std::move(entry));
    }
    wake_.notify_all();
}

void WorkerThread::Loop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (jobs_.empty()) {
            if (stopping_) return;
            wake_.wait(lock);
            continue;
        }
        auto now = std::chrono::steady_clock::now();
        if (jobs_.front().due > now) {
            // A job not yet due is dropped at shutdown, like an answer that never came.
            if (stopping_) return;
            wake_.wait_until(lock, jobs_.front().due);
            continue;
        }
        auto job = std::move(jobs_.front().run);
        jobs_.pop_front();
        lock.unlock();
        if (job) job();
        lock.lock();
    }
}

} // namespace platform
