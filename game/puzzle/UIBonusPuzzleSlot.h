/*
 * Holds only scene references and no logic: UIBonusPuzzlesPopup::RefreshSlot switches these parts
 * on and off and writes their texts by the slot's state, and Fields pairs each reference with its
 * name.
 */
#pragma once
// The view of one bonus slot in the bonus-puzzles popup; the popup fills it from the slot's state.
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Object.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
} // namespace engine

class UIBonusPuzzleSlot : public BaseSceneComponent {
public:
    // ---- Set in the scene ----
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // Not interactable while the slot is Empty.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Text> phraseText;
    engine::Ref<engine::GameObject> topOverlay;
    // Words left and total, shown only in the Continue state.
    engine::Ref<engine::Text> infoText;
    // Shown only in the Timer state; the popup's countdown rewrites it about once a second.
    engine::Ref<engine::Text> timerText;
    // Shown for Open and Cost, the states that still need an unlock and have no timer running.
    engine::Ref<engine::GameObject> padlock;
    engine::Ref<engine::GameObject> unlocked;
    engine::Ref<engine::GameObject> topClock;
    engine::Ref<engine::GameObject> newLabel;
    engine::Ref<engine::GameObject> bottomOverlay;
    engine::Ref<engine::Text> actionText;
    engine::Ref<engine::GameObject> lightning;
    engine::Ref<engine::GameObject> bottomClock;
    // Shown with a price, so for Timer and Cost.
    engine::Ref<engine::GameObject> token;
    engine::Ref<engine::Text> tokenText;

    template <class V> void Fields(V& v) {
        v("canvasGroup", canvasGroup);
        v("button", button);
        v("buttonImage", buttonImage);
        v("phraseText", phraseText);
        v("topOverlay", topOverlay);
        v("infoText", infoText);
        v("timerText", timerText);
        v("padlock", padlock);
        v("unlocked", unlocked);
        v("topClock", topClock);
        v("newLabel", newLabel);
        v("bottomOverlay", bottomOverlay);
        v("actionText", actionText);
        v("lightning", lightning);
        v("bottomClock", bottomClock);
        v("token", token);
        v("tokenText", tokenText);
    }
};
