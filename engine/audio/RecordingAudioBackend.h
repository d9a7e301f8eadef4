#pragma once
// Audio backend that plays nothing and remembers every call: tests read what the game played, and a
// machine without a sound device runs the same game silently. A voice of a clip with a known length
// ends once that much unscaled time has passed in Update (never while paused); looping voices and
// clips of unknown length play until stopped.
#include "engine/audio/AudioBackend.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class RecordingAudioBackend : public AudioBackend {
public:
    enum class CallKind { Play, Stop, Volume };
    struct Call {
        CallKind kind;
        VoiceId voice;
        std::string clip; // the voice's clip
        float volume;     // Play and Volume: the level asked for
        bool loop;        // Play only
    };

    const char* Name() const override { return "recording"; }
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void Volume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void Pause(bool paused) override { paused_ = paused; }
    void Update(float unscaledDelta) override;

    bool Paused() const { return paused_; }
    const std::vector<Call>& Calls() const { return calls_; }
    // Names of the clips started, in order.
    std::vector<std::string> Played() const;
    // The voice's current level, or -1 for a voice that isn't playing.
    float VoiceVolume(VoiceId voice) const;
    std::size_t PlayingCount() const { return voices_.size(); }
    void Clear() { calls_.clear(); }

private:
    struct Voice {
        std::string clip;
        float volume;
        bool loop;
        float length;
        float played = 0;
    };
    std::map<VoiceId, Voice> voices_;
    std::vector<Call> calls_;
    VoiceId next_ = 0;
    bool paused_ = false;
};

} // namespace engine
