#pragma once
// Test scenes: turns its object by `speed` degrees about z every frame.
#include "engine/core/Component.h"

class Rotate : public engine::Component {
public:
    float speed = 1;
    void Update() override;
};
