/*
 * Plays the clips of an object's states and advances all enabled animators once per call of
 * UpdateAll. Advance tries the transitions, fires the events the step passes over, moves time_ on,
 * applies the pose and tries the transitions again. Enter sets entered_ so that an event at the
 * very start time fires too, and Advance clears it after the step's events. Handlers run in the
 * middle of a step and may destroy the animator, so the code after them has to check before it
 * uses a member.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIServices.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Holds plain pointers without owning them: OnEnable adds an animator once and OnDisable takes it
// out.
std::vector<Animator*>& Running() {
    static std::vector<Animator*> list;
    return list;
}
} // namespace

Animator& Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float stateSpeed) {
    if (defaultState_.empty()) defaultState_ = name;
    states_[std::move(name)] = {std::move(clip), stateSpeed};
    return *this;
}

Animator& Animator::AddTransition(Transition t) {
    transitions_.push_back(std::move(t));
    return *this;
}

Animator& Animator::AddBool(std::string name, bool value) {
    bools_[std::move(name)] = value;
    return *this;
}

Animator& Animator::AddTrigger(std::string name) {
    triggerNames_.insert(std::move(name));
    return *this;
}

void Animator::AddEventHandler(std::string fn, std::function<void(const AnimationEvent&)> handler) {
    handlers_[std::move(fn)] = std::move(handler);
}

void Animator::SetBool(const std::string& name, bool value) {
    auto it = bools_.find(name);
    if (it == bools_.end()) {
        Debug::LogWarning("[Animator] parameter \"" + name + "\" does not exist");
        return;
    }
    it->second = value;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

// The trigger stays set until a transition that names it is taken or ResetTrigger is called.
void Animator::SetTrigger(const std::string& name) {
    if (!triggerNames_.count(name)) {
        Debug::LogWarning("[Animator] parameter \"" + name + "\" does not exist");
        return;
    }
    triggers_.insert(name);
}

void Animator::ResetTrigger(const std::string& name) {
    triggers_.erase(name);
}

void Animator::Awake() {
    UIServices::EnsureInstalled();
}

void Animator::OnEnable() {
    auto& r = Running();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
    // Only an animator without a state starts the default one; after a pause, state_ and time_ are
    // still there and playback goes on from them.
    if (state_.empty() && !defaultState_.empty()) Enter(defaultState_, 0.0f);
}

void Animator::OnDisable() {
    auto& r = Running();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void Animator::Play(const std::string& state, float normalizedTime) {
    auto it = states_.find(state);
    if (it == states_.end()) {
        Debug::LogWarning("[Animator] state \"" + state + "\" does not exist");
        return;
    }
    // Turns the fraction into seconds: 0.5 in a clip of 2 seconds starts at 1 second. A state
    // without a clip starts at 0.
    float len = it->second.clip ? it->second.clip->length : 0.0f;
    Enter(state, normalizedTime * len);
}

void Animator::Enter(const std::string& state, float time) {
    state_ = state;
    time_ = time;
    entered_ = true;
    auto it = states_.find(state);
    // Applies the pose at once, so the object doesn't keep the old state's pose until the next
    // Advance. Events wait for that Advance.
    if (it != states_.end() && it->second.clip)
        it->second.clip->Apply(gameObject(), static_cast<float>(time_));
}

// time_ isn't wrapped for a looping clip either: after two and a half passes this gives 2.5, so an
// exit time of 1 stays met from the end of the first pass on.
float Animator::NormalizedTime() const {
    auto it = states_.find(state_);
    if (it == states_.end() || !it->second.clip || it->second.clip->length <= 0) return 0.0f;
    return static_cast<float>(time_ / it->second.clip->length);
}

void Animator::Dispatch(const AnimationEvent& e) {
    // A handler may destroy this animator or its object: nothing of either is touched once it is gone.
    Ref<Animator> self(this);
    GameObject* go = gameObject();
    Ref<GameObject> keep(go);
    // Copied now, because the object may be gone by the time the warning is written.
    std::string name = go ? go->Name() : std::string();
    bool handled = false;
    if (auto it = handlers_.find(e.functionName); it != handlers_.end() && it->second) {
        handled = true;
        auto fn = it->second; // a copy: the handler may remove itself
        try {
            fn(e);
        } catch (const std::exception& ex) {
            Debug::LogException(ex);
        }
    }
    // Tests keep before touching go and reads the count anew each turn, as a receiver may destroy
    // the object or change its components.
    for (std::size_t i = 0; keep && i < go->ComponentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        auto* r = dynamic_cast<AnimationEventReceiver*>(c);
        if (!r || !c->IsActiveAndEnabled()) continue;
        try {
            // The call stands to the left of ||, so a receiver gets the event even when another
            // has already handled it.
            handled = r->OnAnimationEvent(e) || handled;
        } catch (const std::exception& ex) {
            handled = true;
            Debug::LogException(ex);
        }
    }
    if (!self) return;
    if (!handled && unhandledLogged_.insert(e.functionName).second)
        Debug::LogWarning("[Animator] animation event \"" + e.functionName + "\" on \"" + name +
                          "\" has no handler");
}

// Events in (from, to], plus those at `from` itself right after entering the state.
bool Animator::FireEvents(const AnimationClip& clip, double from, double to) {
    Ref<Animator> self(this);
    for (const AnimationEvent& e : clip.events) {
        bool at = entered_ ? (e.time >= from && e.time <= to) : (e.time > from && e.time <= to);
        if (!at) continue;
        Dispatch(e);
        if (!self) return false;                // a handler destroyed us
        if (!IsActiveAndEnabled()) return true; // a handler paused us
    }
    return true;
}

// Takes at most one transition: the first, in the order added, whose source state, exit time and
// conditions all fit.
bool Animator::TryTransitions() {
    for (const Transition& t : transitions_) {
        if (!t.from.empty() && t.from != state_) continue;
        // Without this, an any-state transition with only an exit time would enter its own target
        // again and again.
        if (t.from.empty() && t.to == state_ && t.conditions.empty()) continue;
        if (t.hasExitTime && NormalizedTime() < t.exitTime) continue;
        if (!t.hasExitTime && t.conditions.empty()) continue;
        bool ok = true;
        for (const Condition& c : t.conditions) {
            if (triggerNames_.count(c.parameter)) {
                if (!triggers_.count(c.parameter)) ok = false;
            } else if (GetBool(c.parameter) != c.value) {
                ok = false;
            }
        }
        if (!ok) continue;
        // Triggers are used up only once the whole transition is accepted, so one that fails on
        // another condition leaves them set. Erasing a bool's name does nothing.
        for (const Condition& c : t.conditions)
            triggers_.erase(c.parameter);
        Enter(t.to, 0.0f);
        return true;
    }
    return false;
}

void Animator::Advance(float dt) {
    if (state_.empty()) {
        if (defaultState_.empty()) return;
        Enter(defaultState_, 0.0f);
    }
    // Runs before the step, so a trigger set since the last frame acts now and the new state gets
    // the whole of dt.
    TryTransitions();
    auto it = states_.find(state_);
    if (it == states_.end() || !it->second.clip) return;
    std::shared_ptr<const AnimationClip> hold = it->second.clip; // outlives us if a handler destroys us
    const AnimationClip& clip = *hold;
    double step = static_cast<double>(dt) * speed * it->second.speed;
    double from = time_, to = time_ + step;
    double len = clip.length;
    if (clip.loop && len > 0) {
        // Walk each pass of the loop, so an event fires once per pass.
        double t = from;
        // With a length of 1, time_ at 0.75 and a step of 0.5, the first turn fires the events in
        // (0.75, 1] and the second those in [0, 0.25] of the next pass.
        while (to - t > 0) {
            double passStart = std::floor(t / len) * len;
            double passEnd = passStart + len;
            double segEnd = std::min(to, passEnd);
            if (!FireEvents(clip, t - passStart, segEnd - passStart)) return;
            entered_ = false;
            if (segEnd >= passEnd) entered_ = true; // the next pass starts at its time 0
            t = segEnd;
            if (!IsActiveAndEnabled()) break;
        }
        entered_ = false;
        time_ = to;
        clip.Apply(gameObject(), static_cast<float>(std::fmod(time_, len)));
    } else {
        // False means this object no longer exists, so the only thing left to do is return.
        if (!FireEvents(clip, from, to)) return;
        entered_ = false;
        // Only the pose is held at the clip's end; time_ runs on.
        time_ = to;
        clip.Apply(gameObject(), static_cast<float>(std::min(time_, len)));
    }
    // Lets a state whose exit time was reached in this step be left at once. The new state stands
    // at time 0 until the next Advance.
    TryTransitions();
}

void Animator::UpdateAll(float deltaTime, float unscaledDeltaTime) {
    auto list = Running(); // snapshot: handlers may enable or disable animators
    for (Animator* a : list) {
        auto& r = Running();
        // An earlier animator's handler may have destroyed this one, so the pointer is looked up
        // in the live list before it is dereferenced.
        if (std::find(r.begin(), r.end(), a) == r.end() || !a->IsActiveAndEnabled()) continue;
        a->Advance(a->unscaledTime ? unscaledDeltaTime : deltaTime);
    }
}

} // namespace engine
