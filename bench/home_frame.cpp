// A steady headless frame of the home screen, as `pictogrid --headless` runs it, with a classic map of
// 46 chapters (736 puzzles): the whole game booted twice on a fixed step (the second time as a returning
// player, who gets the map), then one frame at a time. The same with the split-word map, open once the
// 46 classic chapters are done; and the frame in which a popup closed over the home screen ends its fade.
#include "frontend/FrontEnd.h"
#include "tests/game/support/MapOfChapters.h"

#include "foundation/Boot.h"
#include "puzzle/Map.h"
#include "puzzle/MapAsset.h"
#include "puzzle/UIMapChapter.h"
#include "puzzle/UIScreens.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"
#include "ui/PopupAssistant.h"
#include "ui/UIBasicPopup.h"
#include "ui/UIHomeScreen.h"
#include "ui/UIPopups.h"

#include "platform/remoteconfig/LocalRemoteConfigService.h"

#include "engine/app/AppServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int kChapters = 46;

// One start of the game as `pictogrid --headless --offline` does it, on `data`, with the generated map.
struct Launch {
    engine::Player player;
    std::unique_ptr<frontend::FrontEnd> frontEnd;

    bool Start(const std::filesystem::path& data, const std::shared_ptr<MapAsset>& map) {
        engine::AppServices::Start(player, {data.string(), PICTOGRID_BENCH_ASSETS, "", false, true});
        platform::RemoteConfigService::Install(
            std::make_unique<platform::LocalRemoteConfigService>(data / "remote-config.json"));
        frontEnd = std::make_unique<frontend::FrontEnd>(player, frontend::FrontEnd::Options{true, {}, {}});
        if (!frontEnd->Start()) return false;
        scenes::GameScenes::Register(player);
        engine::SceneManager::Register(scenes::MainSceneName, [map](engine::Scene& scene) {
            scenes::BuildMainScene(scene);
            engine::FindObjectOfType<Map>(true)->mapAsset = map;
        });
        return player.Boot("Boot");
    }
    ~Launch() {
        player.Quit();
        frontEnd.reset();
    }
};

enum class Screen { Classic, SplitWord };

// Boots the game twice in a fresh data folder (the second time as a returning player) and brings up the
// home screen with the map asked for; runs `body` on the booted game, then cleans up.
template <class Body> void OnHomeScreen(benchmark::State& state, Screen screen, Body body) {
    auto data = std::filesystem::temp_directory_path() / ("pictogrid-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    auto map = MapOfChapters(kChapters);
    {
        // A first launch opens the tutorial's puzzle; the second, as a returning player, the map.
        Launch first;
        if (!first.Start(data, map)) {
            state.SkipWithError("the game did not boot");
            return;
        }
        first.player.RunFrames(200, 1.0 / 60);
        engine::KeyValueStore* store = engine::KeyValueStore::Instance();
        const std::string key = "GameSave.Progress.8";
        auto progress = nlohmann::json::parse(store->GetString(key, "{}"), nullptr, false);
        if (!progress.is_object()) {
            state.SkipWithError("the first launch saved no progress");
            return;
        }
        progress["completedPuzzles"] = progress.value("unlockedPuzzles", nlohmann::json::array());
        progress["unlockedPuzzles"] = nlohmann::json::array();
        progress["puzzles"] = nlohmann::json::object();
        if (screen == Screen::SplitWord) {
            // Every classic chapter done, and the split-word map opened.
            progress["currentChapter"] = kChapters + 1;
            progress["completedPuzzles"] = nlohmann::json::array();
            progress["shardplay"]["open"] = true;
        }
        store->SetString(key, progress.dump());
        store->Flush();
    }
    {
        Launch second;
        if (!second.Start(data, map)) {
            state.SkipWithError("the game did not boot again");
            return;
        }
        second.player.RunFrames(120, 1.0 / 60);
        if (Boot* boot = Boot::Instance()) {
            if (screen == Screen::SplitWord)
                boot->OnMixupModeButtonClicked();
            else
                boot->OnClassicModeButtonClicked();
        }
        // The home screen's opening tweens.
        second.player.RunFrames(300, 1.0 / 60);
        body(second.player);
    }
    std::filesystem::remove_all(data);
}

void SteadyFrames(benchmark::State& state, engine::Player& player) {
    int drawn = static_cast<int>(engine::Canvas::FrameDrawList().size());
    const bool withDrawList = state.range(0) != 0;
    for (auto _ : state) {
        player.Step(1.0 / 60);
        // What a window's frame adds before its renderer: the drawing list of the screen.
        if (withDrawList) benchmark::DoNotOptimize(engine::Canvas::FrameDrawList().data());
    }
    state.counters["drawn"] = drawn;
}

void BM_HomeScreenFrame(benchmark::State& state) {
    OnHomeScreen(state, Screen::Classic, [&](engine::Player& player) {
        int built = static_cast<int>(engine::FindObjectsOfType<UIMapChapter>().size());
        if (built == 0) {
            state.SkipWithError("the home screen's map is not showing");
            return;
        }
        SteadyFrames(state, player);
        state.counters["chapters"] = built;
    });
}
BENCHMARK(BM_HomeScreenFrame)->ArgName("draw_list")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SplitWordMapFrame(benchmark::State& state) {
    OnHomeScreen(state, Screen::SplitWord, [&](engine::Player& player) {
        auto* home = UIScreens::FindHomeScreen();
        if (!home || !home->IsSplitWordMapActive()) {
            state.SkipWithError("the split-word map is not showing");
            return;
        }
        SteadyFrames(state, player);
    });
}
BENCHMARK(BM_SplitWordMapFrame)->ArgName("draw_list")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A basic popup opened over the home screen and closed with its button; the time is that of the frame in
// which its fade-out ends and the home screen hears of it (the hitch a player would see).
void BM_PopupClose(benchmark::State& state) {
    OnHomeScreen(state, Screen::Classic, [&](engine::Player& player) {
        UIPopups* popups = UIPopups::Find();
        UIBasicPopup* popup = popups ? popups->basicPopup.Get() : nullptr;
        if (!popup) {
            state.SkipWithError("no basic popup in the scene");
            return;
        }
        for (auto _ : state) {
            PopupAssistant::ShowBasicPopup("Benchmark");
            player.RunFrames(30, 1.0 / 60);
            popup->OnButtonClick(UIPopup::CLOSE);
            double longest = 0;
            for (int i = 0; i < 30; ++i) {
                auto start = std::chrono::steady_clock::now();
                player.Step(1.0 / 60);
                std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
                bool hidden = !UIPopup::activePopup;
                longest = std::max(longest, took.count());
                if (hidden) break;
            }
            state.SetIterationTime(longest);
        }
    });
}
BENCHMARK(BM_PopupClose)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
