#pragma once
// A rect that covers exactly the screen's safe area, to show it over a layout while designing.
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}

namespace Toolbox {

class EditorOverlaySafeArea : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    // Anchors the rect to the safe area (pixels) of a screen of this size.
    void Apply(const engine::Rect& safeArea, engine::Vector2 screenSize);

private:
    engine::RectTransform* rectTransform = nullptr;
};

} // namespace Toolbox
