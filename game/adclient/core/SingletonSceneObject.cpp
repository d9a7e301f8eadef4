/*
 * Caches the host object in a reference and makes a new one whenever that yields null.
 */
#include "adclient/core/SingletonSceneObject.h"

engine::GameObject* SingletonSceneObject::Get() {
    if (engine::GameObject* existing = sceneObject.Get()) return existing;
    engine::GameObject* created = engine::GameObject::Create(Name);
    engine::GameObject::DontDestroyOnLoad(created);
    sceneObject = created;
    return created;
}
