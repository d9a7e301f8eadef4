#pragma once
// The answers a native ads stand-in owes, each due at a time on the stand-in's own clock (frames or
// unscaled seconds) and brought by a chosen thread. Once a frame the owner hands the due ones to their
// workers and waits until they are delivered: an answer really arrives off the main thread, yet a
// replay sees it in the same frame every run.
#include "platform/nativeads/NativeAdsThread.h"
#include "platform/nativeads/NativeAdsWorker.h"

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class NativeAdsCallbackQueue {
public:
    using Callback = std::function<void()>;

    NativeAdsCallbackQueue() = default;
    ~NativeAdsCallbackQueue() { Stop(); }

    // Due at `due`; a Caller answer runs at once on the calling thread instead.
    void At(double due, NativeAdsThread thread, Callback callback);
    // Delivers what is due at `now` (by due time, then in the order posted) and returns once delivered.
    void DeliverDue(double now);
    // Forgets what is not delivered yet.
    void Clear();
    // Stops the workers; what is left is dropped.
    void Stop();
    std::size_t Pending() const;
    // The worker's thread (it is started on first use).
    std::thread::id WorkerId(NativeAdsThread thread);

private:
    struct Entry {
        double due;
        NativeAdsThread thread;
        Callback callback;
    };
    NativeAdsWorker& Worker(NativeAdsThread thread);

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    std::unique_ptr<NativeAdsWorker> workers_[2];
    bool stopped_ = false;
};

} // namespace platform
