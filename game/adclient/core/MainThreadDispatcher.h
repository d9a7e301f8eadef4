#pragma once
// Lets code on any thread have an action run on the engine's main thread (at once when already there,
// else in the next frame), or wait for it. Forwards to the installed implementation, the runtime
// component on the "Singletons" object.
#include "adclient/core/IMainThreadDispatcher.h"

#include <atomic>
#include <shared_mutex>

class MainThreadDispatcher {
public:
    using Action = IMainThreadDispatcher::Action;

    static bool IsMainThread();
    static bool IsMainThreadKnown();
    static void Invoke(Action action, bool runImmediately = true);
    // True once the action has run on the main thread; false when refused (see IMainThreadDispatcher).
    static bool InvokeAndWait(Action action);

    // Start-up hook: adds the runtime to the "Singletons" object and installs it.
    static void Initialize();

    // The runtime installs and removes itself. Removal waits for calls running through it.
    static void Install(IMainThreadDispatcher* dispatcher);
    static void Uninstall(IMainThreadDispatcher* dispatcher);
    static IMainThreadDispatcher* Implementation();

private:
    static void ReportMissing();

    static inline IMainThreadDispatcher* implementation = nullptr;
    // Held shared by every forwarded call, exclusively to swap the implementation.
    static inline std::shared_mutex implementationLock;
    static inline std::atomic<bool> missingReported{false};
};
