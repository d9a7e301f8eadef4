/*
 * Runs the chosen animation as a coroutine, either handing the work to the tween service or
 * setting the scale itself frame by frame.
 */
#include "devtools/testscenes/Tweening.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Transform.h"

namespace {
// Null for an empty reference, which both kinds of animation test for.
engine::Transform* TransformOf(const engine::Ref<engine::Image>& image) {
    return image ? engine::Transform::Of(image->gameObject()) : nullptr;
}
} // namespace

void Tweening::Animate(int kind) {
    StartCoroutine(AnimateCR(kind));
}

engine::Routine Tweening::AnimateCR(int kind) {
    if (kind == 1) {
        co_await engine::NextFrame();
        engine::Transform* t = TransformOf(image);
        if (!t) co_return;
        // Two Yoyo loops are one way out and one way back, so the image is at its starting scale
        // again when the second tween begins.
        engine::Tweens::Scale(t, 0.0f, 1.0f)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::Linear)
            .OnComplete([t] {
                engine::Debug::Log("done");
                engine::Tweens::Scale(t, 1.25f, 0.25f)
                    .SetLoops(2, engine::LoopType::Yoyo)
                    .SetEase(engine::Ease::Linear);
            });
    } else if (kind == 2) {
        // Frames of 0.25 s sample the curve at 0, 0.25, 0.5 and 0.75; the value at 1 isn't
        // applied.
        for (float time = 0; time < 1; time += engine::Time::DeltaTime()) {
            // Looked up on every frame, so an image that goes away midway only skips the scaling.
            if (engine::Transform* t = TransformOf(image)) {
                float s = curve.Sample(time);
                t->LocalScale({s, s, s});
            }
            co_await engine::NextFrame();
        }
        engine::Debug::Log("done");
    }
}
