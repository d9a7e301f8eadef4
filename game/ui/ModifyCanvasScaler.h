#pragma once
// Tall phones (height over width above 1.8) lay the canvas out closer to matching its height, so the
// screens don't run off the sides.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

#include <optional>

namespace engine {
class CanvasScaler;
}

class ModifyCanvasScaler : public engine::Component {
public:
    static constexpr double kTallRatio = 1.8;
    static constexpr float kTallMatch = 0.55f;

    // The scaler on the same object.
    engine::Ref<engine::CanvasScaler> canvasScaler;
    template <class V> void Fields(V& v) { v("canvasScaler", canvasScaler); }

    // The match a screen of this size gets, or none to keep the scene's value (also for a screen whose
    // width is not yet known, 0 or less).
    static std::optional<float> MatchFor(engine::Vector2 screenSize);

    void Awake() override;
    void Start() override;
};
