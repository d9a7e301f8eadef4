/*
 * Puts a tween back to its defaults, letting go of its callbacks and whatever they captured;
 * generation, slot, owner and isSequence are left alone, because the service manages those across
 * the tween's successive uses.
 */
#include "engine/tween/Tween.h"

namespace engine {

void Tween::ResetForReuse() {
    active = false;
    killed = false;
    parent = nullptr;
    target = nullptr;
    targetAlive = nullptr;
    delay = 0.0f;
    duration = 0.0f;
    loops = 1;
    loopType = LoopType::Restart;
    ease = kDefaultEase;
    relative = false;
    unscaled = false;
    paused = false;
    onStart = nullptr;
    onStep = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
    channels = 1;
    getter = nullptr;
    setter = nullptr;
    endParam = {};
    startValue = {};
    change = {};
    fromSet = false;
    entries.clear();
    lastEnd = 0.0f;
    lastStart = 0.0f;
    elapsed = 0.0f;
    position = -1.0f;
    started = false;
    completed = false;
}

} // namespace engine
