#pragma once
// A headless world with a memory store, the save store, and a temporary assets folder for the data
// assets a test writes; the clock, the remote-config service and the app facts are put back afterwards.
#include "foundation/device/App.h"
#include "foundation/save/GameSave.h"

#include "game/LogCapture.h"
#include "game/support/RecordingStore.h"
#include "game/support/TelemetryStandIns.h"
#include "game/support/TempFolder.h"
#include "game/support/World.h"

#include "telemetry/Frbs.h"
#include "telemetry/FrbsAnalytics.h"

#include "platform/remoteconfig/RemoteConfigService.h"

#include "engine/core/WallClock.h"
#include "engine/io/Folders.h"
#include "engine/io/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

class ConfigFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previousAssets = engine::Folders::AssetsPath();
        auto owned = std::make_unique<RecordingStore>();
        store = owned.get();
        engine::KeyValueStore::Install(std::move(owned));
        engine::Resources::ClearCache();
        world = std::make_unique<World>();
        AddPlatform();
        save = world->Add<GameSave>("GameSave");
    }
    void TearDown() override {
        world.reset();
        platform::RemoteConfigService::Install(nullptr);
        engine::KeyValueStore::Install(nullptr);
        engine::WallClock::UseSystemClock();
        engine::Folders::SetAssetsPath(previousAssets);
        engine::Resources::ClearCache();
        App::Load(App::Facts{});
    }

    // Writes a file under the temporary assets folder and reads assets from there from now on.
    void WriteAsset(const std::string& relativePath, const std::string& text) {
        auto file = assets.path / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        engine::Folders::SetAssetsPath(assets.path);
        engine::Resources::ClearCache();
    }

    static void SetLocalNow(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
        engine::WallClock::SetLocalNow(
            engine::DateTime(year, month, day, hour, minute, second, 0, engine::DateTimeKind::Local),
            engine::TimeSpan(1, 0, 0));
    }

    // Ends this world (as a quit would) and starts a fresh one on the same store: the next launch.
    void Relaunch() {
        world.reset();
        telemetry.Start();
        world = std::make_unique<World>();
        AddPlatform();
        save = world->Add<GameSave>("GameSave");
    }

    // The analytics platform's start-up and event wrappers, as the first scene has them.
    void AddPlatform() {
        world->Add<Common::Frbs>("Frbs");
        world->Add<Common::FrbsAnalytics>("FrbsAnalytics");
    }

    TelemetryStandIns telemetry;
    LogCapture log;
    TempFolder assets;
    std::filesystem::path previousAssets;
    RecordingStore* store = nullptr;
    std::unique_ptr<World> world;
    GameSave* save = nullptr;
};
