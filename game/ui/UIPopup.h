#pragma once
// Base of the game's popups. Each lives in the main scene once and is shown and hidden, never made per
// use. It fades in and pops (the content swells by 3 % and settles) over 0.2 s, fades out the same way,
// and reports one integer per button through its callback: CLOSE (0) for the close button and for a tap
// on the background once the fade-in has ended; subclasses add their own codes (OK 1 and so on).
//
// Layout it expects below its object: one canvas group whose object is the body (active exactly while
// the popup is on screen), holding a full-size background with a UITouchBox and the content panel
// marked with UIPopupContent.
//
// There is no queue: `activePopup` is the popup shown last and not yet fully hidden. Code that opens a
// popup on its own checks that none is active; the popup facade opens a follow-up from the `onDone` of
// the previous popup's Hide, which runs once that popup is fully hidden.
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <vector>

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine
class UITouchBox;
class UIPopupContent;

class UIPopup : public BaseSceneComponent {
public:
    static constexpr int CLOSE = 0;

    // Set in the scene: the background doesn't close the popup.
    bool disableTouchBox = false;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<UITouchBox> touchBox;
    engine::Ref<UIPopupContent> content;
    // Added to the content at start; while it blocks raycasts the buttons and the background take taps.
    engine::Ref<engine::CanvasGroup> contentCanvasGroup;
    // The result callback; it stays set after the popup closes, until the next SetAction.
    std::function<void(int)> action;
    engine::Vector2 hiddenPosition;
    int showCount = 0;

    // The popup shown last and not yet fully hidden, or none.
    static inline engine::Ref<UIPopup> activePopup;

    static inline engine::Event<UIPopup*> onShow;
    static inline engine::Event<UIPopup*> onHide;
    static inline engine::Event<UIPopup*, int> onInvokedAction;

    // The body is not on screen / is on screen.
    bool CanShow() const;
    bool CanHide() const;
    bool isActive() const { return activePopup.Get() == this; }
    bool blocksRaycasts() const;
    void blocksRaycasts(bool value);
    bool interactable() const;
    void interactable(bool value);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Wired to each button in the scene with the button's code.
    virtual void OnButtonClick(int button);
    virtual void SetAction(std::function<void(int)> callback);
    virtual void Show();
    virtual void Refresh() {}
    // Fades out; `onDone` runs once the popup is fully hidden.
    virtual void Hide(std::function<void()> onDone = {});
    virtual void InvokeAction(int result);
    virtual void OnShow() {}
    virtual void OnHide() {}

    // Tester actions.
    void Debug_Show() { Show(); }
    void Debug_Hide() { Hide(); }
    void Debug_Refresh() { Refresh(); }
    bool Debug_CanShow() const { return CanShow(); }
    bool Debug_CanHide() const { return CanHide(); }

    // Length of each fade.
    static constexpr float kFadeSeconds = 0.2f;

private:
    engine::Routine HideOnStartCR();
    engine::Routine FadeInCR();
    engine::Routine FadeOutCR();
    void EndFadeOut();
    void BackgroundTapped();
    void SetAlpha(float alpha);
    void SetContentScale(float scale);
    void SetContentInput(bool on);
    void SetBodyActive(bool active);
    void Place(engine::Vector2 position);
    bool BodyActive() const;

    engine::Coroutine fade_;
    bool fadingOut_ = false;
    // The onDone steps of the fade-out in progress (a second Hide adds its own).
    std::vector<std::function<void()>> hideDone_;
};
