#pragma once
// Scales a root canvas to the screen. In ScaleWithScreenSize mode the canvas is laid out at the reference
// resolution and scaled by 2^lerp(log2(w / refW), log2(h / refH), match): match 0 follows the width,
// 1 the height.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f; // ConstantPixelSize
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    // The canvas covers the screen's safe area (what the device leaves to the app: below a notch or a
    // banner strip) instead of the whole screen, and scales to that area.
    bool fitSafeArea = false;
    template <class V> void Fields(V& v) {
        v("fitSafeArea", fitSafeArea);
        v("uiScaleMode", uiScaleMode);
        v("referenceResolution", referenceResolution);
        v("matchWidthOrHeight", matchWidthOrHeight);
        v("scaleFactor", scaleFactor);
    }

    float ComputeScaleFactor(Vector2 screenSize) const;

    // The canvases keep their root's scaler; they look again when one comes or goes.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace engine
