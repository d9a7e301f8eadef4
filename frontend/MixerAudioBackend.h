#pragma once
// The desktop's sound: SDL_mixer, one mixer channel per voice (the music is a looping voice like any
// other, so volume and mute work the same for it). Chunks are decoded once per clip file and kept.
#include "engine/audio/AudioBackend.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace frontend {

class MixerAudioBackend : public engine::AudioBackend {
public:
    // Opens the sound device; null when there is none, with the reason in *why.
    static std::unique_ptr<MixerAudioBackend> Open(std::string* why = nullptr);
    // Makes the mixer the engine's backend, or, without a device, keeps the recorder with one log line.
    // Returns whether the mixer is in use.
    static bool Install();

    ~MixerAudioBackend() override;
    const char* Name() const override { return "mixer"; }
    engine::VoiceId Play(const engine::AudioClip& clip, float volume, bool loop) override;
    void Stop(engine::VoiceId voice) override;
    void Volume(engine::VoiceId voice, float volume) override;
    bool IsPlaying(engine::VoiceId voice) const override;
    void Pause(bool paused) override;

private:
    MixerAudioBackend() = default;
    Mix_Chunk* Chunk(const engine::AudioClip& clip);
    int Channel(engine::VoiceId voice) const;

    std::map<std::string, Mix_Chunk*> chunks_;  // by file; null for a file that would not decode
    std::vector<engine::VoiceId> channelVoice_; // which voice each channel plays (0: none)
    engine::VoiceId next_ = 0;
};

} // namespace frontend
