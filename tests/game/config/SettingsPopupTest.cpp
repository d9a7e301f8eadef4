// The settings popup's volumes: a drag saves once when it ends, a tap on a track is saved when the popup
// hides, and the info line.
#include "ConfigFixture.h"

#include "foundation/App.h"
#include "foundation/Settings.h"
#include "foundation/Sfx.h"
#include "online/FacebookConnect.h"
#include "online/PlayFabPlayer.h"
#include "telemetry/VCSRevision.h"
#include "ui/UISettingsPopup.h"

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <algorithm>

namespace {

class SettingsPopupTest : public ConfigFixture {
protected:
    Settings* settings = nullptr;
    UISettingsPopup* popup = nullptr;

    void SetUp() override {
        ConfigFixture::SetUp();
        engine::Audio::Backend(nullptr);
        // The clip folder is global, which is why TearDown empties it again.
        engine::AudioClip::Folder(std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets" / "Audio");
        settings = world->Add<Settings>("Settings");
        auto* sfxObject = engine::GameObject::Create("Sfx");
        sfxObject->AddComponent<engine::AudioSource>();
        sfxObject->AddComponent<SfxPlayer>()->AddClips(Sfx::ClipNames());
        sfxObject->AddComponent<Sfx>();
        popup = world->Add<UISettingsPopup>("SettingsPopup");
        // Both sliders are assigned before the first frame is stepped, so the popup has them when
        // it starts to update.
        popup->musicSlider =
            engine::GameObject::Create("Music", popup->gameObject())->AddComponent<engine::Slider>();
        popup->sfxSlider =
            engine::GameObject::Create("Sfx", popup->gameObject())->AddComponent<engine::Slider>();
        world->Frames(2);
    }
    void TearDown() override {
        ConfigFixture::TearDown();
        engine::AudioClip::Folder({});
    }

    // Counts writes of this one key since the store began recording, including those made during
    // set-up. Tests therefore compare with an earlier count, not with zero.
    int SettingsWrites() const {
        return static_cast<int>(
            std::count(store->calls.begin(), store->calls.end(), "set GameSave.Settings.3"));
    }
    // Matches the whole clip name among the clips the audio recorder has noted as played.
    int Plays(const std::string& clip) const {
        const auto& played = engine::Audio::Recorder()->Played();
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }
};

TEST_F(SettingsPopupTest, ADragChangesTheVolumeAsItMovesAndSavesOnceWithASound) {
    popup->Show();
    world->Frames(1);
    int writes = SettingsWrites();
    for (float v : {0.6f, 0.7f, 0.8f}) {
        // Setting the value stands for one step of the drag: the volume follows at once, but the
        // save is held back.
        popup->sfxSlider->Value(v);
        world->Frames(1);
        EXPECT_FLOAT_EQ(settings->sfxVolume(), v);
    }
    EXPECT_EQ(SettingsWrites(), writes) << "nothing saved while it moves";
    // Raised by hand, since no pointer is simulated. This is what turns the three changes into one
    // write and one sound.
    popup->sfxSlider->onEndDrag.Raise();
    world->Frames(2);
    EXPECT_EQ(SettingsWrites(), writes + 1);
    EXPECT_EQ(Plays("ButtonBack"), 1);
    // Hiding saves what is still unsaved; after a finished drag nothing is, so the count has to
    // stay the same.
    popup->Hide();
    world->Frames(30);
    EXPECT_EQ(SettingsWrites(), writes + 1) << "already saved";
}

// A tap changes the value without ending a drag, so hiding the popup is the last chance to save
// it.
TEST_F(SettingsPopupTest, ATapOnTheTrackIsSavedWhenThePopupCloses) {
    popup->Show();
    world->Frames(1);
    EXPECT_EQ(popup->musicVolume, 5);
    int writes = SettingsWrites();
    popup->musicSlider->Value(0.9f); // a tap: no drag ends
    world->Frames(1);
    EXPECT_EQ(SettingsWrites(), writes);
    popup->Hide(); // the close, as the facade carries it out
    // Gives the closing popup time to finish before the store is checked.
    world->Frames(30);
    EXPECT_EQ(SettingsWrites(), writes + 1);
    // The search text stops after 0.9, so further digits behind it would pass as well.
    EXPECT_NE(store->GetString("GameSave.Settings.3").find("\"musicVolume\":0.9"), std::string::npos);
}

// While a connection is being made or ended, the close button and the touch area behind the popup
// are both switched off, so the popup can't be left halfway through. A finished attempt is passed
// to the popup's action as a result code.
TEST_F(SettingsPopupTest, ABusySignInHidesTheWaysToCloseAndAFinishedOneIsReported) {
    auto* close = engine::GameObject::Create("XButton", popup->gameObject());
    auto* background = engine::GameObject::Create("Background", popup->gameObject());
    popup->closeButtonSceneObject = close;
    popup->touchBoxSceneObject = background;
    std::vector<int> results;
    popup->SetAction([&results](int code) { results.push_back(code); });
    popup->Show();
    world->Frames(1);
    using State = FacebookConnect::State;
    // Disconnected comes last to show that both objects return once the work is over.
    for (State state : {State::Connecting, State::Disconnecting, State::Disconnected}) {
        FacebookConnect::currentState = state;
        world->Frames(1);
        bool busy = state != State::Disconnected;
        EXPECT_EQ(close->ActiveSelf(), !busy) << static_cast<int>(state);
        EXPECT_EQ(background->ActiveSelf(), !busy) << static_cast<int>(state);
    }
    FacebookConnect::onConnectAttemptDone.Raise(true);
    world->Frames(1);
    // The state is static, so it is put back for the tests that follow.
    FacebookConnect::currentState = State::None;
    // Exactly one code: the three state changes above reported nothing by themselves.
    EXPECT_EQ(results, std::vector<int>{UISettingsPopup::FACEBOOK_CONNECT_SUCCEEDED});
}

TEST(SettingsInfoLineTest, EndsWithTheCloudPlayerIdWhenThereIsOne) {
    App::Load(App::Facts{.version = "2.1.0"});
    std::string base = "2.1.0.r" + VCSRevision::Value();
    // No world or player exists yet, so the line ends after the version and revision, with no
    // dash.
    EXPECT_EQ(UISettingsPopup::InfoLine(), base);
    World world;
    world.Add<PlayFabPlayer>("PlayFabPlayer");
    PlayFabPlayer::CreateCurrentPlayer("A1B2");
    EXPECT_EQ(UISettingsPopup::InfoLine(), base + "-A1B2");
    // The current player is reached through static calls, so it is cleared here and not left to
    // the world's end.
    PlayFabPlayer::ClearCurrentPlayer();
}

} // namespace
