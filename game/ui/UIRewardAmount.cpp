#include "ui/UIRewardAmount.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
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
    engine::Transform::Of(gameObject())->Position(position);
    if (engine::Text* label = text.Get()) label->text = "+" + std::to_string(amount);
    StartCoroutine(AnimateCR(distance, std::move(onDone)));
}

engine::Routine UIRewardAmount::AnimateCR(float distance, std::function<void()> onDone) {
    engine::Transform* t = engine::Transform::Of(gameObject());
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->alpha = 0.0f;
        engine::Tweens::Fade(group, 1.0f, kSeconds / 2)
            .SetEase(engine::Ease::Linear)
            .SetLoops(2, engine::LoopType::Yoyo);
    }
    engine::Tweens::MoveBy(t, {0.0f, distance, 0.0f}, kSeconds).SetEase(engine::Ease::Linear);
    co_await engine::WaitForSeconds(kSeconds);
    if (onDone) onDone();
}
