#include "adclient/core/MainThreadDispatcher.h"

#include "adclient/core/MainThreadDispatcherRuntime.h"
#include "adclient/core/SingletonSceneObject.h"

#include "engine/core/Debug.h"

#include <mutex>

bool MainThreadDispatcher::IsMainThread() {
    std::shared_lock lock(implementationLock);
    return implementation && implementation->IsMainThread();
}

bool MainThreadDispatcher::IsMainThreadKnown() {
    std::shared_lock lock(implementationLock);
    return implementation && implementation->IsMainThreadKnown();
}

void MainThreadDispatcher::Invoke(Action action, bool runImmediately) {
    std::shared_lock lock(implementationLock);
    if (!implementation) {
        lock.unlock();
        ReportMissing();
        return;
    }
    if (runImmediately && implementation->IsMainThread()) {
        // Outside the lock: the action may stop the dispatcher (a quit), which takes the lock exclusively.
        lock.unlock();
        action();
        return;
    }
    implementation->Invoke(std::move(action), runImmediately);
}

bool MainThreadDispatcher::InvokeAndWait(Action action) {
    // A waiter holds the shared lock while it waits: the runtime releases every waiter before it asks
    // for the exclusive lock to uninstall itself.
    std::shared_lock lock(implementationLock);
    if (!implementation) {
        lock.unlock();
        ReportMissing();
        return false;
    }
    if (implementation->IsMainThread()) {
        lock.unlock();
        action();
        return true;
    }
    return implementation->InvokeAndWait(std::move(action));
}

void MainThreadDispatcher::Initialize() {
    engine::GameObject* host = SingletonSceneObject::Get();
    auto* runtime = host->AddComponent<MainThreadDispatcherRuntime>();
    Install(runtime);
}

void MainThreadDispatcher::Install(IMainThreadDispatcher* dispatcher) {
    std::unique_lock lock(implementationLock);
    implementation = dispatcher;
    missingReported.store(false);
}

void MainThreadDispatcher::Uninstall(IMainThreadDispatcher* dispatcher) {
    std::unique_lock lock(implementationLock);
    if (implementation == dispatcher) implementation = nullptr;
}

IMainThreadDispatcher* MainThreadDispatcher::Implementation() {
    std::shared_lock lock(implementationLock);
    return implementation;
}

void MainThreadDispatcher::ReportMissing() {
    if (missingReported.exchange(true)) return;
    engine::Debug::LogError("[MainThreadDispatcher] No dispatcher is running (not started yet, or stopped "
                            "at quit): the action is dropped, and so are later ones");
}
