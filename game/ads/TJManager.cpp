/*
 * On waking it publishes itself as the shared instance, and at start a coroutine puts one variant
 * behind the static system reference. Callers must allow for an empty system() before that
 * coroutine has run.
 */
#include "ads/TJManager.h"

#include "ads/AndroidTJ.h"
#include "ads/DummyTJ.h"
#include "ads/EditorTJ.h"

#include "engine/core/GameObject.h"

std::string TJManager::Config::ToString() const {
    return std::string("[TJManager.Config ") + (disabled ? "True" : "False") + " \"" + appId + "\" " +
           (showDefaultAlert ? "True" : "False") + "]";
}

void TJManager::Awake() {
    BaseSceneComponent::Awake();
    instance_ = this;
}

void TJManager::Start() {
    BaseSceneComponent::Start();
    StartCoroutine(StartCR());
}

engine::Routine TJManager::StartCR() {
    // The editor's fakes never run in a player's build.
    if (auto* fake = gameObject()->GetComponent<EditorTJ>()) engine::GameObject::Destroy(fake);
    // Only the Android configuration decides here; editor and iOS are not read. The inactive
    // variant is attached without a configuration.
    if (android.disabled) {
        system_ = gameObject()->AddComponent<DummyTJ>();
    } else {
        auto* working = gameObject()->AddComponent<AndroidTJ>();
        working->config = android;
        system_ = working;
    }
    co_await engine::NextFrame();
}
