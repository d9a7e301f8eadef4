/*
 * Simulates playback with a map of live voices and a log of calls. Play adds a voice, Stop or the
 * clock in Update removes it, and a voice counts as playing while it is in the map. A voice that
 * runs out by itself leaves no log entry.
 */
#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

VoiceId RecordingAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    // Incremented before use, so the first id is 1 and 0 stays free to mean no voice.
    VoiceId id = ++next_;
    voices_[id] = Voice{clip.Name(), volume, loop, clip.Length()};
    calls_.push_back({CallKind::Play, id, clip.Name(), volume, loop});
    return id;
}

void RecordingAudioBackend::Stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // Logged before the erase, as the entry is built from the voice.
    calls_.push_back({CallKind::Stop, voice, it->second.clip, it->second.volume, it->second.loop});
    voices_.erase(it);
}

void RecordingAudioBackend::Volume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.volume == volume) return;
    it->second.volume = volume;
    calls_.push_back({CallKind::Volume, voice, it->second.clip, volume, it->second.loop});
}

bool RecordingAudioBackend::IsPlaying(VoiceId voice) const {
    return voices_.count(voice) != 0;
}

void RecordingAudioBackend::Update(float unscaledDelta) {
    if (paused_) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        v.played += unscaledDelta;
        // Length 0 means unknown; without that test such a voice would end on its first update.
        if (!v.loop && v.length > 0 && v.played >= v.length)
            it = voices_.erase(it);
        else
            ++it;
    }
}

std::vector<std::string> RecordingAudioBackend::Played() const {
    std::vector<std::string> names;
    for (const auto& c : calls_)
        if (c.kind == CallKind::Play) names.push_back(c.clip);
    return names;
}

float RecordingAudioBackend::VoiceVolume(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? -1.0f : it->second.volume;
}

} // namespace engine
