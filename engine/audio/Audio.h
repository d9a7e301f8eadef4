#pragma once
// The game's one audio backend, chosen at start: the front end installs the desktop mixer when a sound
// device opens; until then (and in tests) a recording backend stands in, so sources always have one.
#include "engine/audio/AudioBackend.h"

#include <memory>

namespace engine {

class Audio {
public:
    static AudioBackend& Backend();
    // Replaces the backend; voices of the old one are gone with it. Null puts a fresh recorder in.
    static void Backend(std::unique_ptr<AudioBackend> backend);
    // The recorder when it is the backend in use, else null (tests read the game's sounds through it).
    static class RecordingAudioBackend* Recorder();
    // Bumped by every backend change, so a source knows its voice ids belong to a backend that is gone.
    static unsigned Generation();
    // Once a frame from the player loop.
    static void Update(float unscaledDelta) { Backend().Update(unscaledDelta); }
    // Hooks the backend's clock into the player's end of frame (once per player) and holds the sound
    // while the application is paused. Sources do it on waking, so any scene with sound gets it.
    static void Install(class Player& player);
    static void EnsureInstalled();
};

} // namespace engine
