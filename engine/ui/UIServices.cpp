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
#include <utility>
#include <vector>

namespace engine {

namespace {
// Lives inside the player's hooks: when the player goes, so does this, and the weak pointer expires
// (so a new player at a dead one's address is not mistaken for it). Players may nest.
struct InstallMark {};
std::vector<std::pair<Player*, std::weak_ptr<InstallMark>>> installs;
} // namespace

void UIServices::ResolveLayout() {
    Canvas::UpdateRootCanvases();
    LayoutGroup::RebuildDirty();
}

void UIServices::Install(Player& player) {
    std::erase_if(installs, [](const auto& e) { return e.second.expired(); });
    for (const auto& e : installs)
        if (e.first == &player) return;
    auto mark = std::make_shared<InstallMark>();
    if (installs.empty()) {
        // A new world: nothing of the old one may animate or receive input in it.
        TweenService::Instance()->KillAll();
        Input::Instance()->Reset();
    }
    installs.emplace_back(&player, mark);

    player.AddFrameHook(
        FramePhase::Input,
        [mark] {
            auto events = Input::Instance()->ProcessFrame();
            Canvas::UpdateRootCanvases();
            if (EventSystem* es = EventSystem::Current(); es && es->IsActiveAndEnabled()) es->Process(events);
        },
        100); // after the front end's event pump at order 0
    player.AddFrameHook(FramePhase::PreLateUpdate,
                        [] { Animator::UpdateAll(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    player.AddFrameHook(FramePhase::Tween, [] {
        TweenService::Instance()->Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    });
    player.AddDeadlineSource([] { return TweenService::Instance()->NextDeadline(); });
    player.AddFrameHook(
        FramePhase::Draw, [] { ResolveLayout(); }, -100);

    // Pause and focus go to whichever player is running when they arrive.
    static bool forwarding = false;
    if (!forwarding) {
        forwarding = true;
        Input::Instance()->onApplicationPause.Subscribe([](bool paused) {
            if (Player* current = Player::Current()) current->ApplicationPause(paused);
        });
        Input::Instance()->onApplicationFocus.Subscribe([](bool focused) {
            if (Player* current = Player::Current()) current->ApplicationFocus(focused);
        });
    }
}

void UIServices::EnsureInstalled() {
    if (Player* p = Player::Current()) Install(*p);
}

} // namespace engine
