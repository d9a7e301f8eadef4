#pragma once
// Runs actions on the engine's main thread for code on any thread.
#include <functional>

class IMainThreadDispatcher {
public:
    using Action = std::function<void()>;
    virtual ~IMainThreadDispatcher() = default;

    // The calling thread is the recorded main thread.
    virtual bool IsMainThread() const = 0;
    // A main thread has been recorded.
    virtual bool IsMainThreadKnown() const = 0;
    // Now when runImmediately and the caller is on the main thread; otherwise at the next drain.
    virtual void Invoke(Action action, bool runImmediately) = 0;
    // Runs the action on the main thread and returns once it has run (true, also when it threw), or
    // false when it never will: the main thread is unknown or the dispatcher has stopped.
    virtual bool InvokeAndWait(Action action) = 0;
};
