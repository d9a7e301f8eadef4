#pragma once
// A component of the developers' test scenes: only its scene references, no behaviour.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

class ALTouchBug : public engine::Component {
public:
    engine::Rect touch;
    engine::Ref<engine::Button> loadButton;
    engine::Ref<engine::Button> hideButton;
    engine::Ref<engine::Text> infoText;
};
