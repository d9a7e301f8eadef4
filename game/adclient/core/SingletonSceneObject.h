#pragma once
// The persistent scene object "Singletons" that hosts the core library's scene-component singletons.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class SingletonSceneObject {
public:
    static constexpr const char* Name = "Singletons";
    // The object, made on first request and kept across scene loads (main thread, with a running player).
    static engine::GameObject* Get();
    // The object when it exists, else null (no creation).
    static engine::GameObject* Find() { return sceneObject.Get(); }

private:
    static inline engine::Ref<engine::GameObject> sceneObject;
};
