#include "frontend/MixerAudioBackend.h"

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Debug.h"
#include "support/WavWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

using namespace engine;
using frontend::MixerAudioBackend;

namespace {
struct LogCapture {
    LogCapture() {
        Debug::SetConsoleEnabled(false);
        token = Debug::logMessageReceived.Subscribe(
            [this](const std::string& text, const std::string&, LogType) { lines.push_back(text); });
    }
    ~LogCapture() {
        Debug::logMessageReceived.Unsubscribe(token);
        Debug::SetConsoleEnabled(true);
    }
    std::vector<std::string> lines;
    EventToken token;
};
// Whether this process still holds the file open.
bool IsOpenHere(const std::filesystem::path& file) {
    const auto target = std::filesystem::canonical(file);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec))
        if (std::filesystem::read_symlink(entry.path(), ec) == target) return true;
    return false;
}
} // namespace

TEST(MixerAudioBackend, WithoutADeviceFallsBackToTheRecorderWithOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    EXPECT_FALSE(MixerAudioBackend::Install());
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(Audio::Recorder(), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("[Audio]"), std::string::npos);
    // and the game goes on: sounds are recorded
    AudioClip clip("Pop", "Pop.wav", 0.1f);
    EXPECT_NE(Audio::Backend().Play(clip, 1.0f, false), 0u);
}

TEST(MixerAudioBackend, PlaysOverlappingVoicesOnTheDummyDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testsupport::TempFolder dir("mixer");
    testsupport::WriteWav(dir.Path() / "Blip.wav", 0.05f);
    std::ofstream(dir.Path() / "Broken.wav") << "not a sound";
    auto mixer = MixerAudioBackend::Open();
    unsetenv("SDL_AUDIODRIVER");
    if (!mixer) GTEST_SKIP() << "SDL has no dummy sound driver here";

    AudioClip blip("Blip", dir.Path() / "Blip.wav", 0.05f);
    AudioClip broken("Broken", dir.Path() / "Broken.wav", 0.0f);
    VoiceId music = mixer->Play(blip, 0.5f, true);
    VoiceId a = mixer->Play(blip, 1.0f, false);
    VoiceId b = mixer->Play(blip, 1.0f, false);
    EXPECT_TRUE(music && a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(mixer->IsPlaying(a));
    EXPECT_TRUE(mixer->IsPlaying(b));

    LogCapture log;
    EXPECT_EQ(mixer->Play(broken, 1.0f, false), 0u);
    EXPECT_EQ(mixer->Play(broken, 1.0f, false), 0u);
    EXPECT_EQ(log.lines.size(), 1u); // a file that won't decode is reported once
    EXPECT_FALSE(IsOpenHere(dir.Path() / "Broken.wav")) << "the broken clip's file was left open";

    mixer->Stop(a);
    EXPECT_FALSE(mixer->IsPlaying(a));
    // a one-shot ends on its own; the looping voice keeps going. The blip lasts 50 ms, but the sound
    // thread of a loaded machine can fall far behind, so it gets a long while before it counts as stuck.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (mixer->IsPlaying(b) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(mixer->IsPlaying(b));
    EXPECT_TRUE(mixer->IsPlaying(music));
    // more voices than channels: the mixer makes room instead of cutting sounds off
    std::vector<VoiceId> many;
    for (int i = 0; i < 40; ++i)
        many.push_back(mixer->Play(blip, 0.1f, true));
    for (VoiceId v : many)
        EXPECT_TRUE(mixer->IsPlaying(v));
    EXPECT_TRUE(mixer->IsPlaying(music));
}
