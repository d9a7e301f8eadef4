/*
 * Covers loading clips by name, reading a WAV's length, how the recording backend ends its voices,
 * and what replacing the backend does. The clip tests share a static folder setting, which the
 * fixture points at a temporary folder and clears afterwards. The recorder's voices run on time
 * the test passes to Update, so no real waiting is involved.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Debug.h"
#include "support/WavWriter.h"

#include <gtest/gtest.h>

using namespace engine;

class AudioClipTest : public ::testing::Test {
protected:
    void SetUp() override { AudioClip::Folder(dir.Path()); }
    void TearDown() override { AudioClip::Folder({}); }
    // As a member it exists before SetUp asks for its path and outlives TearDown.
    testsupport::TempFolder dir{"clips"};
};

TEST_F(AudioClipTest, LoadsByNameWithLengthAndRefusesMissingOrEscapingNames) {
    testsupport::WriteWav(dir.Path() / "HintAdd.wav", 0.5f);
    // The contents are not Ogg, yet the clip still loads, with length 0.
    std::ofstream(dir.Path() / "Theme.ogg") << "not really ogg";
    // This file really exists one level up, so refusing "../Outside" below is due to the name and
    // not to a missing file.
    std::ofstream(dir.Path().parent_path() / "Outside.wav") << "x";

    auto hint = AudioClip::Load("HintAdd");
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->Name(), "HintAdd");
    EXPECT_NEAR(hint->Length(), 0.5f, 1e-3);
    EXPECT_EQ(AudioClip::Load("HintAdd"), hint); // kept once loaded

    auto theme = AudioClip::Load("Theme");
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->Length(), 0.0f); // unknown for OGG

    std::vector<std::string> warnings;
    // The handler writes to a local vector, so it must be unsubscribed before the test ends. The
    // console is off only while the three expected warnings are raised.
    auto t = Debug::logMessageReceived.Subscribe(
        [&](const std::string& text, const std::string&, LogType) { warnings.push_back(text); });
    Debug::SetConsoleEnabled(false);
    EXPECT_FALSE(AudioClip::Load("NoSuchClip"));
    EXPECT_FALSE(AudioClip::Load("../Outside"));
    EXPECT_FALSE(AudioClip::Load(""));
    Debug::SetConsoleEnabled(true);
    Debug::logMessageReceived.Unsubscribe(t);
    EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(AudioClipTest, WavLengthOfBrokenFilesIsZero) {
    std::ofstream(dir.Path() / "empty.wav");
    // RIFF and WAVE are in their places, but the file ends right after the four-byte id of its
    // first chunk.
    std::ofstream(dir.Path() / "text.wav") << "RIFF....WAVEjunk";
    EXPECT_EQ(AudioClip::WavLength(dir.Path() / "empty.wav"), 0.0f);
    EXPECT_EQ(AudioClip::WavLength(dir.Path() / "text.wav"), 0.0f);
    EXPECT_EQ(AudioClip::WavLength(dir.Path() / "missing.wav"), 0.0f);
}

TEST(RecordingAudioBackend, VoicesEndAfterTheirLengthUnlessLoopingOrPaused) {
    RecordingAudioBackend rec;
    AudioClip shortClip("Pop", "Pop.wav", 0.25f), music("Theme", "Theme.ogg", 0.0f);
    VoiceId pop = rec.Play(shortClip, 0.5f, false);
    VoiceId loop = rec.Play(shortClip, 1.0f, true);
    VoiceId theme = rec.Play(music, 1.0f, false);
    rec.Pause(true);
    // One second is four times the length of Pop, so it would have ended here if paused time
    // counted.
    rec.Update(1.0f);
    EXPECT_TRUE(rec.IsPlaying(pop)); // nothing runs while paused
    rec.Pause(false);
    rec.Update(0.2f);
    EXPECT_TRUE(rec.IsPlaying(pop));
    // 0.2 + 0.05 brings Pop to its 0.25 s; the looping voice of the same clip goes on.
    rec.Update(0.05f);
    EXPECT_FALSE(rec.IsPlaying(pop));
    EXPECT_TRUE(rec.IsPlaying(loop));
    EXPECT_TRUE(rec.IsPlaying(theme)); // unknown length plays until stopped
    rec.Volume(theme, 0.3f);
    EXPECT_FLOAT_EQ(rec.VoiceVolume(theme), 0.3f);
    rec.Stop(theme);
    EXPECT_FALSE(rec.IsPlaying(theme));
    EXPECT_EQ(rec.Played(), (std::vector<std::string>{"Pop", "Pop", "Theme"}));
    EXPECT_EQ(rec.Calls().back().kind, RecordingAudioBackend::CallKind::Stop);
}

TEST(Audio, BackendSwapBumpsTheGenerationAndNullRestoresARecorder) {
    unsigned before = Audio::Generation();
    // Stands in for any backend other than the recorder, so Recorder() has to give null while it
    // is installed.
    struct Silent : AudioBackend {
        const char* Name() const override { return "silent"; }
        VoiceId Play(const AudioClip&, float, bool) override { return 0; }
        void Stop(VoiceId) override {}
        void Volume(VoiceId, float) override {}
        bool IsPlaying(VoiceId) const override { return false; }
        void Pause(bool) override {}
    };
    Audio::Backend(std::make_unique<Silent>());
    EXPECT_EQ(Audio::Recorder(), nullptr);
    EXPECT_STREQ(Audio::Backend().Name(), "silent");
    Audio::Backend(nullptr);
    EXPECT_NE(Audio::Recorder(), nullptr);
    // Both swaps count, including the one made by passing null.
    EXPECT_EQ(Audio::Generation(), before + 2);
}
