#pragma once
// One running tween or sequence, owned and recycled by the TweenService. Game code never holds a Tween*:
// it holds a TweenHandle or a Sequence, which test false once the tween has ended and been recycled.
#include "engine/tween/Ease.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

enum class LoopType {
    Restart, // every loop plays from the start value to the end value
    Yoyo,    // odd loops play backwards, so two loops go there and back
};

// Up to four float channels: float, Vector2, Vector3 and Color tweens share one implementation.
using TweenValue = std::array<float, 4>;

class Tween {
public:
    // ---- Identity (kept by the service) ----
    std::uint32_t generation = 1;
    bool active = false;
    bool killed = false;
    bool isSequence = false;
    Tween* parent = nullptr; // the sequence this tween is nested in
    class TweenService* owner = nullptr;
    std::size_t slot = 0; // index in the owner's storage

    // ---- Options ----
    const void* target = nullptr;
    std::function<bool()> targetAlive; // the tween dies with its target
    float delay = 0.0f;
    float duration = 0.0f;
    int loops = 1; // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool relative = false;
    bool unscaled = false;
    bool paused = false;
    std::function<void()> onStart;
    std::function<void()> onStep;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    // ---- Tweener state ----
    int channels = 1;
    std::function<TweenValue()> getter;
    std::function<void(const TweenValue&)> setter;
    TweenValue endParam{};
    TweenValue startValue{};
    TweenValue change{};
    bool fromSet = false; // From(): the start is fixed, the end is the value at creation

    // ---- Sequence state ----
    struct Entry {
        float at = 0.0f;        // start within one loop of the sequence
        Tween* tween = nullptr; // null for a callback
        std::function<void()> callback;
        bool fired = false; // callbacks: fired in the current loop
    };
    std::vector<Entry> entries;
    float lastEnd = 0.0f;   // end of the last appended entry: where Append goes
    float lastStart = 0.0f; // start of the last appended entry: where Join goes

    // ---- Playback ----
    float elapsed = 0.0f;   // seconds since creation, delay included
    float position = -1.0f; // last evaluated time after the delay (-1: not yet)
    bool started = false;   // start values captured
    bool completed = false;

    // Length of one loop (a sequence's is the end of its last entry).
    float LoopDuration() const { return isSequence ? lastEnd : duration; }
    // Delay plus every loop; negative for endless tweens.
    float Span() const { return loops < 0 ? -1.0f : delay + LoopDuration() * static_cast<float>(loops); }

    void ResetForReuse();
};

} // namespace engine
