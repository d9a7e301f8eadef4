/*
 * Runs the background music from the stored volume. Awake finds the player and subscribes to
 * volume changes, Start picks the clip, and a second later the coroutine sets the volume and
 * begins to play if it is above 0. From then on volume changes start and stop the music. Play,
 * Stop, Mute and Unmute look at the player's state first, so repeating one has no further effect.
 */
#include "foundation/audio/Music.h"

#include "engine/gui/Gui.h"

#include "foundation/Settings.h"

#include "engine/core/Debug.h"

void Music::Awake() {
    Singleton<Music>::Awake();
    player = GetComponent<MusicPlayer>();
    if (!player) engine::Debug::LogError("[Music] No music player on " + gameObject()->Name());
    Settings::onMusicVolumeChanged.Subscribe(this, [this](float volume) { OnMusicVolumeChanged(volume); });
}

void Music::OnDestroy() {
    Singleton<Music>::OnDestroy();
}

void Music::Start() {
    Singleton<Music>::Start();
    // Left to the start step because the player's own Awake must have built its name table; before
    // that the name would find no clip and the source would be left without one.
    if (player) player->SetCurrentClip(backgroundMusic);
    StartCoroutine(StartCR());
}

engine::Routine Music::StartCR() {
    co_await engine::WaitForSeconds(1.0f);
    if (!player) co_return;
    Settings* settings = Settings::Instance();
    float volume = settings ? settings->musicVolume() : 0.5f;
    // Set before Play, so the music does not begin at the source's set-up volume. Without Settings
    // the level is 0.5, the same as the first-run default.
    player->SetVolume(volume);
    if (volume > 0) Play();
}

void Music::OnMusicVolumeChanged(float volume) {
    if (!player) return;
    // Going from 0 to 0.3 starts the music, from 0.3 to 0.6 only changes the level, and from 0.6
    // to 0 stops it.
    if (volume > 0 && !isPlaying())
        Play();
    else if (volume == 0 && isPlaying())
        Stop();
    player->SetVolume(volume);
}

// Muting is a flag and not a count: when two features have muted, the first Unmute ends it for
// both. Volume changes do not lift it.
void Music::Mute() {
    if (player && !player->IsMuted()) player->Mute();
}

void Music::Unmute() {
    if (player && player->IsMuted()) player->Unmute();
}

void Music::Play() {
    if (player && !player->IsPlaying()) player->Play();
}

void Music::Stop() {
    if (player && player->IsPlaying()) player->Stop();
}

bool Music::isPlaying() const {
    return player && player->IsPlaying();
}

// ---- Debug page: acts on the source directly; nothing is stored ----

void Music::Draw(const engine::Rect& rect) {
    using engine::Gui;
    using engine::GuiOptions;
    const float w = rect.width, h = rect.height * 0.05f;
    Gui::BeginArea(rect);
    if (player) {
        Gui::Label("Volume: " + std::to_string(player->GetVolume()) +
                       "   muted: " + (player->IsMuted() ? "yes" : "no") +
                       "   playing: " + (player->IsPlaying() ? "yes" : "no") +
                       "   clip: " + player->GetCurrentClip().value_or("(none)"),
                   GuiOptions::Width(w));
        Gui::BeginHorizontal();
        // These buttons call the player itself and skip the state checks of the methods above, so
        // Play reaches the source even while it is playing.
        if (Gui::Button("Mute", GuiOptions::Size(w / 4, h))) player->Mute();
        if (Gui::Button("Unmute", GuiOptions::Size(w / 4, h))) player->Unmute();
        if (Gui::Button("Play", GuiOptions::Size(w / 4, h))) player->Play();
        if (Gui::Button("Stop", GuiOptions::Size(w / 4, h))) player->Stop();
        Gui::EndHorizontal();
        player->DrawVolumeButtons(w, h);
    }
    Gui::EndArea();
}
