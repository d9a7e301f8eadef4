#pragma once
// A headless UI world for scene tests: a player on a fixed 1/60 s clock, a 1080 x 1920 screen, a root
// canvas (scaled from a 1080 x 1920 reference) with a raycaster, and an event system. Input goes through
// engine::Input like the front end's does; frames are stepped with Step().
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Display.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIServices.h"

#include <gtest/gtest.h>

namespace uitest {

class UIScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Display::Reset();
        engine::UIServices::Install(player);
        root = engine::GameObject::Create("Canvas");
        root->AddComponent<engine::RectTransform>();
        canvas = root->AddComponent<engine::Canvas>();
        scaler = root->AddComponent<engine::CanvasScaler>();
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
        root->AddComponent<engine::GraphicRaycaster>();
        auto* es = engine::GameObject::Create("EventSystem");
        events = es->AddComponent<engine::EventSystem>();
        engine::Canvas::UpdateRootCanvases();
    }
    void TearDown() override { engine::Display::Reset(); }

    // A rect object under `parent` (the canvas when null).
    engine::RectTransform* MakeRect(const char* name, engine::GameObject* parent = nullptr,
                                engine::Vector2 pos = {0, 0}, engine::Vector2 size = {100, 100}) {
        auto* go = engine::GameObject::Create(name, parent ? parent : root);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->AnchoredPosition(pos);
        rt->SizeDelta(size);
        return rt;
    }
    // A rect with an image, so it takes touches.
    engine::RectTransform* MakePanel(const char* name, engine::GameObject* parent = nullptr,
                                 engine::Vector2 pos = {0, 0}, engine::Vector2 size = {100, 100}) {
        auto* rt = MakeRect(name, parent, pos, size);
        rt->gameObject()->AddComponent<engine::Image>();
        return rt;
    }

    void Step(int frames = 1) { player.RunFrames(frames, 1.0 / 60.0); }
    // Screen point of the centre of a rect.
    static engine::Vector2 Center(engine::RectTransform* rt) { return rt->WorldRect().Center(); }
    void Tap(engine::Vector2 p, int id = 0) {
        engine::Input::Instance()->PointerDown(id, p);
        engine::Input::Instance()->PointerUp(id, p);
        Step();
    }

    engine::Player player;
    engine::GameObject* root = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::CanvasScaler* scaler = nullptr;
    engine::EventSystem* events = nullptr;
};

} // namespace uitest
