/*
 * Stores the bar's value in the image's vertical scale, so SetValue, Value and the fill animation
 * share no separate number that could drift from the picture.
 */
#include "puzzle/UIMapProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Transform.h"

void UIMapProgressBar::RemapReferences(const engine::CloneMap& map) {
    map.Remap(barImage);
}

void UIMapProgressBar::SetValue(float val) {
    if (engine::Image* image = barImage.Get())
        if (auto* t = engine::Transform::Of(image->gameObject())) t->LocalScaleY(engine::Mathf::Clamp01(val));
}

float UIMapProgressBar::Value() const {
    engine::Image* image = barImage.Get();
    auto* t = image ? engine::Transform::Of(image->gameObject()) : nullptr;
    return t ? t->LocalScale().y : 0.0f;
}

void UIMapProgressBar::AnimateProgress(float delay) {
    // A bar hidden by itself or by a parent starts no animation and keeps its value.
    if (gameObject()->ActiveInHierarchy()) StartCoroutine(AnimateProgressCR(delay));
}

engine::Routine UIMapProgressBar::AnimateProgressCR(float delay) {
    SetValue(0);
    co_await engine::WaitForSeconds(delay);
    float t = 0;
    while (t < 1.0f) {
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
        // The last step may overshoot, say 0.98 + 0.03 = 1.01; SetValue clamps it, so the bar ends
        // at exactly 1.
        SetValue(t);
    }
}
