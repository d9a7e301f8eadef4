#pragma once
// Implemented by components that take animation events: the animator tells every active, enabled
// component on its object that implements this; the component acts on the events it knows by name.
namespace engine {

struct AnimationEvent;

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // True when the event was one of this component's.
    virtual bool OnAnimationEvent(const AnimationEvent& e) = 0;
};

} // namespace engine
