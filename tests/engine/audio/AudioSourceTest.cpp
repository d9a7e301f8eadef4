/*
 * Drives an AudioSource against the recording backend and checks which voices it starts, how loud
 * they are and when they end. Setup passes null to get a recorder and then creates the source; the
 * player's frames move the voices on, and its pause reaches the recorder. A one-shot's level is
 * the source's volume times its own scale, and muting brings every level to zero.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct AudioSourceTest : ::testing::Test {
    Player player;
    // Borrowed from Audio and good only until the backend is replaced; after a swap, ask
    // Audio::Recorder() again.
    RecordingAudioBackend* rec = nullptr;
    AudioClipPtr music = std::make_shared<AudioClip>("Theme", "Theme.ogg", 0.0f);
    AudioClipPtr pop = std::make_shared<AudioClip>("Pop", "Pop.wav", 0.2f);
    GameObject* go = nullptr;
    AudioSource* source = nullptr;

    void SetUp() override {
        Audio::Backend(nullptr);
        rec = Audio::Recorder();
        go = GameObject::Create("Sound");
        source = go->AddComponent<AudioSource>();
    }
    // The level of the one voice currently playing this clip.
    float LevelOf(const std::string& clip) {
        // Newest calls come first, so an ended voice of the same clip is passed over. No real
        // level is -1, so a missing voice fails the comparison.
        for (auto it = rec->Calls().rbegin(); it != rec->Calls().rend(); ++it)
            if (it->clip == clip && rec->IsPlaying(it->voice)) return rec->VoiceVolume(it->voice);
        return -1;
    }
};
} // namespace

TEST_F(AudioSourceTest, MuteAndVolumeApplyToTheClipAndItsOneShotsWhichKeepPlaying) {
    source->Clip(music);
    source->Loop(true);
    source->Volume(0.5f);
    source->Play();
    source->PlayOneShot(pop, 0.5f);
    source->PlayOneShot(pop, 0.5f);
    player.ApplicationPause(true);
    // Half a second would outlast the 0.2 s of Pop, so both one-shots surviving shows that the
    // pause froze them.
    player.RunFrames(30, 1.0 / 60); // nothing plays on while the game is paused
    EXPECT_TRUE(Audio::Recorder()->Paused());
    player.ApplicationPause(false);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->OneShotCount(), 2u);
    EXPECT_FLOAT_EQ(LevelOf("Theme"), 0.5f);
    EXPECT_FLOAT_EQ(LevelOf("Pop"), 0.25f);

    source->Mute(true);
    EXPECT_TRUE(source->IsPlaying()); // silent, not stopped
    EXPECT_FLOAT_EQ(LevelOf("Theme"), 0.0f);
    EXPECT_FLOAT_EQ(LevelOf("Pop"), 0.0f);
    // A volume set while muted is kept but not heard; unmuting then gives 0.8 for the clip and 0.8
    // * 0.5 = 0.4 for the one-shots.
    source->Volume(0.8f);
    EXPECT_FLOAT_EQ(LevelOf("Theme"), 0.0f);
    source->Mute(false);
    EXPECT_FLOAT_EQ(LevelOf("Theme"), 0.8f);
    EXPECT_FLOAT_EQ(LevelOf("Pop"), 0.4f);
    // Values above 1 are clamped.
    source->Volume(3.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);

    // 16 frames are about 0.27 s, past the 0.2 s of Pop.
    player.RunFrames(16, 1.0 / 60); // the one-shots end on their own, the looping clip goes on
    EXPECT_EQ(source->OneShotCount(), 0u);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(rec->Played(), (std::vector<std::string>{"Theme", "Pop", "Pop"}));
    EXPECT_EQ(rec->Calls()[0].loop, true);
}

TEST_F(AudioSourceTest, PlayRestartsANewClipStopsTheOldAndDisablingStopsEverything) {
    source->Clip(pop);
    source->Play();
    source->Play();
    EXPECT_EQ(rec->PlayingCount(), 1u); // restarted, not doubled
    source->Clip(music);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    source->PlayOneShot(pop);
    // A null clip starts no voice, leaving the music and one Pop.
    source->PlayOneShot(nullptr);
    EXPECT_EQ(rec->PlayingCount(), 2u);
    go->SetActive(false);
    EXPECT_EQ(rec->PlayingCount(), 0u);
    source->Play(); // an inactive source stays silent
    source->PlayOneShot(pop);
    EXPECT_EQ(rec->PlayingCount(), 0u);
    go->SetActive(true);
    source->Play();
    // a new backend (the desktop mixer replacing the recorder) leaves no stale voices behind
    Audio::Backend(nullptr);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // The new recorder holds just the Play made after the swap, so nothing was replayed into it by
    // itself.
    EXPECT_EQ(Audio::Recorder()->Played(), (std::vector<std::string>{"Theme"}));
}
