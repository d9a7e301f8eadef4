/*
 * Finds the icon's parts and, when the icon is destroyed, ends the tweens on both targets a flight
 * uses: the transform (move and scale) and the canvas group (fade).
 */
#include "ui/UIReward.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Transform.h"

void UIReward::Awake() {
    image = gameObject()->GetComponent<engine::Image>();
    canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
}

void UIReward::OnDestroy() {
    engine::TweenService* tweens = engine::TweenService::Instance();
    tweens->Kill(engine::Transform::Of(gameObject()));
    if (engine::CanvasGroup* group = canvasGroup.Get()) tweens->Kill(group);
}
