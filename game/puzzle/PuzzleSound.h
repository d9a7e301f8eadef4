#pragma once
// The crossword views' sounds, by clip name; quiet when the scene has no sound player.
#include "foundation/audio/Sfx.h"

#include <string>

inline void PlayPuzzleSound(const std::string& name, float delay = 0.0f) {
    if (Sfx::InstanceExists()) Sfx::Instance()->Play(name, delay);
}
