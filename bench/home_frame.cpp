// A steady headless frame of the home screen, as `pictogrid --headless` runs it, with a classic map of
// 46 chapters (736 puzzles): the whole game booted twice on a fixed step (the second time as a returning
// player, who gets the map), then one frame at a time.
#include "frontend/FrontEnd.h"
#include "tests/game/support/MapOfChapters.h"

#include "foundation/Boot.h"
#include "puzzle/Map.h"
#include "puzzle/MapAsset.h"
#include "puzzle/UIMapChapter.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"

#include "platform/remoteconfig/LocalRemoteConfigService.h"

#include "engine/app/AppServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/Canvas.h"

#include <benchmark/benchmark.h>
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

void BM_HomeScreenFrame(benchmark::State& state) {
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
        if (Boot* boot = Boot::Instance()) boot->OnClassicModeButtonClicked();
        // The home screen's opening tweens.
        second.player.RunFrames(300, 1.0 / 60);
        int built = static_cast<int>(engine::FindObjectsOfType<UIMapChapter>().size());
        if (built == 0) {
            state.SkipWithError("the home screen's map is not showing");
            return;
        }
        int drawn = static_cast<int>(engine::Canvas::FrameDrawList().size());
        const bool withDrawList = state.range(0) != 0;
        for (auto _ : state) {
            second.player.Step(1.0 / 60);
            // What a window's frame adds before its renderer: the drawing list of the screen.
            if (withDrawList) benchmark::DoNotOptimize(engine::Canvas::FrameDrawList().data());
        }
        state.counters["chapters"] = built;
        state.counters["drawn"] = drawn;
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_HomeScreenFrame)->ArgName("draw_list")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
