#pragma once
// What plays sounds: the desktop's mixer, or a recorder in tests and on machines without a sound device.
// A voice is one playing instance of a clip; sources start, stop and re-level their voices through it.
#include "engine/audio/AudioClip.h"

#include <cstdint>

namespace engine {

using VoiceId = std::uint64_t; // 0 is no voice

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    // Starts the clip at a volume of 0..1; returns 0 when it can't be played (the backend logs why).
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Volume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // The whole game's sound holds while the application is paused (minimised).
    virtual void Pause(bool paused) = 0;
    // Once a frame, with the unscaled frame time.
    virtual void Update(float unscaledDelta) { (void)unscaledDelta; }
};

} // namespace engine
