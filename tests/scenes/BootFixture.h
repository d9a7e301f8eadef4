#pragma once
// The game's two scenes on a headless fixed-step player: a memory store kept across launches, the
// scripted remote-config service, the per-version file served on loopback, and the shipped assets with
// the storage settings pointed at that server.
#include "scenes/BootScene.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"

#include "foundation/Boot.h"
#include "foundation/config/AWS.h"
#include "foundation/device/App.h"
#include "foundation/text/Localisation.h"
#include "puzzle/Map.h"

#include "game/LogCapture.h"
#include "game/config/ConfigServer.h"
#include "game/support/MapOfChapters.h"
#include "game/support/RecordingStore.h"
#include "game/support/TelemetryStandIns.h"
#include "game/support/TempFolder.h"

#include "platform/remoteconfig/ScriptedRemoteConfigService.h"

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/Folders.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Resources.h"
#include "engine/ui/Display.h"
#include "engine/ui/UIServices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <thread>

class BootFixture : public ::testing::Test {
protected:
    static constexpr double kStep = 0.016;

    void SetUp() override {
        auto owned = std::make_unique<RecordingStore>();
        store = owned.get();
        engine::KeyValueStore::Install(std::move(owned));

        // The shipped assets, but the storage settings name the loopback server.
        std::filesystem::path shipped = std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets";
        std::filesystem::create_directories(assets.path / "Resources" / "Settings");
        for (const auto& entry : std::filesystem::directory_iterator(shipped / "Resources"))
            if (entry.path().filename() != "Settings")
                std::filesystem::create_directory_symlink(entry.path(), assets.path / "Resources" /
                                                                            entry.path().filename());
        std::ofstream(assets.path / "Resources" / "Settings" / "AWSSettings.json")
            << R"({"cloudfrontBucket": ")" << server.Bucket() << R"("})";
        previousAssets = engine::Folders::AssetsPath();
        engine::Folders::SetAssetsPath(assets.path);
        engine::Resources::ClearCache();
        Common::AWS::Reset();
        engine::Audio::Backend(nullptr);
        engine::AudioClip::Folder(shipped / "Audio");
        engine::Display::Reset();
        engine::Application::AbsoluteURL("");
        engine::Application::InternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        App::Load({"2.0.0", false});
        Localisation::Load(engine::SystemLanguage::English);
        server.Serve(200, R"({"2.0.0": {"disable_nothing": true}})");
        ExplainerAnswered();
    }
    void TearDown() override {
        player.reset();
        platform::RemoteConfigService::Install(nullptr);
        engine::KeyValueStore::Install(nullptr);
        engine::Folders::SetAssetsPath(previousAssets);
        engine::Resources::ClearCache();
        Common::AWS::Reset();
        engine::AudioClip::Folder({});
        engine::Application::Reset();
        engine::Display::Reset();
        App::Load(App::Facts{});
    }

    // A fresh remote-config service for the next launch.
    platform::ScriptedRemoteConfigService* InstallRemoteConfig(
        platform::RemoteConfigAvailability initial = platform::RemoteConfigAvailability::Available) {
        auto owned = std::make_unique<platform::ScriptedRemoteConfigService>(initial);
        remoteConfig = owned.get();
        platform::RemoteConfigService::Install(std::move(owned));
        return remoteConfig;
    }

    // Starts the game as the front end does: a new player on the same store, the boot scene at once.
    // `map`, when given, replaces the shipped classic map in "Main".
    void Launch(std::shared_ptr<const MapAsset> map = nullptr) {
        player.reset();
        player = std::make_unique<engine::Player>();
        engine::UIServices::Install(*player);
        scenes::GameScenes::RegisterScenes();
        if (map)
            engine::SceneManager::Register(scenes::MainSceneName, [map](engine::Scene& scene) {
                scenes::BuildMainScene(scene);
                engine::FindObjectOfType<Map>(true)->mapAsset = map;
            });
        if (!platform::RemoteConfigService::Instance()) InstallRemoteConfig();
        telemetry.Start();
        ASSERT_TRUE(player->Boot(scenes::BootSceneName));
        boot = Boot::Instance();
        ASSERT_NE(boot, nullptr);
    }

    void Frames(int n) { player->RunFrames(n, kStep); }
    // Frames with a little real time between them, for the loopback server, until the condition holds.
    template <class F> bool FramesUntil(F condition, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
    static bool MainLoaded() { return engine::SceneManager::IsLoaded(scenes::MainSceneName); }

    void Stored(const std::string& key, const std::string& json) {
        store->SetString("GameSave." + key, json);
    }
    // The reminders' explainer as an accepted first launch leaves it, so no scene waits behind it.
    void ExplainerAnswered() {
        Stored("LocalNotifications",
               R"({"notifications":[],"chapter":2,"popupCount":1,"hasCalledRegister":true})");
    }

    TelemetryStandIns telemetry{{}, false};
    LogCapture log;
    TempFolder assets;
    ConfigServer server;
    std::filesystem::path previousAssets;
    RecordingStore* store = nullptr;
    platform::ScriptedRemoteConfigService* remoteConfig = nullptr;
    std::unique_ptr<engine::Player> player;
    Boot* boot = nullptr;
};
