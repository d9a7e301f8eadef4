#pragma once
// The tween service: owns every tween and sequence, steps them once per frame on scaled time (or unscaled
// per tween), recycles finished ones and kills them by handle or by target.
//
// Stepping order within a frame: top-level tweens in creation order; a tween created while the service is
// stepping (from a callback) starts in the next frame. Callbacks run inside the exception barrier.
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class TweenService {
public:
    TweenService();
    ~TweenService();
    TweenService(const TweenService&) = delete;
    TweenService& operator=(const TweenService&) = delete;

    // The engine-wide service; never null.
    static TweenService* Instance();

    // Room for this many tweens and sequences up front; with recycling, finished tweens are reused instead
    // of freed. Going past the room grows it (with one log line) rather than failing.
    void Init(bool recycle, std::size_t tweenCapacity, std::size_t sequenceCapacity);

    // ---- Creation ----
    // A tween of `channels` float channels from the getter's value (captured when the delay has passed)
    // to `end` over `duration` seconds.
    TweenHandle To(std::function<TweenValue()> getter, std::function<void(const TweenValue&)> setter,
                   const TweenValue& end, float duration, int channels);
    // Float tween through a getter and setter.
    TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end,
                   float duration);
    Sequence CreateSequence();

    // ---- Ending ----
    // Kills every top-level tween and sequence whose target is `target`; returns how many.
    int Kill(const void* target, bool complete = false);
    void Kill(Tween* tween, bool complete);
    void KillAll(bool complete = false);
    int Complete(const void* target) { return Kill(target, true); }
    // Top-level tweens and sequences that are running (nested ones are counted in their sequence).
    std::size_t ActiveCount() const;
    // Whether any running top-level tween has this target.
    bool IsTweening(const void* target) const;
    // When the next tween is due to move, on the unscaled clock (see Player::NextDeadline): now while one
    // runs, the end of the first start delay otherwise; infinity when none waits.
    double NextDeadline() const;

    // ---- Frame ----
    // Called once per frame by the player's tween phase.
    void Update(float deltaTime, float unscaledDeltaTime);

    // Used by handles; places a created tween inside a sequence.
    void Nest(Tween* sequence, Tween* child);

private:
    Tween* Acquire(bool sequence);
    void Release(Tween* tween);

    std::vector<std::unique_ptr<Tween>> storage_;
    std::vector<Tween*> free_;          // recyclable tweens
    std::vector<Tween*> freeSequences_; // recyclable sequences
    std::vector<Tween*> active_;        // top-level tweens in creation order
    std::vector<Tween*> ended_;         // ended during a pass, released after it
    bool recycle_ = true;
    bool updating_ = false;
    std::size_t tweenCapacity_ = 0;
    std::size_t sequenceCapacity_ = 0;
    std::size_t liveTweens_ = 0;
    std::size_t liveSequences_ = 0;
    bool warnedTweens_ = false;
    bool warnedSequences_ = false;
};

} // namespace engine
