#pragma once
// The shared state and steps of the core library's singletons of class T (scene components and data
// assets). Any thread may ask for the instance; finding or creating it happens on the main thread, and
// a caller elsewhere waits for that.
#include "adclient/core/MainThreadDispatcher.h"
#include "adclient/core/SingletonEngineObjectHelpers.h"

#include "foundation/helpers/TypeName.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Player.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <type_traits>
#include <typeinfo>
#include <vector>

template <class T> class SingletonEngineObjectHelper {
public:
    // Makes a new instance; null when the class has none (data assets).
    static inline std::function<T*()> Supplier;

    static T* Instance() {
        Registered();
        if (applicationIsQuitting.load()) {
            engine::Debug::LogWarning("[Singleton] Instance of " + Name() +
                                      " was already destroyed on application quit and won't be created "
                                      "again - returning null");
            return nullptr;
        }
        if (T* live = Live()) return live;
        MainThreadDispatcher::InvokeAndWait([] { FindOrCreate(); });
        return _instance.load();
    }

    // Wake step of an instance (the bases call it once they know the object is a T).
    static void Awake(T* self) {
        Registered();
        T* live = Live();
        if (!live) {
            Register(self);
            self->Keep();
            return;
        }
        if (live != self) {
            engine::Debug::LogError(MoreThanOne());
            self->DestroySelf();
        }
    }

    // Destroy step: the registered instance going away means the run is ending.
    static void OnDestroy(T* self) {
        T* expected = self;
        if (_instance.compare_exchange_strong(expected, nullptr)) {
            instanceRef.Reset();
            applicationIsQuitting.store(true);
        }
    }

    static bool WasDestroyed() { return applicationIsQuitting.load(); }

    // Back to the state of a new run.
    static void Reset() {
        _instance.store(nullptr);
        instanceRef.Reset();
        applicationIsQuitting.store(false);
    }

private:
    static std::string Name() { return ::TypeName(typeid(T)); }
    static std::string MoreThanOne() {
        return "[Singleton] There should never be more than one " + Name() + " singleton";
    }

    static void Registered() {
        static const bool once = (SingletonEngineObjectHelpers::Add(&Reset), true);
        (void)once;
    }

    static void Register(T* instance) {
        _instance.store(instance);
        instanceRef = engine::Ref<engine::Object>(static_cast<engine::Object*>(instance));
    }

    // The registered instance, unless the engine has freed it. The handle is only read on the main
    // thread (where objects are freed); other threads see the pointer the destroy step clears.
    static T* Live() {
        T* current = _instance.load();
        if (!current) return nullptr;
        bool onMain = !MainThreadDispatcher::IsMainThreadKnown() || MainThreadDispatcher::IsMainThread();
        if (onMain && !instanceRef) {
            _instance.compare_exchange_strong(current, nullptr);
            return nullptr;
        }
        return current;
    }

    static void FindOrCreate() {
        if (Live()) return;
        std::vector<T*> found = T::LoadedInstances();
        if (!found.empty()) {
            Register(found.front());
            if (found.size() > 1) {
                engine::Debug::LogError(MoreThanOne());
                for (std::size_t i = 1; i < found.size(); ++i)
                    found[i]->DestroySelf();
            }
        } else if (engine::Player::Current()) {
            if (T* made = Supplier ? Supplier() : nullptr) Register(made);
        } else {
            engine::Debug::LogError("[Singleton] Creating a new " + Name() +
                                    " singleton is only allowed while the application runs");
        }
        if (T* result = _instance.load()) result->Keep();
    }

    static inline std::atomic<T*> _instance{nullptr};
    static inline std::atomic<bool> applicationIsQuitting{false};
    static inline engine::Ref<engine::Object> instanceRef; // main thread only
};
