#pragma once
// One thread of a native ads stand-in: it runs the batches it is handed, in order, and says when a
// batch is done. It never waits on the main thread, so the main thread may wait on it.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class NativeAdsWorker {
public:
    using Callback = std::function<void()>;

    NativeAdsWorker();
    ~NativeAdsWorker();
    NativeAdsWorker(const NativeAdsWorker&) = delete;
    NativeAdsWorker& operator=(const NativeAdsWorker&) = delete;

    // Hands the batch over; it runs on the worker while the caller goes on.
    void Deliver(std::vector<Callback> batch);
    // Blocks until every batch handed over has run.
    void WaitIdle();
    // Ends the thread once the batch in hand has run; later batches are dropped.
    void Stop();
    std::thread::id Id() const { return id_; }

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Callback> pending_;
    bool busy_ = false;
    bool stopping_ = false;
    bool exited_ = false;
    std::thread thread_;
    std::thread::id id_;
};

} // namespace platform
