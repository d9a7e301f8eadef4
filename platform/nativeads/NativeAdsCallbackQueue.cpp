/*
 * Holds callbacks until they are due and runs them on up to two worker threads. Posting inserts
 * into one sorted list under the mutex; delivery takes the due entries off its front, hands each
 * worker its batch and waits until the workers are idle. Stopping is final: later posts to a
 * worker are dropped.
 */
#include "platform/nativeads/NativeAdsCallbackQueue.h"

#include <algorithm>

namespace platform {

void NativeAdsCallbackQueue::At(double due, NativeAdsThread thread, Callback callback) {
    // Runs at once and before the lock is taken, so the callback may itself post here; the due
    // time plays no part.
    if (thread == NativeAdsThread::Caller) {
        callback();
        return;
    }
    std::lock_guard lock(mutex_);
    if (stopped_) return;
    // Kept sorted by due time; equal times keep the order posted.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), due,
                               [](double d, const Entry& e) { return d < e.due; });
    entries_.insert(at, Entry{due, thread, std::move(callback)});
}

void NativeAdsCallbackQueue::DeliverDue(double now) {
    std::vector<Callback> batches[2];
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        // The list is sorted, so the first later entry ends the due part: with times 1, 2 and 5
        // and now at 2, two are taken.
        auto end =
            std::find_if(entries_.begin(), entries_.end(), [now](const Entry& e) { return e.due > now; });
        for (auto it = entries_.begin(); it != end; ++it)
            batches[it->thread == NativeAdsThread::SecondWorker ? 1 : 0].push_back(std::move(it->callback));
        entries_.erase(entries_.begin(), end);
    }
    // Both batches are handed over before any waiting, so the two workers can run side by side.
    for (int i = 0; i < 2; ++i)
        if (!batches[i].empty())
            Worker(i == 0 ? NativeAdsThread::Worker : NativeAdsThread::SecondWorker)
                .Deliver(std::move(batches[i]));
    for (int i = 0; i < 2; ++i) {
        NativeAdsWorker* worker = nullptr;
        {
            std::lock_guard lock(mutex_);
            worker = workers_[i].get();
        }
        // Waits without the lock, because a running callback may need it to post.
        if (worker) worker->WaitIdle();
    }
}

void NativeAdsCallbackQueue::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

void NativeAdsCallbackQueue::Stop() {
    std::unique_ptr<NativeAdsWorker> workers[2];
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        entries_.clear();
        workers[0] = std::move(workers_[0]);
        workers[1] = std::move(workers_[1]);
    }
    // Joined outside the lock: a callback in hand may still post.
    for (auto& worker : workers)
        if (worker) worker->Stop();
}

std::size_t NativeAdsCallbackQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

std::thread::id NativeAdsCallbackQueue::WorkerId(NativeAdsThread thread) {
    if (thread == NativeAdsThread::Caller) return std::this_thread::get_id();
    // Asking for the id creates the worker if it does not exist yet.
    return Worker(thread).Id();
}

NativeAdsWorker& NativeAdsCallbackQueue::Worker(NativeAdsThread thread) {
    std::lock_guard lock(mutex_);
    auto& slot = workers_[thread == NativeAdsThread::SecondWorker ? 1 : 0];
    if (!slot) slot = std::make_unique<NativeAdsWorker>();
    return *slot;
}

} // namespace platform
