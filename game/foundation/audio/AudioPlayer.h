#pragma once
// A list of sound clips addressed by name, and the sound source on the same object that plays them.
// Base of MusicPlayer and SfxPlayer.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class AudioPlayer : public engine::Component {
public:
    // Set up in the scene, before the wake step (or through AddClips).
    std::vector<engine::AudioClipPtr> audioClips;

    // Loads the named clips from the audio folder into audioClips (a missing file is logged and skipped)
    // and, once the player has woken, into its tables.
    void AddClips(const std::vector<std::string>& names);

    float GetVolume() const;
    void SetVolume(float volume);
    bool IsMuted() const;
    void Mute();
    void Unmute();

    // The clip of that name, or null.
    engine::AudioClipPtr GetAudioClip(const std::string& name) const;
    std::optional<std::string> GetName(const engine::AudioClipPtr& clip) const;

    engine::AudioSource* audioSource() const { return source; }

    // Builds the name tables; of two clips with the same name the first stays (logged).
    void Awake() override;

    static std::uint32_t NameHash(const std::string& name);

    // The debug pages' row of volume buttons (0, 0.5, 1), which set the source's volume directly.
    void DrawVolumeButtons(float width, float height);

private:
    void IndexClips();

    engine::AudioSource* source = nullptr;
    std::unordered_map<std::uint32_t, engine::AudioClipPtr> byHash;
    std::unordered_map<const engine::AudioClip*, std::string> names;
};
