#include "ui/UIMenuBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

void UIMenuBar::Start() {
    Singleton::Start();
    if (!canvasGroup) canvasGroup = gameObject()->GetComponentInChildren<engine::CanvasGroup>(true, false);
}

void UIMenuBar::BlocksRaycasts(bool blocks) {
    blocks_ = blocks;
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->blocksRaycasts = blocks;
}

bool UIMenuBar::BlocksRaycasts() const {
    return blocks_;
}
