#pragma once
// Ready-made wait-then-act routines, and the persistent host that runs the ones whose starter may be
// hidden or has no component. The first step runs inside the start call, so a wait of 0 or less acts at
// once; a routine stops, without acting, when its host is deactivated or destroyed.
// An exception from a condition or an action ends the routine (the engine logs it).
#include "foundation/helpers/Surrogate.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Toolbox {

class Routines {
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;
    // Replaces the frame time as the step of a countdown; empty: the scaled frame time.
    using DeltaTime = std::function<float()>;

    // The persistent host "[Toolbox.Routines.Surrogate]", made on first use and kept across scene loads.
    static Surrogate* surrogate();

    static engine::Routine WaitForSeconds(float seconds, DeltaTime deltaTime = {});
    static engine::Routine WaitForSecondsThenDoAction(float seconds, Action action, DeltaTime deltaTime = {});
    static engine::Routine WaitForSecondsUnscaledThenDoAction(float seconds, Action action);
    // frames = N acts N frames after the start (0: at once).
    static engine::Routine WaitForFramesThenDoAction(std::uint32_t frames, Action action);
    // The condition is asked in the first step too.
    static engine::Routine WaitForConditionThenDoAction(Condition func, Action action);
    // Acts once the time is up and the condition holds; the condition isn't asked while time remains.
    static engine::Routine WaitForSecondsAndConditionThenDoAction(float seconds, Condition func,
                                                                  Action action, DeltaTime deltaTime = {});
    // Scaled countdown: acts once the time is up or, while time remains, once the condition holds.
    static engine::Routine WaitForSecondsOrConditionThenDoAction(float seconds, Condition func, Action action,
                                                                 DeltaTime deltaTime);
    // Unscaled, checking before it counts: the frame that starts it counts, the frame that ends it doesn't.
    static engine::Routine WaitForSecondsOrConditionThenDoAction(float seconds, Condition func,
                                                                 Action action);
    static engine::Routine WaitForSecondsOrCondition(float seconds, Condition func);
    // Starts `routine` on `host` (the persistent host when it is missing), waits for its end, then acts.
    static engine::Routine WaitForRoutineThenDoAction(engine::Ref<engine::Component> host,
                                                      engine::Routine routine, Action action);
    // Calls the action with the progress 0..1 once per frame: 0 first, 1 when the time is used up.
    static engine::Routine RepeatActionForDuration(float duration, std::function<void(float)> repeatingAction,
                                                   DeltaTime deltaTime = {});
    static engine::Routine RepeatActionForDurationThenDoAction(float duration,
                                                               std::function<void(float)> repeatingAction,
                                                               Action finalAction, DeltaTime deltaTime = {});
    // After `waitFrames` frames, unloads the assets nothing uses, on the persistent host.
    static engine::Routine UnloadUnusedAssets(int waitFrames, Action onDone = {});
    static engine::Routine UnloadUnusedAssets(Action onDone = {});
    static engine::Routine LoadSceneAsyncIfNotLoaded(std::string sceneName, bool additive);

private:
    static float Step(const DeltaTime& deltaTime);
    static inline engine::Ref<Surrogate> host;
};

} // namespace Toolbox
