/*
 * At start, sets the canvas scaler's match from the screen's proportions, using the scaler found
 * in Awake if none was assigned.
 */
#include "ui/ModifyCanvasScaler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Display.h"

std::optional<float> ModifyCanvasScaler::MatchFor(engine::Vector2 screenSize) {
    if (screenSize.x <= 0) return std::nullopt;
    double ratio = static_cast<double>(screenSize.y) / static_cast<double>(screenSize.x);
    // 1080 x 1920 gives about 1.78 and keeps the scene's value; 1080 x 2400 gives 2.22 and gets
    // 0.55.
    if (ratio > kTallRatio) return kTallMatch;
    return std::nullopt;
}

void ModifyCanvasScaler::Awake() {
    if (!canvasScaler) canvasScaler = GetComponent<engine::CanvasScaler>();
}

void ModifyCanvasScaler::Start() {
    engine::CanvasScaler* scaler = canvasScaler.Get();
    if (!scaler) return;
    if (auto match = MatchFor(engine::Display::Size())) scaler->matchWidthOrHeight = *match;
}
