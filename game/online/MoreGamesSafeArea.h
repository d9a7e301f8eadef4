#pragma once
// Fits its rectangle to the screen's safe area at start (the part no notch or rounded corner covers).
#include "engine/core/Component.h"

class MoreGamesSafeArea : public engine::Component {
public:
    template <class V> void Fields(V&) {}
    void Start() override;
};
