#pragma once
// The dispatcher's component on the "Singletons" object: drains the queue once per frame on the main
// thread. At the quit step, or when it goes away, it stops: waiters are released with a failed result
// and what is posted later is dropped.
#include "adclient/core/IMainThreadDispatcher.h"
#include "adclient/core/MainThreadActionQueue.h"
#include "adclient/core/SingletonSceneComponent.h"

#include <atomic>
#include <memory>
#include <thread>

class MainThreadDispatcherRuntime : public SingletonSceneComponent<MainThreadDispatcherRuntime>,
                                    public IMainThreadDispatcher {
public:
    // Start-up hook: records the current thread as the main thread.
    static void InitializeOnLoad();
    // No main thread recorded (tests that need the state before start-up).
    static void ForgetMainThread();
    static std::thread::id MainThreadId() { return mainThread.load(); }

    bool IsMainThread() const override;
    bool IsMainThreadKnown() const override;
    void Invoke(Action action, bool runImmediately) override;
    bool InvokeAndWait(Action action) override;

    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    std::size_t QueuedCount() const { return actions->Count(); }

private:
    void Stop();

    static inline std::atomic<std::thread::id> mainThread{};
    std::shared_ptr<MainThreadActionQueue> actions = std::make_shared<MainThreadActionQueue>();
};
