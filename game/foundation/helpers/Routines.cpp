/*
 * Coroutines that wait for time, frames, a condition or another routine and then run an action.
 * Most loops test first, yield a frame, then subtract that frame's delta, so a wait that is
 * already over finishes without yielding. Step supplies the delta from the caller's function or
 * the engine's scaled time. Routines that need a component to run on fall back on one shared
 * surrogate object, created on first use.
 */
#include "foundation/helpers/Routines.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"

#include <algorithm>

namespace Toolbox {

Surrogate* Routines::surrogate() {
    // Made again only when a test has torn the world down; in the game it lives for the whole run.
    if (!host) {
        engine::GameObject* object = engine::GameObject::Create("[Toolbox.Routines.Surrogate]");
        // Keeps the surrogate through scene changes, so routines running on it aren't cut off by a
        // load.
        engine::GameObject::DontDestroyOnLoad(object);
        host = object->AddComponent<Surrogate>();
    }
    return host.Get();
}

float Routines::Step(const DeltaTime& deltaTime) {
    return deltaTime ? deltaTime() : engine::Time::DeltaTime();
}

engine::Routine Routines::WaitForSeconds(float seconds, DeltaTime deltaTime) {
    float remaining = seconds;
    while (remaining > 0) {
        co_await engine::NextFrame();
        remaining -= Step(deltaTime);
    }
}

engine::Routine Routines::WaitForSecondsThenDoAction(float seconds, Action action, DeltaTime deltaTime) {
    float remaining = seconds;
    while (remaining > 0) {
        co_await engine::NextFrame();
        remaining -= Step(deltaTime);
    }
    action();
}

// Unscaled time keeps this wait running when the game's time scale is zero.
engine::Routine Routines::WaitForSecondsUnscaledThenDoAction(float seconds, Action action) {
    float remaining = seconds;
    while (remaining > 0) {
        co_await engine::NextFrame();
        remaining -= engine::Time::UnscaledDeltaTime();
    }
    action();
}

// Zero frames runs the action at once; 2 yields twice and runs it after the second.
engine::Routine Routines::WaitForFramesThenDoAction(std::uint32_t frames, Action action) {
    while (frames > 0) {
        co_await engine::NextFrame();
        --frames;
    }
    action();
}

engine::Routine Routines::WaitForConditionThenDoAction(Condition func, Action action) {
    while (!func())
        co_await engine::NextFrame();
    action();
}

engine::Routine Routines::WaitForSecondsAndConditionThenDoAction(float seconds, Condition func, Action action,
                                                                 DeltaTime deltaTime) {
    float remaining = seconds;
    // The condition isn't asked until the time is used up, and it must hold at that check. Having
    // been true earlier doesn't count.
    while (remaining > 0 || !func()) {
        co_await engine::NextFrame();
        remaining -= Step(deltaTime);
    }
    action();
}

engine::Routine Routines::WaitForSecondsOrConditionThenDoAction(float seconds, Condition func, Action action,
                                                                DeltaTime deltaTime) {
    float remaining = seconds;
    // Whichever comes first ends the wait, and the action isn't told which it was.
    while (remaining > 0 && !func()) {
        co_await engine::NextFrame();
        remaining -= Step(deltaTime);
    }
    action();
}

engine::Routine Routines::WaitForSecondsOrConditionThenDoAction(float seconds, Condition func,
                                                                Action action) {
    while (seconds > 0 && !func()) {
        // Here the delta is taken before the yield, so the frame in which the wait begins already
        // counts towards it.
        seconds -= engine::Time::UnscaledDeltaTime();
        co_await engine::NextFrame();
    }
    action();
}

engine::Routine Routines::WaitForSecondsOrCondition(float seconds, Condition func) {
    while (seconds > 0 && !func()) {
        seconds -= engine::Time::UnscaledDeltaTime();
        co_await engine::NextFrame();
    }
}

engine::Routine Routines::WaitForRoutineThenDoAction(engine::Ref<engine::Component> host,
                                                     engine::Routine routine, Action action) {
    // The parameter hides the static member of the same name. Without a live host the routine runs
    // on the surrogate.
    engine::Component* runner = host ? host.Get() : surrogate();
    engine::Coroutine started = runner->StartCoroutine(std::move(routine));
    co_await started;
    action();
}

engine::Routine Routines::RepeatActionForDuration(float duration, std::function<void(float)> repeatingAction,
                                                  DeltaTime deltaTime) {
    float elapsed = 0;
    repeatingAction(0.0f);
    while (true) {
        co_await engine::NextFrame();
        // Tested after the yield, so the routine ends one frame after the action got 1. With
        // duration 1 and steps of 0.4 the action receives 0, 0.4, 0.8 and 1, the last clamped from
        // 1.2. A duration of zero leaves here before the division, having passed only 0.
        if (!(elapsed < duration)) co_return;
        elapsed += Step(deltaTime);
        repeatingAction(std::clamp(elapsed / duration, 0.0f, 1.0f));
    }
}

engine::Routine Routines::RepeatActionForDurationThenDoAction(float duration,
                                                              std::function<void(float)> repeatingAction,
                                                              Action finalAction, DeltaTime deltaTime) {
    co_await RepeatActionForDuration(duration, std::move(repeatingAction), std::move(deltaTime));
    finalAction();
}

engine::Routine Routines::UnloadUnusedAssets(int waitFrames, Action onDone) {
    while (waitFrames > 0) {
        --waitFrames;
        co_await engine::NextFrame();
    }
    // The moved callback selects the overload below, which does the unloading. It runs on the
    // surrogate, and this routine waits for it to end.
    engine::Coroutine unloading = surrogate()->StartCoroutine(UnloadUnusedAssets(std::move(onDone)));
    co_await unloading;
}

engine::Routine Routines::UnloadUnusedAssets(Action onDone) {
    // The engine drops unused assets at once, so this is done within its first step.
    engine::Resources::UnloadUnusedAssets();
    if (onDone) onDone();
    co_return;
}

engine::Routine Routines::LoadSceneAsyncIfNotLoaded(std::string sceneName, bool additive) {
    // A scene that is already loaded ends the routine at once, so it isn't loaded a second time.
    if (engine::SceneManager::IsLoaded(sceneName)) co_return;
    engine::AsyncOperationPtr loading = engine::SceneManager::LoadSceneAsync(sceneName, additive);
    co_await loading;
}

} // namespace Toolbox
