#include "adclient/core/MainThreadDispatcherRuntime.h"

#include "adclient/core/MainThreadDispatcher.h"
#include "adclient/core/MainThreadDispatcherHelper.h"

void MainThreadDispatcherRuntime::InitializeOnLoad() {
    mainThread.store(std::this_thread::get_id());
}

void MainThreadDispatcherRuntime::ForgetMainThread() {
    mainThread.store(std::thread::id());
}

bool MainThreadDispatcherRuntime::IsMainThread() const {
    std::thread::id main = mainThread.load();
    return main != std::thread::id() && main == std::this_thread::get_id();
}

bool MainThreadDispatcherRuntime::IsMainThreadKnown() const {
    return mainThread.load() != std::thread::id();
}

void MainThreadDispatcherRuntime::Invoke(Action action, bool runImmediately) {
    MainThreadDispatcherHelper::Invoke(std::move(action), runImmediately, mainThread.load(), *actions);
}

bool MainThreadDispatcherRuntime::InvokeAndWait(Action action) {
    // The queue is shared so that a waiter outlives nothing it still touches.
    std::shared_ptr<MainThreadActionQueue> queue = actions;
    return MainThreadDispatcherHelper::InvokeAndWait(std::move(action), mainThread.load(), *queue);
}

void MainThreadDispatcherRuntime::Update() {
    MainThreadDispatcherHelper::DispatchActions(*actions);
}

void MainThreadDispatcherRuntime::OnApplicationQuit() {
    Stop();
}

void MainThreadDispatcherRuntime::OnDestroy() {
    Stop();
    SingletonSceneComponent::OnDestroy();
}

void MainThreadDispatcherRuntime::Stop() {
    // Waiters first: they hold the facade's shared lock until they are released.
    actions->Close();
    MainThreadDispatcher::Uninstall(this);
}
