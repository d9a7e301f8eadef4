#pragma once
// Marks a popup's content panel, the part that pops while the popup fades.
#include "engine/core/Component.h"

class UIPopupContent : public engine::Component {
public:
    template <class V> void Fields(V&) {}
};
