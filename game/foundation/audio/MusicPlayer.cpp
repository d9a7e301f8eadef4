/*
 * Turns clip names into the source's current clip and back, and passes playback calls to the
 * source that the base class finds in its wake step.
 */
#include "foundation/audio/MusicPlayer.h"

void MusicPlayer::Awake() {
    AudioPlayer::Awake();
    // The latest player to wake takes the slot, unlike in Singleton, where the first one keeps it.
    instance_ = this;
}

void MusicPlayer::OnDestroy() {
    // A player that has been replaced must not clear its successor's registration.
    if (instance_.Get() == this) instance_.Reset();
}

void MusicPlayer::SetCurrentClip(const std::string& name) {
    if (auto* source = audioSource()) source->Clip(GetAudioClip(name));
}

std::optional<std::string> MusicPlayer::GetCurrentClip() const {
    auto* source = audioSource();
    return source ? GetName(source->Clip()) : std::nullopt;
}

bool MusicPlayer::IsPlaying() const {
    auto* source = audioSource();
    return source && source->IsPlaying();
}

void MusicPlayer::Play() {
    if (auto* source = audioSource()) source->Play();
}

void MusicPlayer::Stop() {
    if (auto* source = audioSource()) source->Stop();
}
