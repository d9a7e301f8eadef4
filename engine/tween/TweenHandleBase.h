#pragma once
// Chainable options shared by TweenHandle and Sequence:
//   TweenHandle h = Tweens::Scale(t, 1.25f, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete(done);
// A handle is a weak reference: once its tween has ended (completed or killed) IsActive() is false and every
// option call is a no-op, so a stale handle never reaches a recycled tween.
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>

namespace engine {

class TweenService;

template <typename Self> class TweenHandleBase {
public:
    TweenHandleBase() = default;
    TweenHandleBase(Tween* t) : tween_(t), generation_(t ? t->generation : 0) {}

    bool IsActive() const {
        return tween_ && tween_->active && !tween_->killed && tween_->generation == generation_;
    }
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const { return IsActive() && !tween_->paused && tween_->position >= 0.0f; }
    bool IsComplete() const { return IsActive() && tween_->completed; }

    Self& SetDelay(float seconds) {
        return Apply([&](Tween& t) { t.delay = seconds; });
    }
    Self& SetEase(Ease ease) {
        return Apply([&](Tween& t) { t.ease = ease; });
    }
    // loops: number of loops, -1 for endless.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Apply([&](Tween& t) {
            t.loops = loops == 0 ? 1 : loops;
            t.loopType = type;
        });
    }
    // End values count from the start value instead of absolutely.
    Self& SetRelative(bool relative = true) {
        return Apply([&](Tween& t) { t.relative = relative; });
    }
    // Run on unscaled time (keeps moving while the game's time scale is 0).
    Self& SetUpdate(bool unscaledTime) {
        return Apply([&](Tween& t) { t.unscaled = unscaledTime; });
    }
    // Kill-by-target key; alive (optional) ends the tween silently once the target is gone.
    Self& SetTarget(const void* target, std::function<bool()> alive = {}) {
        return Apply([&](Tween& t) {
            t.target = target;
            if (alive) t.targetAlive = std::move(alive);
        });
    }
    Self& OnStart(std::function<void()> fn) {
        return Apply([&](Tween& t) { t.onStart = std::move(fn); });
    }
    // Called after every update that moved the tween.
    Self& OnStep(std::function<void()> fn) {
        return Apply([&](Tween& t) { t.onStep = std::move(fn); });
    }
    Self& OnUpdate(std::function<void()> fn) { return OnStep(std::move(fn)); }
    Self& OnComplete(std::function<void()> fn) {
        return Apply([&](Tween& t) { t.onComplete = std::move(fn); });
    }
    // Called when the tween ends for any reason (completed, killed, target gone).
    Self& OnKill(std::function<void()> fn) {
        return Apply([&](Tween& t) { t.onKill = std::move(fn); });
    }

    Self& Pause() {
        return Apply([&](Tween& t) { t.paused = true; });
    }
    Self& Play() {
        return Apply([&](Tween& t) { t.paused = false; });
    }

    const void* Target() const { return IsActive() ? tween_->target : nullptr; }
    float Duration() const { return IsActive() ? tween_->LoopDuration() : 0.0f; }
    float Elapsed() const { return IsActive() ? tween_->elapsed : 0.0f; }

    Tween* Raw() const { return IsActive() ? tween_ : nullptr; }

    bool operator==(const TweenHandleBase& o) const {
        return tween_ == o.tween_ && generation_ == o.generation_;
    }

protected:
    template <typename F> Self& Apply(F&& f) {
        if (IsActive()) f(*tween_);
        return static_cast<Self&>(*this);
    }
    Tween* tween_ = nullptr;
    std::uint32_t generation_ = 0;
};

} // namespace engine
