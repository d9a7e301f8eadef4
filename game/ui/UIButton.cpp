/*
 * Keeps a button's opacity in step with whether it can be pressed. The accessors and the refresh
 * fetch their components through the two Require methods, which look up a missing reference and
 * store it, so later calls find it set.
 */
#include "ui/UIButton.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include <string>

void UIButton::Awake() {
    // Called for the repair alone; the returned pointers aren't needed here.
    RequireButton("Awake");
    RequireCanvasGroup("Awake");
}

void UIButton::Start() {
    RefreshCanvasGroup();
}

void UIButton::RemapReferences(const engine::CloneMap& map) {
    map.Remap(button);
    map.Remap(canvasGroup);
}

bool UIButton::Interactable() {
    engine::Button* b = RequireButton("Interactable.get");
    return b && b->Interactable();
}

void UIButton::Interactable(bool value) {
    if (engine::Button* b = RequireButton("Interactable.set")) b->Interactable(value);
    // Has to follow the setter, because the alpha is computed from the button's own state.
    RefreshCanvasGroup();
}

void UIButton::RefreshCanvasGroup() {
    engine::CanvasGroup* group = RequireCanvasGroup("RefreshCanvasGroup");
    engine::Button* b = RequireButton("RefreshCanvasGroup");
    if (!group || !b) return;
    group->alpha = b->Interactable() ? 1.0f : nonInteractableAlpha;
}

engine::Button* UIButton::RequireButton(std::string_view where) {
    if (!button) {
        engine::Debug::LogException("[UIButton." + std::string(where) + "] button is null in UIButton \"" +
                                    gameObject()->Name() + "\"");
        button = GetComponent<engine::Button>();
    }
    // Still null when the lookup found no button, so callers check the result.
    return button.Get();
}

engine::CanvasGroup* UIButton::RequireCanvasGroup(std::string_view where) {
    if (!canvasGroup) {
        engine::Debug::LogException("[UIButton." + std::string(where) +
                                    "] canvasGroup is null in UIButton \"" + gameObject()->Name() + "\"");
        canvasGroup = GetComponentInChildren<engine::CanvasGroup>(true);
    }
    return canvasGroup.Get();
}
