/*
 * Drives the music, effects and settings components in a headless world and checks them against
 * what the recording audio backend saw. Build adds Settings first, then one object for the music
 * and one for the effects; the tests change volumes through Settings and step frames, 60 to a
 * second. Settings are saved in the fixture's memory store, so a stored record has to be there
 * before Build runs.
 */
#include "ConfigFixture.h"

#include "foundation/Settings.h"
#include "foundation/audio/Music.h"
#include "foundation/audio/Sfx.h"

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"

namespace {

class AudioTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // Recorder() dereferences engine::Audio::Recorder(), so the recording backend has to be
        // the one in use from here on.
        engine::Audio::Backend(nullptr);
        engine::AudioClip::Folder(std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets" / "Audio");
    }
    void TearDown() override {
        // The world goes first, so its audio sources are gone before the clip folder is emptied.
        ConfigFixture::TearDown();
        engine::AudioClip::Folder({});
    }
    // The audio part of the scene, as the boot builds it.
    void Build() {
        settings = world->Add<Settings>("Settings");
        auto* musicObject = engine::GameObject::Create("Music");
        // The source and the player with its clips go on before Music, which then finds both
        // already on its object.
        musicObject->AddComponent<engine::AudioSource>()->Loop(true);
        musicObject->AddComponent<MusicPlayer>()->AddClips({"BackgroundMusic"});
        music = musicObject->AddComponent<Music>();
        auto* sfxObject = engine::GameObject::Create("Sfx");
        sfxObject->AddComponent<engine::AudioSource>();
        sfxObject->AddComponent<SfxPlayer>()->AddClips(Sfx::ClipNames());
        sfx = sfxObject->AddComponent<Sfx>();
    }
    engine::RecordingAudioBackend& Recorder() { return *engine::Audio::Recorder(); }
    int PlaysOf(const std::string& clip) {
        int n = 0;
        for (const auto& name : Recorder().Played())
            n += name == clip;
        return n;
    }

    // Null until Build has run; the objects go with the world, so the pointers mean nothing after
    // TearDown.
    Settings* settings = nullptr;
    Music* music = nullptr;
    Sfx* sfx = nullptr;
};

} // namespace

TEST_F(AudioTest, MusicStartsASecondAfterStartAndFollowsItsVolume) {
    Build();
    // 59 frames fall just short of the second, and the two further down bring it to 61. The clip
    // is already chosen while nothing plays yet.
    world->Frames(59);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(music->musicPlayer()->GetCurrentClip(), "BackgroundMusic");
    world->Frames(2);
    ASSERT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(settings->musicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(music->musicPlayer()->GetVolume(), 0.5f);
    // Ends the test on a mismatch, because front() below needs a recorded call.
    ASSERT_EQ(Recorder().Played(), std::vector<std::string>{"BackgroundMusic"});
    EXPECT_TRUE(Recorder().Calls().front().loop);

    // Volume 0 stops the music and a later volume above 0 starts it anew, hence two plays; muting
    // further down adds none.
    settings->musicVolume(0);
    EXPECT_FALSE(music->isPlaying());
    settings->musicVolume(0.3f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->musicPlayer()->GetVolume(), 0.3f);
    EXPECT_EQ(PlaysOf("BackgroundMusic"), 2);

    // Muted, it keeps playing silently; unmuted, it goes on where it is.
    music->Mute();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(Recorder().Calls().back().volume, 0.0f);
    music->Unmute();
    EXPECT_FLOAT_EQ(Recorder().Calls().back().volume, 0.3f);
    EXPECT_EQ(PlaysOf("BackgroundMusic"), 2);
}

TEST_F(AudioTest, EffectsAtOnceDelayedAndSilenced) {
    Build();
    world->Frames(61); // the effects source takes the stored volume after a second
    sfx->Play("ButtonForward");
    sfx->Play("NotAClip");
    EXPECT_EQ(PlaysOf("ButtonForward"), 1);

    // Half a second is 30 frames: 29 pass without a play, and the two after the volume change make
    // 31.
    sfx->Play("HintAdd", 0.5f);
    world->Frames(29);
    EXPECT_EQ(PlaysOf("HintAdd"), 0);
    // A delayed effect asked for while the volume was up still plays after the volume went to 0.
    settings->sfxVolume(0);
    world->Frames(2);
    EXPECT_EQ(PlaysOf("HintAdd"), 1);

    const std::size_t routines = sfx->RunningCoroutineCount();
    sfx->Play("HintBin", 0.5f);
    sfx->Play("HintBin");
    EXPECT_EQ(sfx->RunningCoroutineCount(), routines); // nothing is even scheduled at volume 0
    world->Frames(60);
    EXPECT_EQ(PlaysOf("HintBin"), 0);
}

TEST_F(AudioTest, SettingsEventsAndMarks) {
    Build();
    world->Frames(1);
    std::vector<Settings::MapMode> modes;
    // The event is static and the handler fills a local vector by reference, so it has to be
    // unsubscribed before the test returns.
    auto token = Settings::onMapModeChanged.Subscribe([&](Settings::MapMode m) { modes.push_back(m); });
    settings->mapMode(Settings::MapMode::Classic); // the same value: no event
    settings->ToggleMapMode();
    settings->ToggleMapMode();
    EXPECT_EQ(modes, (std::vector<Settings::MapMode>{Settings::MapMode::Mixup, Settings::MapMode::Classic}));
    world->Frames(1);
    EXPECT_EQ(store->Sets("GameSave.Settings.3"), 1); // marked twice, written once
    Settings::onMapModeChanged.Unsubscribe(token);

    settings->musicVolume(0.8f);
    world->Frames(1);
    EXPECT_EQ(store->Sets("GameSave.Settings.3"), 1); // a change alone isn't written
}

TEST_F(AudioTest, StoredVolumesAreClampedAndDuplicateClipsKeepTheFirst) {
    // Out-of-range volumes are pulled to the nearest end, 7 to 1 and -1 to 0, while mapMode 1 is
    // read as Mixup.
    store->SetString("GameSave.Settings.3", R"({"musicVolume": 7, "sfxVolume": -1, "mapMode": 1})");
    Build();
    // Set up inactive, as a scene's objects are before they wake.
    auto* extra = engine::GameObject::Create("Extra");
    extra->SetActive(false);
    extra->AddComponent<engine::AudioSource>();
    auto* player = extra->AddComponent<SfxPlayer>();
    auto first = engine::AudioClip::Load("HintAdd");
    player->audioClips = {first, std::make_shared<engine::AudioClip>("HintAdd", first->Path(), 0.0f)};
    extra->SetActive(true);
    world->Frames(61);
    EXPECT_FLOAT_EQ(settings->musicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(settings->sfxVolume(), 0.0f);
    EXPECT_EQ(settings->mapMode(), Settings::MapMode::Mixup);
    // Compares shared pointers, so it tells which of the two equally named clips was kept.
    EXPECT_EQ(player->GetAudioClip("HintAdd"), first);
    EXPECT_TRUE(log.Contains("keeping the first"));
}
