#pragma once
// Debug watch component that every manager carries. In a release build it removes itself as it wakes
// and holds nothing.
#include "engine/core/Component.h"

class Watcher : public engine::Component {
public:
    void Awake() override;
};
