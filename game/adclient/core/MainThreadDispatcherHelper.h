#pragma once
// The dispatcher's work on a given target thread and queue (the runtime passes the main thread and its
// own queue; tests pass their own).
#include "adclient/core/MainThreadActionQueue.h"

#include <atomic>
#include <functional>
#include <thread>

class MainThreadDispatcherHelper {
public:
    using Action = std::function<void()>;

    // At once on the caller's stack when runImmediately and the caller is the target thread (an
    // exception reaches the caller); otherwise appended for the next drain.
    static void Invoke(Action action, bool runImmediately, std::thread::id targetThread,
                       MainThreadActionQueue& queue);
    // Inline on the target thread; elsewhere queued and waited for. Refused (false, an error line) while
    // the target thread is unknown (no thread could ever drain it) or the queue is closed.
    static bool InvokeAndWait(Action action, std::thread::id targetThread, MainThreadActionQueue& queue);
    // Runs the queued actions in order, each outside the lock; what they queue runs in the same drain.
    // An action that throws is logged at exception level and ends the drain: the rest wait for the
    // next one.
    static void DispatchActions(MainThreadActionQueue& queue);
};
