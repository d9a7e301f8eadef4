#pragma once
// Handle of a sequence: tweens and callbacks placed on one timeline.
//   Sequence s = TweenService::Instance()->CreateSequence();
//   s.Append(fadeIn).AppendInterval(0.6f).Append(fadeOut).AppendCallback(done);
// A tween placed in a sequence is driven by it from then on (its own handle still reads it, but killing it
// alone is refused). Time is exact: what is left over at the end of one entry carries into the next.
#include "engine/tween/TweenHandle.h"

#include <functional>

namespace engine {

class Sequence : public TweenHandleBase<Sequence> {
public:
    using TweenHandleBase::TweenHandleBase;

    // After everything placed so far.
    Sequence& Append(const TweenHandle& tween);
    // At the same start as the last appended or inserted entry.
    Sequence& Join(const TweenHandle& tween);
    // At an absolute time of the sequence.
    Sequence& Insert(float atTime, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything placed so far later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atTime, std::function<void()> fn);

    void Kill(bool complete = false);
    void Complete() { Kill(true); }

private:
    Sequence& Place(float at, const TweenHandle& tween, bool advanceEnd);
};

} // namespace engine
