#pragma once
// A headless player with one empty scene, for tests that need scene objects and frames.
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"

#include <string>

struct World {
    engine::Player player;
    double step;

    explicit World(double fixedStep = 1.0 / 60.0) : step(fixedStep) {
        engine::SceneManager::Register("Test", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Test");
    }

    template <class T> T* Add(const std::string& name = "Object", engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(name, parent)->AddComponent<T>();
    }

    void Frames(int n) { player.RunFrames(n, step); }
};
