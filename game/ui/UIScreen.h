#pragma once
// Base of the game's full screens (home, crossword, split-word). A screen sits where it was laid out
// while hidden and at (0, 0) while shown; an animated show waits 0.25 s and then slides in over 0.25 s,
// an animated hide does the reverse. The body (the object of the first canvas group below the screen) is
// active exactly while the screen is on screen, and that group's blocksRaycasts is the screen's input.
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

class UIScreen : public BaseSceneComponent {
public:
    // The body's group, found at start.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // Where the screen was laid out (recorded at wake): the hidden screen's place.
    engine::Vector2 hiddenPosition;
    bool isShowing = false;
    bool isHiding = false;
    int showCount = 0;
    int hideCount = 0;

    // (screen, animated), raised as a show or hide begins.
    static inline engine::Event<UIScreen*, bool> onShowScreen;
    static inline engine::Event<UIScreen*, bool> onHideScreen;

    // The body is known and active in the scene.
    bool visible() const;

    void Awake() override;
    void Start() override;

    virtual void Show(bool animate);
    virtual void Hide(bool animate);
    // Turns the screen's input on or off; ignored while the screen isn't visible.
    void BlocksRaycasts(bool blocks);

    // Told when an animated show or hide has ended.
    virtual void OnShowCRCompleted() {}
    virtual void OnHideCRCompleted() {}

protected:
    engine::RectTransform* rectTransform() const;

private:
    engine::Routine ShowCR();
    engine::Routine HideCR();
    void StopSlide();
    void Place(engine::Vector2 position);
    void SetBodyActive(bool active);
    void SetInput(bool on);

    engine::Coroutine slide_;
};
