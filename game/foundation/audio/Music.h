#pragma once
// The background music: starts a second after the main scene's start, follows the music volume
// (stopped at 0, playing above), and can be muted by features that play sound of their own (videos,
// the offer wall, reward sequences) without losing its place.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"
#include "foundation/audio/MusicPlayer.h"

#include "engine/core/Event.h"

#include <string>

class Music : public Singleton<Music>, public IControlPanelDrawer {
public:
    // The one clip the music player plays.
    std::string backgroundMusic = "BackgroundMusic";

    void Mute();
    void Unmute();
    void Play();
    void Stop();
    bool isPlaying() const;

    MusicPlayer* musicPlayer() const { return player; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- Debug page ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;

private:
    engine::Routine StartCR();
    void OnMusicVolumeChanged(float volume);

    MusicPlayer* player = nullptr;
};
