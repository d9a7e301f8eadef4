#pragma once
// The home screen's dropdown: a panel that unfolds below its button (its height and alpha grow from 0
// over 0.25 s) and folds away the same way. A full-screen touch box behind it takes a tap anywhere
// outside the panel and closes it.
#include "ui/TouchBox.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Transform;
} // namespace engine

class UIDropdownPanel : public engine::Component {
public:
    static constexpr float Duration = 0.25f;

    // Set in the scene.
    engine::Ref<engine::RectTransform> dropdownButton;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<TouchBox> touchBox;
    engine::Ref<engine::Transform> panel;

    UIDropdownPanel() = default;
    UIDropdownPanel(const UIDropdownPanel& other)
        : engine::Component(other), dropdownButton(other.dropdownButton), canvasGroup(other.canvasGroup),
          touchBox(other.touchBox), panel(other.panel) {}

    bool IsVisible() const;
    void Show();
    void Hide();
    engine::Routine ShowCR();
    engine::Routine HideCR();
    // Wired to the touch box: a tap outside the panel closes it.
    void OnTouchEnded(const TouchBox::TouchData& data);

    void Awake() override;
    void Start() override;

    template <class V> void Fields(V& v) {
        v("dropdownButton", dropdownButton);
        v("canvasGroup", canvasGroup);
        v("touchBox", touchBox);
        v("panel", panel);
    }

private:
    engine::Routine StartCR();
    void SetTouchBoxActive(bool active);
    void KillTweens();
};
