#pragma once
// The dispatcher's locked first-in first-out queue of actions, with the waiters of InvokeAndWait.
// Once closed (the quit step, or the dispatcher going away) it releases every waiter with a failed
// result, refuses new waits and drops what is posted, with one log line.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class MainThreadActionQueue {
public:
    using Action = std::function<void()>;

    // One InvokeAndWait caller: signalled once, with whether the action ran.
    class Waiter {
    public:
        void Finish(bool ran);
        // Blocks until Finish; answers its value.
        bool Wait();

    private:
        std::mutex mutex;
        std::condition_variable signal;
        bool done = false;
        bool ran = false;
    };

    // Appends the action; false (dropped) when the queue is closed.
    bool Enqueue(Action action);
    // Appends the action together with its waiter, who is released failed if the queue closes first.
    bool EnqueueWaited(Action action, const std::shared_ptr<Waiter>& waiter);
    // Removes the first action; false when there is none.
    bool TryDequeue(Action& action);
    // Forgets the waiter once its action has run.
    void Forget(const std::shared_ptr<Waiter>& waiter);

    // Drops what is queued, releases the waiters failed; later posts are dropped.
    void Close();
    bool IsClosed() const;
    std::size_t Count() const;

private:
    void ReportDropped();

    mutable std::mutex mutex;
    std::deque<Action> actions;
    std::vector<std::shared_ptr<Waiter>> waiters;
    bool closed = false;
    bool droppedReported = false;
};
