#pragma once
// A scene component with one live instance per class T, found or made on the "Singletons" object:
//     class MyService : public SingletonSceneComponent<MyService> { ... };
#include "adclient/core/SingletonEngineObjectHelper.h"
#include "adclient/core/SingletonSceneObject.h"

#include "foundation/helpers/TypeName.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include <typeinfo>
#include <vector>

template <class T> class SingletonSceneComponent : public engine::Component {
public:
    // The instance, made when none exists; null after the run's instance was destroyed.
    static T* Instance() {
        InstallSupplier();
        return SingletonEngineObjectHelper<T>::Instance();
    }
    static T* GetInstance() { return Instance(); }
    static bool WasDestroyed() { return SingletonEngineObjectHelper<T>::WasDestroyed(); }

    void Awake() override {
        auto* self = dynamic_cast<T*>(this);
        if (!self) {
            engine::Debug::LogError("[SingletonSceneComponent] " + TypeName() +
                                    " must be declared as class " + TypeName() +
                                    " : public SingletonSceneComponent<" + TypeName() + ">");
            return;
        }
        SingletonEngineObjectHelper<T>::Awake(self);
    }
    void OnDestroy() override {
        if (auto* self = dynamic_cast<T*>(this)) SingletonEngineObjectHelper<T>::OnDestroy(self);
    }

    // ---- What the helper needs of a scene component ----
    static std::vector<T*> LoadedInstances() {
        std::vector<T*> live;
        for (T* found : engine::FindObjectsOfType<T>(true))
            if (!found->gameObject()->IsBeingDestroyed()) live.push_back(found);
        return live;
    }
    void Keep() { engine::GameObject::DontDestroyOnLoad(gameObject()); }
    void DestroySelf() { engine::Object::Destroy(this); }

protected:
    SingletonSceneComponent() = default;

private:
    static void InstallSupplier() {
        static const bool once = (
            SingletonEngineObjectHelper<T>::Supplier =
                [] { return SingletonSceneObject::Get()->AddComponent<T>(); },
            true);
        (void)once;
    }
};
