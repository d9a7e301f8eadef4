/*
 * Passes text, visibility and fading on to the parts of one day box; a part not set in the scene
 * is skipped, so a box may lack some of them.
 */
#include "economy/UIWOTDDay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"

namespace {

// Switches the part's whole game object, so anything placed under it in the scene disappears with
// it.
template <class C> void SetActive(const engine::Ref<C>& part, bool active) {
    if (C* c = part.Get()) c->gameObject()->SetActive(active);
}

} // namespace

void UIWOTDDay::ShowTick(bool show) {
    SetActive(tickIcon, show);
}

void UIWOTDDay::ShowReward(bool show) {
    SetActive(rewardIcon, show);
}

void UIWOTDDay::SetDayText(const std::string& text) {
    if (engine::Text* t = dayText.Get()) t->text = text;
}

void UIWOTDDay::SetAlpha(float alpha) {
    if (engine::CanvasGroup* g = canvasGroup.Get()) g->alpha = alpha;
}

void UIWOTDDay::SetRewardText(const std::string& text) {
    if (engine::Text* t = rewardText.Get()) t->text = text;
}

engine::Vector3 UIWOTDDay::GetRewardPosition() const {
    engine::Image* icon = rewardIcon.Get();
    engine::Transform* t = icon ? engine::Transform::Of(icon->gameObject()) : nullptr;
    // Without an icon or its transform the result is the zero vector.
    return t ? t->Position() : engine::Vector3{};
}
