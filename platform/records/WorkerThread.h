#pragma once
// One thread of a stand-in service, on which its answers arrive as they would from the real SDK's own
// threads. Jobs run in the order posted, each no earlier than its due time; a job may post more. The
// thread finishes the jobs already due and stops when the worker is destroyed.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class WorkerThread {
public:
    WorkerThread();
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Post(std::function<void()> job, std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // True on the worker's own thread.
    bool IsCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    struct Job {
        std::chrono::steady_clock::time_point due;
        std::function<void()> run;
    };
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace platform
