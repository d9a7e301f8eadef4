#pragma once
// A data asset with one live instance per class T. It has no supplier: without a loaded asset of the
// class, Instance answers null. Whoever loads an asset calls its Awake; its destruction is its destroy
// step.
//     class AdSettings : public SingletonDataAsset<AdSettings> { ... };
#include "adclient/core/MainThreadDispatcher.h"
#include "adclient/core/SingletonDataAssetDebugger.h"
#include "adclient/core/SingletonEngineObjectHelper.h"

#include "foundation/helpers/TypeName.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

template <class T> class SingletonDataAsset : public engine::Object {
public:
    static T* Instance() {
        T* instance = SingletonEngineObjectHelper<T>::Instance();
        if (instance && !SingletonDataAssetDebugger::WasDestroyed() &&
            engine::Application::IsDevelopmentBuild()) {
            engine::Ref<engine::Object> held(static_cast<engine::Object*>(instance));
            MainThreadDispatcher::Invoke(
                [held] {
                    if (!held) return;
                    if (auto* debugger = SingletonDataAssetDebugger::Instance())
                        debugger->SetSingleton(::TypeName(typeid(T)), held.Get());
                },
                true);
        }
        return instance;
    }
    static T* GetInstance() { return Instance(); }
    static bool WasDestroyed() { return SingletonEngineObjectHelper<T>::WasDestroyed(); }

    // The wake step, once the asset is loaded (main thread).
    void Awake() {
        auto* self = dynamic_cast<T*>(this);
        if (!self) {
            engine::Debug::LogError("[SingletonDataAsset] " + ::TypeName(typeid(*this)) +
                                    " must be declared as class " + ::TypeName(typeid(*this)) +
                                    " : public SingletonDataAsset<" + ::TypeName(typeid(*this)) + ">");
            return;
        }
        if (std::find(Loaded().begin(), Loaded().end(), self) == Loaded().end()) Loaded().push_back(self);
        SingletonEngineObjectHelper<T>::Awake(self);
    }

    ~SingletonDataAsset() override {
        auto& loaded = Loaded();
        for (auto it = loaded.begin(); it != loaded.end(); ++it)
            if (static_cast<engine::Object*>(*it) == static_cast<engine::Object*>(this)) {
                SingletonEngineObjectHelper<T>::OnDestroy(*it);
                loaded.erase(it);
                break;
            }
    }

    // ---- What the helper needs of a data asset ----
    static std::vector<T*> LoadedInstances() { return Loaded(); }
    void Keep() {}
    // A duplicate stays with its owner but is never the instance.
    void DestroySelf() {}

protected:
    SingletonDataAsset() = default;

private:
    static std::vector<T*>& Loaded() {
        static std::vector<T*> loaded;
        return loaded;
    }
};
