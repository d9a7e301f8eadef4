/*
 * Runs callbacks on one owned thread, taking all pending ones as a batch and running them outside
 * the lock. One mutex guards the pending list and the flags; one condition wakes the thread, the
 * other wakes those waiting for idle.
 */
#include "platform/nativeads/NativeAdsWorker.h"

#include "engine/core/Debug.h"

#include <exception>
#include <string>

namespace platform {

// The thread may enter Run at once; the mutex, conditions and flags are declared before it, so
// they already exist.
NativeAdsWorker::NativeAdsWorker() : thread_([this] { Run(); }) {
    id_ = thread_.get_id();
}

NativeAdsWorker::~NativeAdsWorker() {
    Stop();
}

void NativeAdsWorker::Deliver(std::vector<Callback> batch) {
    if (batch.empty()) return;
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    for (auto& callback : batch)
        pending_.push_back(std::move(callback));
    wake_.notify_one();
}

void NativeAdsWorker::WaitIdle() {
    std::unique_lock lock(mutex_);
    // `exited_` ends the wait after a stop, too.
    idle_.wait(lock, [this] { return (pending_.empty() && !busy_) || exited_; });
}

void NativeAdsWorker::Stop() {
    {
        std::lock_guard lock(mutex_);
        // Lets the destructor follow an explicit Stop without joining twice.
        if (stopping_) return;
        stopping_ = true;
        pending_.clear();
        wake_.notify_one();
    }
    if (thread_.joinable()) thread_.join();
}

void NativeAdsWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (stopping_) break;
        std::vector<Callback> batch;
        batch.swap(pending_);
        busy_ = true;
        // Unlocked so that a callback can call Deliver without deadlocking.
        lock.unlock();
        for (auto& callback : batch) {
            // An SDK thread that throws would end the program: a failing receiver is logged instead.
            try {
                callback();
            } catch (const std::exception& ex) {
                engine::Debug::LogException(std::string("[NativeAdsWorker] A callback failed: ") + ex.what());
            } catch (...) {
                engine::Debug::LogException("[NativeAdsWorker] A callback failed");
            }
        }
        lock.lock();
        busy_ = false;
        if (pending_.empty()) idle_.notify_all();
    }
    busy_ = false;
    exited_ = true;
    idle_.notify_all();
}

} // namespace platform
