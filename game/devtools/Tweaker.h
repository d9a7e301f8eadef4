#pragma once
// Debug tweak component that every manager carries. In a release build it removes itself as it wakes
// and holds nothing.
#include "engine/core/Component.h"

class Tweaker : public engine::Component {
public:
    void Awake() override;
};
