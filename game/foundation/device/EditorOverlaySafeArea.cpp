#include "foundation/device/EditorOverlaySafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"

namespace Toolbox {

void EditorOverlaySafeArea::Awake() {
    rectTransform = engine::RectTransform::Of(gameObject());
}

void EditorOverlaySafeArea::Start() {
    Apply(engine::Display::SafeArea(), engine::Display::Size());
}

void EditorOverlaySafeArea::Apply(const engine::Rect& safeArea, engine::Vector2 screenSize) {
    if (!rectTransform || screenSize.x <= 0 || screenSize.y <= 0) return;
    rectTransform->AnchorMin({safeArea.x / screenSize.x, safeArea.y / screenSize.y});
    rectTransform->AnchorMax(
        {(safeArea.x + safeArea.width) / screenSize.x, (safeArea.y + safeArea.height) / screenSize.y});
}

} // namespace Toolbox
