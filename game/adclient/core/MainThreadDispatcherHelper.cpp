#include "adclient/core/MainThreadDispatcherHelper.h"

#include "engine/core/Debug.h"

#include <exception>
#include <memory>

namespace {

// Tells the waiter when the action is over, however it ends.
class WaitSignal {
public:
    WaitSignal(std::shared_ptr<MainThreadActionQueue::Waiter> waiter, MainThreadActionQueue& queue)
        : waiter(std::move(waiter)), queue(queue) {}
    ~WaitSignal() {
        waiter->Finish(true);
        queue.Forget(waiter);
    }
    WaitSignal(const WaitSignal&) = delete;
    WaitSignal& operator=(const WaitSignal&) = delete;

private:
    std::shared_ptr<MainThreadActionQueue::Waiter> waiter;
    MainThreadActionQueue& queue;
};

} // namespace

void MainThreadDispatcherHelper::Invoke(Action action, bool runImmediately, std::thread::id targetThread,
                                        MainThreadActionQueue& queue) {
    if (runImmediately && targetThread != std::thread::id() && std::this_thread::get_id() == targetThread) {
        action();
        return;
    }
    queue.Enqueue(std::move(action));
}

bool MainThreadDispatcherHelper::InvokeAndWait(Action action, std::thread::id targetThread,
                                               MainThreadActionQueue& queue) {
    if (targetThread == std::thread::id()) {
        engine::Debug::LogError("[MainThreadDispatcher] InvokeAndWait refused: the main thread is not known "
                                "yet, so nothing would ever run the action");
        return false;
    }
    if (std::this_thread::get_id() == targetThread) {
        action();
        return true;
    }
    auto waiter = std::make_shared<MainThreadActionQueue::Waiter>();
    MainThreadActionQueue* target = &queue;
    auto wrapper = [action = std::move(action), waiter, target] {
        WaitSignal signal(waiter, *target);
        if (action)
            action();
        else
            throw std::bad_function_call();
    };
    if (!queue.EnqueueWaited(std::move(wrapper), waiter)) {
        engine::Debug::LogError("[MainThreadDispatcher] InvokeAndWait refused: the dispatcher has stopped");
        return false;
    }
    return waiter->Wait();
}

void MainThreadDispatcherHelper::DispatchActions(MainThreadActionQueue& queue) {
    Action action;
    while (queue.TryDequeue(action)) {
        try {
            if (!action) throw std::bad_function_call();
            Action running = std::move(action);
            action = nullptr;
            running();
        } catch (const std::exception& ex) {
            engine::Debug::LogException("[MainThreadDispatcher] An action failed: " + std::string(ex.what()));
            return;
        } catch (...) {
            engine::Debug::LogException("[MainThreadDispatcher] An action failed with an unknown exception");
            return;
        }
    }
}
