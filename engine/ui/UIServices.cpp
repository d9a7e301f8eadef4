#include "engine/ui/UIServices.h"

#include "engine/anim/Animator.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutGroup.h"

#include <memory>

namespace engine {

namespace {
// Lives inside the player's hooks: when the player goes, so does this, and the weak pointer expires.
struct InstallMark {};
std::weak_ptr<InstallMark> installed;
Player* installedOn = nullptr;
} // namespace

void UIServices::ResolveLayout() {
    Canvas::UpdateRootCanvases();
    LayoutGroup::RebuildDirty();
    Canvas::RefreshSelectables();
}

void UIServices::Install(Player& player) {
    if (!installed.expired() && installedOn == &player) return;
    auto mark = std::make_shared<InstallMark>();
    installed = mark;
    installedOn = &player;

    // A new world: nothing of the old one may animate or receive input in it.
    TweenService::Instance()->KillAll();
    Input::Instance()->Reset();

    Player* p = &player;
    player.AddFrameHook(
        FramePhase::Input,
        [mark, p] {
            Input* input = Input::Instance();
            auto events = input->ProcessFrame();
            Canvas::UpdateRootCanvases();
            if (EventSystem* es = EventSystem::current(); es && es->IsActiveAndEnabled()) es->Process(events);
            (void)p;
        },
        100); // after the front end's event pump at order 0
    player.AddFrameHook(FramePhase::PreLateUpdate,
                        [] { Animator::UpdateAll(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    player.AddFrameHook(FramePhase::Tween, [] {
        TweenService::Instance()->Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    });
    player.AddFrameHook(
        FramePhase::Draw, [] { ResolveLayout(); }, -100);

    static EventToken pauseToken = 0, focusToken = 0;
    Input::Instance()->onApplicationPause.Unsubscribe(pauseToken);
    Input::Instance()->onApplicationFocus.Unsubscribe(focusToken);
    pauseToken = Input::Instance()->onApplicationPause.Subscribe([p](bool paused) {
        if (Player::Current() == p) p->ApplicationPause(paused);
    });
    focusToken = Input::Instance()->onApplicationFocus.Subscribe([p](bool focused) {
        if (Player::Current() == p) p->ApplicationFocus(focused);
    });
}

void UIServices::EnsureInstalled() {
    if (Player* p = Player::Current()) Install(*p);
}

} // namespace engine
