/*
 * Converts the safe area into anchor fractions of the display size, once at start.
 */
#include "online/MoreGamesSafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"

void MoreGamesSafeArea::Start() {
    auto* rt = gameObject()->GetComponent<engine::RectTransform>();
    const float w = engine::Display::Width();
    const float h = engine::Display::Height();
    if (!rt || w <= 0 || h <= 0) return;
    const engine::Rect safe = engine::Display::SafeArea();
    // With w 1000, safe.x 50 and safe.width 900, the horizontal anchors become 0.05 and 0.95.
    rt->AnchorMin({safe.x / w, safe.y / h});
    rt->AnchorMax({(safe.x + safe.width) / w, (safe.y + safe.height) / h});
}
