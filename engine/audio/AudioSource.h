#pragma once
// A sound source on a scene object: one clip it plays (looping or not), one-shots that overlap it and
// each other, a volume and a mute flag that apply to all of them. A muted source keeps playing silently,
// so unmuting picks up where the sound is. Disabling or destroying the source stops its sounds.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <vector>

namespace engine {

class AudioSource : public Component {
public:
    AudioSource() = default;
    // A copy takes the settings, not the sounds playing.
    AudioSource(const AudioSource& other);

    const AudioClipPtr& Clip() const { return clip_; }
    // A new clip stops the one playing, as a source plays one clip at a time.
    void Clip(AudioClipPtr clip);
    float Volume() const { return volume_; }
    void Volume(float volume); // clamped to 0..1
    bool Mute() const { return mute_; }
    void Mute(bool mute);
    bool Loop() const { return loop_; }
    void Loop(bool loop);

    // Starts the clip from its beginning (a playing clip restarts). Without a clip, nothing.
    void Play();
    // Stops the clip (one-shots play on).
    void Stop();
    // The clip is playing (one-shots don't count).
    bool IsPlaying() const;
    // Plays a clip once over whatever plays, at volumeScale times the source's volume.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    // One-shots still sounding.
    std::size_t OneShotCount() const;

    void Awake() override;
    void OnDisable() override { StopAll(); }
    void OnDestroy() override { StopAll(); }

private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    float Level(float scale = 1.0f) const { return mute_ ? 0.0f : volume_ * scale; }
    // Forgets voices of a backend that has been replaced, and one-shots that have ended.
    void Refresh() const;
    void Relevel();
    void StopAll();

    AudioClipPtr clip_;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    mutable VoiceId voice_ = 0;
    mutable std::vector<OneShot> oneShots_;
    mutable unsigned generation_ = 0;
};

} // namespace engine
