#pragma once
// Test scenes: a stand-alone copy of the popup's fade and pop, to reproduce a fault of the popups. Show
// and Hide each start their own animation and neither stops the other, so both run when called together
// and each ends in its own final state.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

#include <functional>

namespace engine {
class CanvasGroup;
}
class UIPopupContent;

class PopupBug : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.2f;

    engine::Ref<UIPopupContent> content;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::CanvasGroup> contentCanvasGroup;
    engine::Vector2 hiddenPosition;

    void Awake() override;
    void Start() override;

    void Show();
    // `onDone` runs once the body is hidden.
    void Hide(std::function<void()> onDone = {});

private:
    engine::Routine DeactivateCR();
    engine::Routine ShowCR();
    engine::Routine HideCR(std::function<void()> onDone);
    void SetAlpha(float alpha);
    void SetContentScale(float scale);
    void SetContentInput(bool on);
    void SetBodyActive(bool active);
    void Place(engine::Vector2 position);
};
