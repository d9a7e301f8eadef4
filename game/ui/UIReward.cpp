#include "ui/UIReward.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

void UIReward::Awake() {
    image = gameObject()->GetComponent<engine::Image>();
    canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
}
