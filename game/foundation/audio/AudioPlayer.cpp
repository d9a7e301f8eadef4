/*
 * Keeps two tables over the clip list, name hash to clip and clip to name, and passes volume and
 * mute on to the sound source of the same object. Awake finds the source and builds the tables, so
 * lookups before it find nothing. Without a source the setters do nothing, the volume reads 0 and
 * the player counts as not muted.
 */
#include "foundation/audio/AudioPlayer.h"

#include "foundation/helpers/NameHash.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/gui/Gui.h"

void AudioPlayer::AddClips(const std::vector<std::string>& clipNames) {
    for (const auto& name : clipNames)
        if (auto clip = engine::AudioClip::Load(name)) audioClips.push_back(std::move(clip));
    // A player added to an active object has woken already: its tables take the new clips now.
    if (HasAwoken()) IndexClips();
}

std::uint32_t AudioPlayer::NameHash(const std::string& name) {
    return ::NameHash::Of(name);
}

void AudioPlayer::Awake() {
    source = GetComponent<engine::AudioSource>();
    if (!source) engine::Debug::LogError("[AudioPlayer] " + gameObject()->Name() + " has no sound source");
    IndexClips();
}

// Rebuilds both tables from the whole list. Without the clearing, a second call from AddClips
// would report each clip already indexed as clashing with itself.
void AudioPlayer::IndexClips() {
    byHash.clear();
    names.clear();
    for (const auto& clip : audioClips) {
        if (!clip) continue;
        auto [it, added] = byHash.emplace(NameHash(clip->Name()), clip);
        // Reached by a repeated name as well as by two names with one hash. emplace leaves the
        // earlier entry in place, and a different clip object that loses gets no name entry
        // either, so GetName finds nothing for it.
        if (!added) {
            engine::Debug::LogError("[AudioPlayer] Clip " + clip->Name() + " clashes with " +
                                    it->second->Name() + "; keeping the first");
            continue;
        }
        names.emplace(clip.get(), clip->Name());
    }
}

engine::AudioClipPtr AudioPlayer::GetAudioClip(const std::string& name) const {
    auto it = byHash.find(NameHash(name));
    // The name itself is compared too: a clash of hashes must not play the wrong sound.
    if (it == byHash.end() || it->second->Name() != name) return nullptr;
    return it->second;
}

std::optional<std::string> AudioPlayer::GetName(const engine::AudioClipPtr& clip) const {
    if (!clip) return std::nullopt;
    // Looked up by the clip object's address, so another object with the same clip name is not
    // found.
    auto it = names.find(clip.get());
    if (it == names.end()) return std::nullopt;
    return it->second;
}

float AudioPlayer::GetVolume() const {
    // Sfx::Play takes a volume of 0 as silence, so a player without a source gets no effects from
    // it.
    return source ? source->Volume() : 0.0f;
}

void AudioPlayer::SetVolume(float volume) {
    if (source) source->Volume(volume);
}

bool AudioPlayer::IsMuted() const {
    return source && source->Mute();
}

void AudioPlayer::Mute() {
    if (source) source->Mute(true);
}

void AudioPlayer::Unmute() {
    if (source) source->Mute(false);
}

void AudioPlayer::DrawVolumeButtons(float width, float height) {
    using engine::Gui;
    Gui::BeginHorizontal();
    for (float volume : {0.0f, 0.5f, 1.0f})
        if (Gui::Button("Volume " + engine::Format("{0:F1}", volume),
                        engine::GuiOptions::Size(width / 3, height)))
            SetVolume(volume);
    Gui::EndHorizontal();
}
