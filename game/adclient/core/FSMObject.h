#pragma once
// A small table-driven state machine: changing the state runs the old state's exit and the new
// state's enter; the owner calls Exec and FixedExec from its own per-frame and fixed-step hooks.
#include "adclient/core/FSMState.h"

#include <map>
#include <optional>

namespace Quellow::Core {

template <class T, class K> struct FSMObject {
    using Function = typename FSMState<T, K>::Function;
    using State_ = FSMState<T, K>;

    T* Target = nullptr;

    // A key already there gets the new callbacks.
    void AddState(K key, Function onEnter = {}, Function onExec = {}, Function onFixedExec = {},
                  Function onExit = {}) {
        if (!states) states.emplace();
        (*states)[key] =
            State_{key, std::move(onEnter), std::move(onExec), std::move(onFixedExec), std::move(onExit)};
    }
    void RemoveState(const K& key) {
        if (states) states->erase(key);
    }

    K State() const { return state.key; }
    K PrevState() const { return prevState.key; }
    // A key that was never added leaves the machine in the empty state (no callbacks); so does any key
    // before the first AddState.
    void State(const K& key) {
        prevState = state;
        if (prevState.onExit && Target) prevState.onExit(*Target);
        auto found = states ? states->find(key) : typename std::map<K, State_>::iterator();
        if (states && found != states->end()) {
            state = found->second;
            if (state.onEnter && Target) state.onEnter(*Target);
        } else {
            state = State_{};
        }
    }

    void Exec() {
        if (state.onExec && Target) state.onExec(*Target);
    }
    void FixedExec() {
        if (state.onFixedExec && Target) state.onFixedExec(*Target);
    }

private:
    std::optional<std::map<K, State_>> states;
    State_ state;
    State_ prevState;
};

} // namespace Quellow::Core
