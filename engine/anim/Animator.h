#pragma once
// Plays named states, each a clip, and moves between them on parameters (bools and triggers) or when a
// clip ends. Disabling the component pauses it where it is; enabling resumes. Events on a clip's
// timeline call the handlers named after them: components on the animator's object that implement
// AnimationEventReceiver, and handlers added with AddEventHandler. An event nobody takes is logged once.
//
// Animators advance once per frame after the updates (scaled time, or unscaled per animator).
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Animator : public Component {
public:
    struct Condition {
        std::string parameter;
        bool value = true; // bools: the value it must have; triggers: always true
    };
    struct Transition {
        std::string from; // "" from any state
        std::string to;
        std::vector<Condition> conditions;
        // Leave only once the state's normalized time reaches exitTime (1: the end of its clip).
        bool hasExitTime = false;
        float exitTime = 1.0f;
    };

    bool unscaledTime = false;
    float speed = 1.0f;

    Animator() = default;
    // A clone has the states, transitions and parameters, starts in its default state, and has no
    // handlers added with AddEventHandler (those belong to whoever added them).
    Animator(const Animator& o)
        : Component(o), unscaledTime(o.unscaledTime), speed(o.speed), states_(o.states_),
          defaultState_(o.defaultState_), transitions_(o.transitions_), bools_(o.bools_),
          triggerNames_(o.triggerNames_) {}

    // ---- Set-up ----
    // The first state added is the default state.
    Animator& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float stateSpeed = 1.0f);
    Animator& AddTransition(Transition t);
    Animator& AddBool(std::string name, bool value = false);
    Animator& AddTrigger(std::string name);
    void AddEventHandler(std::string functionName, std::function<void(const AnimationEvent&)> handler);

    // ---- Parameters ----
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // ---- Playback ----
    void Play(const std::string& state, float normalizedTime = 0.0f);
    const std::string& CurrentStateName() const { return state_; }
    bool IsInState(const std::string& state) const { return state_ == state; }
    // Time in the current state over its clip's length (grows past 1 for a clip that doesn't loop).
    float NormalizedTime() const;
    // Advances by dt seconds: events, properties, transitions.
    void Advance(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Advances every enabled animator (the frame's animator step).
    static void UpdateAll(float deltaTime, float unscaledDeltaTime);

private:
    struct State {
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1.0f;
    };
    void Enter(const std::string& state, float time);
    // False when a handler destroyed the animator.
    bool FireEvents(const AnimationClip& clip, double from, double to);
    void Dispatch(const AnimationEvent& e);
    bool TryTransitions();

    std::map<std::string, State> states_;
    std::string defaultState_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool> bools_;
    std::set<std::string> triggerNames_;
    std::set<std::string> triggers_;
    std::map<std::string, std::function<void(const AnimationEvent&)>> handlers_;
    std::set<std::string> unhandledLogged_;
    std::string state_;
    double time_ = 0.0;    // double, so a long run of fixed steps lands events on their frames
    bool entered_ = false; // events at time 0 of the state still to fire
};

} // namespace engine
