#pragma once
// Root of every component of the game: the five lifecycle steps as overridable operations, and a flag
// that tells others whether this component's start step has run.
// A derived class that overrides a step calls its base's step first, then does its own work.
#include "engine/core/Component.h"

class BaseSceneComponent : public engine::Component {
public:
    // False from construction and again after the wake step; true once the start step has run.
    bool StartDone() const { return startDone_; }

    void Awake() override { startDone_ = false; }
    void OnEnable() override {}
    void Start() override { startDone_ = true; }
    void OnDisable() override {}
    void OnDestroy() override {}

private:
    bool startDone_ = false;
};
