#pragma once
// The background-music source: one current clip, looping by the source's own setting.
#include "foundation/audio/AudioPlayer.h"

#include "engine/core/Object.h"

class MusicPlayer : public AudioPlayer {
public:
    static MusicPlayer* instance() { return instance_.Get(); }

    // The named clip becomes the source's clip; a name not in the list leaves it without one.
    void SetCurrentClip(const std::string& name);
    std::optional<std::string> GetCurrentClip() const;
    bool IsPlaying() const;
    void Play();
    void Stop();

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<MusicPlayer> instance_;
};
