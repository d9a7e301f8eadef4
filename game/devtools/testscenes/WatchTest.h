#pragma once
// Test scenes: prints its watched member at start.
#include "engine/core/Component.h"

class WatchTest : public engine::Component {
public:
    int a = 123; // Watch
    void Start() override;
};
