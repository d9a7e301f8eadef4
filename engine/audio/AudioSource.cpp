/*
 * Plays one main clip and overlapping one-shots by holding the backend's voice ids and
 * re-levelling them when volume or mute changes. Voices can end in the backend without notice, so
 * stored ids are refreshed before they are used. Starting a sound needs an active, enabled source.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

#include <algorithm>

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip_(other.clip_), volume_(other.volume_), mute_(other.mute_), loop_(other.loop_) {}

void AudioSource::Awake() {
    Audio::EnsureInstalled();
}

void AudioSource::Refresh() const {
    // A new backend may hand out the same numbers again, so old ids are dropped without a Stop
    // that could hit another source's voice.
    if (generation_ != Audio::Generation()) {
        generation_ = Audio::Generation();
        voice_ = 0;
        oneShots_.clear();
        return;
    }
    AudioBackend& backend = Audio::Backend();
    if (voice_ && !backend.IsPlaying(voice_)) voice_ = 0;
    std::erase_if(oneShots_, [&](const OneShot& s) { return !backend.IsPlaying(s.voice); });
}

void AudioSource::Relevel() {
    Refresh();
    AudioBackend& backend = Audio::Backend();
    if (voice_) backend.Volume(voice_, Level());
    for (const auto& s : oneShots_)
        backend.Volume(s.voice, Level(s.scale));
}

void AudioSource::Clip(AudioClipPtr clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::Volume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == volume_) return;
    volume_ = volume;
    Relevel();
}

void AudioSource::Mute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    Relevel();
}

void AudioSource::Loop(bool loop) {
    // Read only by Play, so a voice already sounding keeps the looping it started with.
    loop_ = loop;
}

void AudioSource::Play() {
    // Must come first: its Refresh adopts the current generation, without which the next Refresh
    // would forget the new voice.
    Stop();
    if (!clip_ || !IsActiveAndEnabled()) return;
    voice_ = Audio::Backend().Play(*clip_, Level(), loop_);
}

void AudioSource::Stop() {
    Refresh();
    if (voice_) Audio::Backend().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const {
    Refresh();
    return voice_ != 0;
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    Refresh();
    volumeScale = std::max(volumeScale, 0.0f);
    if (VoiceId v = Audio::Backend().Play(*clip, Level(volumeScale), false))
        oneShots_.push_back({v, volumeScale});
}

std::size_t AudioSource::OneShotCount() const {
    Refresh();
    return oneShots_.size();
}

void AudioSource::StopAll() {
    // Also refreshes the one-shots, so the loop below meets only voices of the current backend.
    Stop();
    for (const auto& s : oneShots_)
        Audio::Backend().Stop(s.voice);
    oneShots_.clear();
}

} // namespace engine
