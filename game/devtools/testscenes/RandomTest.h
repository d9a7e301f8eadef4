#pragma once
// Test scenes: shows that a seed repeats its sequence (seeds 1, 1, 2 and 3, three draws each).
#include "engine/core/Component.h"

class RandomTest : public engine::Component {
public:
    void Start() override;
};
