/*
 * Computes a canvas scale from a given screen size on demand, and tells Canvas when this component
 * comes or goes.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::OnEnable() {
    Canvas::HierarchyChanged();
}
void CanvasScaler::OnDisable() {
    Canvas::HierarchyChanged();
}
void CanvasScaler::OnDestroy() {
    Canvas::HierarchyChanged();
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    // Keeps zero and negative ratios away from the logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    float w = screen.x / referenceResolution.x, h = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
        return std::min(w, h);
    case ScreenMatchMode::Shrink:
        return std::max(w, h);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
        float match = Mathf::Clamp01(matchWidthOrHeight);
        // Blending logarithms lets opposite ratios cancel: w 2 and h 0.5 at match 0.5 give 2^0 =
        // 1, where a plain average would give 1.25.
        float logW = std::log2(w), logH = std::log2(h);
        return std::pow(2.0f, Mathf::LerpUnclamped(logW, logH, match));
    }
    }
}

} // namespace engine
