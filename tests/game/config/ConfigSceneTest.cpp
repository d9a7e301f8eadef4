// The configuration, language and audio managers brought up together in one headless scene, the way
// the boot does: the desktop's remote-config file, the launch's fetch chain, the string table of the
// chosen language and the music.
#include "ConfigFixture.h"

#include "foundation/Settings.h"
#include "foundation/audio/Music.h"
#include "foundation/audio/Sfx.h"
#include "foundation/config/AWSConfig.h"
#include "foundation/config/RemoteConfig.h"
#include "foundation/config/SegmentTesting.h"
#include "foundation/device/AppHistory.h"
#include "foundation/device/NewDay.h"
#include "foundation/save/GameConfig.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringTable.h"

#include "telemetry/FrbsRemoteConfig.h"

#include "platform/remoteconfig/LocalRemoteConfigService.h"

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"

namespace {

using Common::FrbsRemoteConfig;

// The remote-config part of the boot overlay's start routine.
struct BootChain : engine::Component {
    // Set at the end of Run on success and failure alike, so it says that the chain is over, not
    // that the values arrived.
    bool finished = false;
    // Waits for the wrapper to initialise, then applies settings, fetches and activates, each step
    // only if the one before reported success. Fetched values count only once activated. The
    // callbacks write to a local that lives in the coroutine, so it outlasts the waits.
    engine::Routine Run(bool rcfetch) {
        FrbsRemoteConfig* wrapper = FrbsRemoteConfig::Instance();
        while (wrapper->InitialisationState() == FrbsRemoteConfig::InitState::Initialising)
            co_await engine::NextFrame();
        if (wrapper->InitialisationState() == FrbsRemoteConfig::InitState::Initialised) {
            bool ok = false;
            co_await wrapper->SetConfigSettingsAsync(10'000, [&ok](bool r) { ok = r; });
            if (ok) {
                std::optional<engine::TimeSpan> expiry;
                // A zero expiry accepts no earlier fetch as fresh enough; left empty, the wrapper
                // goes by its own default.
                if (rcfetch) expiry = engine::TimeSpan::Zero();
                co_await wrapper->FetchAsync(expiry, [&ok](bool r) { ok = r; });
                if (ok) co_await wrapper->ActivateAsync({});
            }
        }
        finished = true;
    }
};

class ConfigSceneTest : public ConfigFixture {};

} // namespace

TEST_F(ConfigSceneTest, TheManagersComeUpTogether) {
    engine::Audio::Backend(nullptr);
    engine::AudioClip::Folder(std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets" / "Audio");
    // The cache is cleared right after the path changes, so nothing loaded from the previous
    // folder is served again.
    engine::Folders::SetAssetsPath(std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets");
    engine::Resources::ClearCache();
    auto remoteFile = assets.path / "remote.json";
    std::ofstream(remoteFile) << R"({"ec_bin": 30})";
    // Installed before the wrapper is added, so the wrapper starts on this file with 30 as the
    // value of ec_bin.
    platform::RemoteConfigService::Install(std::make_unique<platform::LocalRemoteConfigService>(remoteFile));
    App::Load({"2.4.0", false});
    // Comes before the string table, whose name is worked out from the chosen language further
    // down.
    Localisation::Load(engine::SystemLanguage::Italian);

    // The first scene's managers.
    world->Add<SegmentTesting>("SegmentTesting");
    world->Add<AWSConfig>("AWSConfig");
    world->Add<FrbsRemoteConfig>("FrbsRemoteConfig");
    auto* boot = world->Add<BootChain>("Boot");
    world->Frames(1);
    // The temporary stream closes at the end of the statement, so the new text is on disk before
    // the fetch starts.
    std::ofstream(remoteFile) << R"({"ec_bin": 25})"; // the "server" has news since the last run
    boot->StartCoroutine(boot->Run(false));
    // Steps at most 20 frames, so a chain that never ends fails the test instead of hanging it.
    for (int i = 0; i < 20 && !boot->finished; ++i)
        world->Frames(1);
    ASSERT_TRUE(boot->finished);

    // "Main"'s managers.
    world->Add<RemoteConfig>("RemoteConfig");
    world->Add<GameConfig>("GameConfig");
    world->Add<AppHistory>("AppHistory");
    world->Add<NewDay>("NewDay");
    world->Add<Settings>("Settings");
    auto* musicObject = engine::GameObject::Create("Music");
    musicObject->AddComponent<engine::AudioSource>()->Loop(true);
    musicObject->AddComponent<MusicPlayer>()->AddClips({"BackgroundMusic"});
    auto* music = musicObject->AddComponent<Music>();
    auto* sfxObject = engine::GameObject::Create("Sfx");
    sfxObject->AddComponent<engine::AudioSource>();
    sfxObject->AddComponent<SfxPlayer>()->AddClips(Sfx::ClipNames());
    sfxObject->AddComponent<Sfx>();
    world->Add<StringTable>("StringTable")->Init(Localisation::TableName(Localisation::Language()));
    // Long enough for the music, which starts a second, or 60 frames, after its component does.
    world->Frames(70);

    // 25 can only come from the fetched file: 30 would be the copy from before the fetch and 50
    // the default.
    EXPECT_EQ(RemoteConfig::FirebaseGetLong("ec_bin", 50), 25);
    EXPECT_TRUE(Localisation::IsLanguageItalian());
    EXPECT_TRUE(log.Contains("[Localisation] Language: Italian"));
    EXPECT_EQ(StringTable::Get("boot_completed_count", 3, 16), "3/16 completati");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(engine::Audio::Recorder()->Played(), std::vector<std::string>{"BackgroundMusic"});
    Sfx::Instance()->Play("ButtonForward");
    EXPECT_EQ(engine::Audio::Recorder()->Played().back(), "ButtonForward");
    EXPECT_EQ(AppHistory::Instance()->GetLaunchCount(), 1);
    // Covers the whole run, the boot chain included, so a manager that logs an error while coming
    // up fails the test too.
    EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0);
    engine::AudioClip::Folder({});
}
