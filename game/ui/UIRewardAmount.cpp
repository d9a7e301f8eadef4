/*
 * Runs two animations side by side on one pooled text: a rise on the transform and a fade on the
 * canvas group. The fade's sequence carries the completion callback, so both must last kSeconds
 * for the text to finish its rise before it is handed back.
 */
#include "ui/UIRewardAmount.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"

#include <string>
#include <utility>

void UIRewardAmount::Awake() {
    canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
}

void UIRewardAmount::Animate(engine::Vector3 position, float distance, int amount,
                             std::function<void()> onDone) {
    engine::Transform* t = engine::Transform::Of(gameObject());
    t->Position(position);
    if (engine::Text* label = text.Get()) label->text = "+" + std::to_string(amount);
    engine::Tweens::MoveBy(t, {0.0f, distance, 0.0f}, kSeconds).SetEase(engine::Ease::Linear);
    // The fade's sequence also ends the text: done once it has faded out.
    engine::Sequence fade = engine::TweenService::Instance()->CreateSequence();
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->alpha = 0.0f;
        // Two yoyo loops of kSeconds / 2 go up and back down: with 2 s, alpha reaches 1 at 1 s and
        // 0 again at 2 s, just as the rise ends.
        fade.SetTarget(group).Append(engine::Tweens::Fade(group, 1.0f, kSeconds / 2)
                                         .SetEase(engine::Ease::Linear)
                                         .SetLoops(2, engine::LoopType::Yoyo));
    } else {
        // Without a group there is nothing to fade, but the wait keeps the callback at the same
        // moment.
        fade.SetTarget(t).AppendInterval(kSeconds);
    }
    fade.AppendCallback(std::move(onDone));
}

void UIRewardAmount::OnDestroy() {
    engine::TweenService* tweens = engine::TweenService::Instance();
    tweens->Kill(engine::Transform::Of(gameObject()));
    if (engine::CanvasGroup* group = canvasGroup.Get()) tweens->Kill(group);
}
