#pragma once
// One receiver of a signal: a scene object and the name of the method to run on its components.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <string>

struct SignalTarget {
    engine::Ref<engine::GameObject> sceneObject;
    std::string method;
};
