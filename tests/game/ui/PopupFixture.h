/*
 * Builds popups for the UI tests and reads their state back. MakeLaidOut creates the object tree
 * and puts the popup component on its root; MakePopup calls it, then adds a button to the content
 * whose click goes to OnButtonClick. The accessors read through references that a popup finds when
 * it starts, so a test steps a frame before using them. The popup on screen is tracked in a
 * static, which TearDown clears between tests.
 */
#pragma once
// A popup laid out like the game's: body (canvas group) > background (touch box) and content (with an OK
// button); built hidden off screen at `hiddenPosition`.
#include "UISceneFixture.h"

#include "ui/TouchBox.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupContent.h"
#include "ui/UITouchBox.h"

#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <string>
#include <utility>
#include <vector>

struct TestPopup : UIPopup {
    static constexpr int OK = 1;
    std::vector<std::string> hooks;
    // CanHide() is read at the moment of the call, so the entry tells whether the popup already
    // counted as shown when its texts were filled.
    void Refresh() override { hooks.push_back("Refresh" + std::string(CanHide() ? " shown" : " hidden")); }
    void OnShow() override { hooks.push_back("OnShow"); }
    void OnHide() override { hooks.push_back("OnHide"); }
};

class PopupFixture : public UISceneFixture {
protected:
    struct Parts {
        TestPopup* popup;
        engine::RectTransform* background;
        engine::RectTransform* ok;
    };

    // A popup of class P with the layout alone (no buttons).
    template <class P> P* MakeLaidOut(const std::string& name, engine::Vector2 hiddenPosition = {0, 4000}) {
        auto* rt = MakeRect(name.c_str(), nullptr, hiddenPosition, {1080, 1920});
        auto* body = MakeFill("Body", rt->gameObject());
        body->gameObject()->AddComponent<engine::CanvasGroup>();
        auto* background = MakeFill("Background", body->gameObject());
        background->gameObject()->AddComponent<TouchBox>();
        background->gameObject()->AddComponent<UITouchBox>();
        auto* content = MakeRect("Content", body->gameObject(), {0, 0}, {600, 400});
        content->gameObject()->AddComponent<UIPopupContent>();
        // Added last, so the body, touch box and content already exist when the popup looks for
        // its parts.
        return rt->gameObject()->template AddComponent<P>();
    }

    Parts MakePopup(const std::string& name, bool disableTouchBox = false,
                    engine::Vector2 hiddenPosition = {0, 4000}) {
        auto* popup = MakeLaidOut<TestPopup>(name, hiddenPosition);
        auto* rt = engine::RectTransform::Of(popup->gameObject());
        // These names must match the ones MakeLaidOut gives its objects.
        auto* background = engine::RectTransform::Of(rt->gameObject()->Find("Body")->Find("Background"));
        auto* content = rt->gameObject()->Find("Body")->Find("Content");
        auto* ok = MakeRect("Ok", content, {0, -100}, {200, 100});
        ok->gameObject()->AddComponent<engine::Image>();
        auto* button = ok->gameObject()->AddComponent<engine::Button>();
        popup->disableTouchBox = disableTouchBox;
        button->onClick.Subscribe([popup] { popup->OnButtonClick(TestPopup::OK); });
        return {popup, background, ok};
    }

    // A point on the background, clear of the content panel.
    engine::Vector2 BackgroundPoint() const { return {100, 100}; }

    static bool BodyActive(const UIPopup* p) { return p->canvasGroup->gameObject()->ActiveSelf(); }
    static float Alpha(const UIPopup* p) { return p->canvasGroup->alpha; }
    // Reads x alone, which stands for the whole scale only while x and y are scaled alike.
    static float ContentScale(const UIPopup* p) {
        return engine::Transform::Of(p->content->gameObject())->LocalScale().x;
    }
    static bool ContentInput(const UIPopup* p) { return p->contentCanvasGroup->blocksRaycasts; }

    // activePopup is static and outlives the test, so it is reset before the base fixture tears
    // down; otherwise the next test could start with this one's popup as the active one.
    void TearDown() override {
        UIPopup::activePopup.Reset();
        UISceneFixture::TearDown();
    }
};
