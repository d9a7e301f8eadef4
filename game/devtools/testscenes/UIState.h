#pragma once
// A component of the developers' test scenes: a reference to a log scroller, no behaviour.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class UIState : public engine::Component {
public:
    engine::Ref<engine::Component> logScroller;
};
