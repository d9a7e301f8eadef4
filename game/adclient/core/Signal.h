#pragma once
// A named-message broadcast: each target is a scene object and a method name, and invoking the signal
// asks the components of each target's object to run that method (see SignalReceiver). Removals made
// while the signal delivers are deferred until the outermost delivery has ended, so a delivery walks a
// stable list.
#include "adclient/core/SignalTarget.h"

#include <any>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class Signal {
public:
    static Signal CreateVoid() { return Signal(); }
    // A signal whose argument has the named type; no type gives a signal without argument.
    static Signal Create(std::optional<std::string> typeName);
    template <class T> static Signal Create() { return Create(std::string(typeid(T).name())); }

    void AddTarget(engine::GameObject* sceneObject, std::string method);
    // Removes every target with that object and method name.
    void RemoveTarget(const engine::GameObject* sceneObject, std::string_view method);
    // Removes every target of that object.
    void RemoveTarget(const engine::GameObject* sceneObject);
    void RemoveAllTargets();

    void Invoke();
    void Invoke(const std::any& value);

    const std::vector<SignalTarget>& Targets() const { return targets; }
    const std::optional<std::string>& ArgType() const { return argType; }

private:
    void Deliver(const std::any* value);
    void ApplyDeferredRemovals();
    template <class Match> void RemoveWhere(Match match);

    std::vector<SignalTarget> targets;
    std::optional<std::string> argType;
    int invokeDepth = 0;                   // deliveries running (a target may invoke the signal again)
    std::set<std::size_t> indicesToRemove; // positions whose removal waits for the deliveries to end
};
