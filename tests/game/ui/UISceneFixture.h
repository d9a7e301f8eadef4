#pragma once
// The engine's headless UI world (a fixed 1/60 s clock, a 1080 x 1920 screen and canvas, an event
// system; pointers through engine::Input) with what the game's view tests add: quiet input and crash
// records at start, rects that fill their parent, steps by seconds, and the crash reporter's keys.
#include "engine/ui/UITestScene.h"

#include "game/support/ScopedCrashReporter.h"

#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

// Holds a subscription to a (static) event for the length of a test.
template <class... A> struct Subscription {
    engine::Event<A...>& event;
    engine::EventToken token;
    template <class F>
    Subscription(engine::Event<A...>& e, F&& f) : event(e), token(e.Subscribe(std::forward<F>(f))) {}
    ~Subscription() { event.Unsubscribe(token); }
};

class UISceneFixture : public uitest::UIScene {
protected:
    static constexpr double kStep = 1.0 / 60.0;

    void SetUp() override {
        engine::Input::Instance()->Reset();
        crashReporter = std::make_unique<ScopedCrashReporter>();
        uitest::UIScene::SetUp();
    }
    void TearDown() override {
        engine::Input::Instance()->Reset();
        uitest::UIScene::TearDown();
        crashReporter.reset();
    }

    // A rect that fills its parent.
    engine::RectTransform* MakeFill(const std::string& name, engine::GameObject* parent) {
        auto* rt = MakeRect(name.c_str(), parent);
        rt->Stretch();
        return rt;
    }

    // Frames covering `seconds` on the fixed step.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / kStep + 0.5)); }

    // The last value the crash reporter got for a custom key ("" when none).
    std::string CustomKey(const std::string& key) const { return crashReporter->CustomKey(key); }

    std::unique_ptr<ScopedCrashReporter> crashReporter;
};
