#pragma once
// Base of the game's managers: the first object of each manager class to wake is registered as its
// Instance; a later duplicate lives on unregistered. Managers reach one another through Instance().
#include "devtools/Tweaker.h"
#include "devtools/Watcher.h"
#include "foundation/BaseSceneComponent.h"
#include "foundation/helpers/TypeName.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

template <class T> class Singleton : public BaseSceneComponent {
public:
    // The registered manager, or null after one exception-level log line.
    static T* Instance() {
        if (T* registered = instance.Get()) return registered;
        engine::Debug::LogException(
            std::runtime_error("An instance of " + ::TypeName(typeid(T)) + " does not exist"));
        return nullptr;
    }
    // The registered manager, or null without a word (for callers that go on without it).
    static T* Find() { return instance.Get(); }
    static bool InstanceExists() { return static_cast<bool>(instance); }
    static bool InstanceDoesNotExist() { return !instance; }

    void Awake() override {
        BaseSceneComponent::Awake();
        if (!instance) instance = static_cast<T*>(this);
        engine::GameObject* owner = gameObject();
        if (!owner->template GetComponent<Watcher>()) owner->template AddComponent<Watcher>();
        if (!owner->template GetComponent<Tweaker>()) owner->template AddComponent<Tweaker>();
    }
    void OnEnable() override { BaseSceneComponent::OnEnable(); }
    void Start() override { BaseSceneComponent::Start(); }
    void OnDisable() override { BaseSceneComponent::OnDisable(); }
    void OnDestroy() override {
        BaseSceneComponent::OnDestroy();
        if (instance.Get() == static_cast<T*>(this)) instance.Reset();
    }

protected:
    Singleton() = default;

private:
    static inline engine::Ref<T> instance;
};
