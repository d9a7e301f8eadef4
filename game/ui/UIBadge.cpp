/*
 * Keeps a badge's visibility in the active flag of one body object, which Body() picks anew on
 * each call, so that queries and changes meet on the same object.
 */
#include "ui/UIBadge.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

engine::GameObject* UIBadge::Body() const {
    if (engine::CanvasGroup* group = canvasGroup.Get()) return group->gameObject();
    return gameObject();
}

bool UIBadge::isVisible() const {
    engine::GameObject* body = Body();
    return body && body->ActiveSelf();
}

void UIBadge::Show(bool show) {
    engine::GameObject* body = Body();
    if (!body) return;
    // Compared before SetActive overwrites the old state, so a second Show(true) in a row raises
    // nothing.
    bool changed = body->ActiveSelf() != show;
    body->SetActive(show);
    if (changed) OnVisibilityChangedEvent.Raise();
}

void UIBadge::SetText(const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

void UIBadge::Show(engine::GameObject* badge, bool show) {
    if (!badge) return;
    if (UIBadge* b = badge->GetComponent<UIBadge>())
        b->Show(show);
    else
        badge->SetActive(show);
}
