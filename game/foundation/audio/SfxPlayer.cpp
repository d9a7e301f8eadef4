/*
 * Plays named clips as overlapping one-shots and keeps a shared instance, which only the player it
 * points to clears on destruction.
 */
#include "foundation/audio/SfxPlayer.h"

void SfxPlayer::Awake() {
    AudioPlayer::Awake();
    instance_ = this;
}

void SfxPlayer::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

void SfxPlayer::Play(const std::string& name) {
    auto* source = audioSource();
    if (!source) return;
    if (auto clip = GetAudioClip(name)) source->PlayOneShot(clip);
}
