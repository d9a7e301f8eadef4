#pragma once
// The sound-effect source: every effect is a one-shot over the others.
#include "foundation/audio/AudioPlayer.h"

#include "engine/core/Object.h"

class SfxPlayer : public AudioPlayer {
public:
    static SfxPlayer* instance() { return instance_.Get(); }

    // Plays the named clip once; a name not in the list plays nothing.
    void Play(const std::string& name);

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<SfxPlayer> instance_;
};
