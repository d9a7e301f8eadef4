/*
 * Keeps the one current backend and ties its clock and pause state to the running player. A waking
 * source calls EnsureInstalled, and from then on the player's hooks reach whichever backend is
 * current when they fire. Replacing the backend raises the generation, which tells sources that
 * their stored voice ids are stale.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
std::unique_ptr<AudioBackend>& current() {
    static std::unique_ptr<AudioBackend> b = std::make_unique<RecordingAudioBackend>();
    return b;
}
unsigned generation = 1;
// Lives inside the player's hooks: when the player goes, so does this, and the weak pointer expires.
struct InstallMark {};
std::weak_ptr<InstallMark> installed;
Player* installedOn = nullptr;
} // namespace

void Audio::Install(Player& player) {
    // The address alone proves nothing, as a new player may be allocated where an old one stood;
    // the mark must still be alive too.
    if (!installed.expired() && installedOn == &player) return;
    auto mark = std::make_shared<InstallMark>();
    installed = mark;
    installedOn = &player;
    player.AddFrameHook(FramePhase::PostFrame, [mark] { Update(Time::UnscaledDeltaTime()); });
    player.onApplicationPause.Subscribe([mark](bool paused) { Backend().Pause(paused); });
}

void Audio::EnsureInstalled() {
    if (Player* p = Player::Current()) Install(*p);
}

unsigned Audio::Generation() {
    return generation;
}

AudioBackend& Audio::Backend() {
    return *current();
}

void Audio::Backend(std::unique_ptr<AudioBackend> backend) {
    ++generation;
    current() = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
}

RecordingAudioBackend* Audio::Recorder() {
    return dynamic_cast<RecordingAudioBackend*>(current().get());
}

} // namespace engine
