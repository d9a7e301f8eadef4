/*
 * Keeps the target list of a signal and walks it to deliver a call, with or without a value.
 * Adding, removing and delivering all start by applying removals left waiting, which does nothing
 * while invokeDepth is above zero. During a delivery the list can therefore only grow at its end,
 * and the stored indices stay valid.
 */
#include "adclient/core/Signal.h"

#include "adclient/core/SignalReceiver.h"

Signal Signal::Create(std::optional<std::string> typeName) {
    Signal signal;
    signal.argType = std::move(typeName);
    return signal;
}

void Signal::ApplyDeferredRemovals() {
    // Only outside every delivery: a nested one must not shift the list under the outer walk.
    if (invokeDepth > 0 || indicesToRemove.empty()) return;
    // Highest index first, so an erase never moves a position still to be erased: with 1 and 3
    // waiting, 3 goes first and 1 still names the same target.
    for (auto it = indicesToRemove.rbegin(); it != indicesToRemove.rend(); ++it)
        if (*it < targets.size()) targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(*it));
    indicesToRemove.clear();
}

void Signal::AddTarget(engine::GameObject* sceneObject, std::string method) {
    ApplyDeferredRemovals();
    targets.push_back({engine::Ref<engine::GameObject>(sceneObject), std::move(method)});
}

template <class Match> void Signal::RemoveWhere(Match match) {
    ApplyDeferredRemovals();
    // Walks backwards because an immediate erase shifts only the elements after i, which were
    // already checked.
    for (std::size_t i = targets.size(); i-- > 0;) {
        if (!match(targets[i])) continue;
        if (invokeDepth > 0)
            indicesToRemove.insert(i);
        else
            targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void Signal::RemoveTarget(const engine::GameObject* sceneObject, std::string_view method) {
    RemoveWhere(
        [&](const SignalTarget& t) { return t.sceneObject.Get() == sceneObject && t.method == method; });
}

void Signal::RemoveTarget(const engine::GameObject* sceneObject) {
    RemoveWhere([&](const SignalTarget& t) { return t.sceneObject.Get() == sceneObject; });
}

void Signal::RemoveAllTargets() {
    RemoveWhere([](const SignalTarget&) { return true; });
}

void Signal::Invoke() {
    Deliver(nullptr);
}

void Signal::Invoke(const std::any& value) {
    Deliver(&value);
}

void Signal::Deliver(const std::any* value) {
    ApplyDeferredRemovals();
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    {
        // The destructor lowers the depth even when a receiver throws, so removals are not held
        // back for good.
        Depth running(invokeDepth);
        // By index with a bounds check: a target added during the delivery is not provided for, but must
        // not break the walk. A target removed meanwhile still gets this delivery.
        for (std::size_t i = 0; i < targets.size(); ++i) {
            engine::GameObject* object = targets[i].sceneObject.Get();
            if (!object || object->IsBeingDestroyed()) continue;
            // Copied because a receiver may add a target, which can reallocate the list and would
            // leave a reference dangling.
            std::string method = targets[i].method;
            for (std::size_t c = 0; c < object->ComponentCount(); ++c)
                if (auto* receiver = dynamic_cast<SignalReceiver*>(object->GetComponentAt(c)))
                    receiver->OnSignal(method, value);
        }
    }
    ApplyDeferredRemovals();
}
