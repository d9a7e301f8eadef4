#pragma once
// Easing curves for tweens. Each maps the normalised time 0..1 of one loop to a progress that starts at 0
// and ends at 1 (back and elastic overshoot in between).
//
// The service's default ease is OutQuad: a tween whose ease is never set starts fast and slows into its
// end value. Scenes and views that say "the default ease" mean this one.
namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress at normalised time t (clamped to 0..1).
float EaseValue(Ease ease, float t);

const char* ToString(Ease ease);

} // namespace engine
