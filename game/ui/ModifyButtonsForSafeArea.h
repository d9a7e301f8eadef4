#pragma once
// On screens with a safe area shorter than the screen (a home bar or a notch), the buttons this sits on
// move up by `offset` so a thumb can reach them clear of the edge.
#include "engine/core/Component.h"

class ModifyButtonsForSafeArea : public engine::Component {
public:
    float offset = 20.0f;
    template <class V> void Fields(V& v) { v("offset", offset); }

    void Start() override;
};
