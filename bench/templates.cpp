// Instantiating an object template: a screen-sized tree of a header, a panel of 24 list items (each a
// nested template of an image, a sliced button, two texts and a localised label: 6 objects), and a
// footer of buttons, about 170 objects and 300 components with references between them.
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/io/Folders.h"
#include "engine/io/Resources.h"
#include "engine/ui/Display.h"
#include "engine/ui/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIServices.h"
#include "ui/GameComponents.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

using namespace engine;

namespace {

// Writes a small asset folder to the temp directory, points the engine at it and makes a bare
// canvas to build under. The order in the constructor matters: the files must be on disk, the path
// set and the game components registered before a template is instantiated.
struct Fixture {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "pictogrid-bench-templates";
    Player player;
    GameObject* root = nullptr;

    Fixture() {
        // Clears what an interrupted run may have left, since the folder name is fixed; remove_all
        // does nothing when the folder is absent.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Sprites");
        std::filesystem::create_directories(dir / "Resources" / "ObjectTemplate" / "Bench");
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before anything reads it. The same holds for the two template files
        // below.
        std::ofstream(dir / "Sprites" / "sprites.json") << R"({"sprites": {
            "panel": {"size": [90, 90], "border": [30, 30, 30, 30]},
            "button": {"size": [120, 60], "border": [40, 20, 40, 20]},
            "icon": {"size": [64, 64]}}})";
        // Lies at Bench/Item.json under Resources/ObjectTemplate, which is why the screen can name
        // it as "Bench/Item". The references "Go" and "Go/Label" are paths from the item's root,
        // not from the object that carries the component.
        std::ofstream(dir / "Resources" / "ObjectTemplate" / "Bench" / "Item.json") << R"({
            "name": "Item", "rect": {"size": [900, 120]},
            "components": [{"type": "Image", "properties": {"sprite": "panel", "type": "Sliced"}}],
            "children": [
              {"name": "Icon", "rect": {"position": [-380, 0], "size": [96, 96]},
               "components": [{"type": "Image", "properties": {"sprite": "icon", "raycastTarget": false}}]},
              {"name": "Title", "rect": {"position": [-80, 20], "size": [420, 50]},
               "components": [{"type": "Text", "style": "bodyBold", "properties": {"alignment": "MiddleLeft"}}]},
              {"name": "Detail", "rect": {"position": [-80, -25], "size": [420, 40]},
               "components": [{"type": "Text", "style": "small", "properties": {"alignment": "MiddleLeft"}}]},
              {"name": "Go", "rect": {"position": [330, 0], "size": [200, 90]},
               "components": [{"type": "Image", "properties": {"sprite": "button", "type": "Sliced"}},
                              {"type": "Button", "properties": {"targetGraphic": "Go"}}],
               "children": [{"name": "Label", "rect": {"fill": true},
                 "components": [{"type": "Text", "style": "button"},
                                {"type": "UISetText", "properties": {"id": "ok", "text": "Go/Label"}}]}]}
            ]})";
        std::string items;
        // The comma goes before each item but the first, so the joined text stays a valid JSON
        // array. Item 0 lies at y = 800, item 1 at 670 and item 23 at 800 - 23 * 130 = -2190.
        for (int i = 0; i < 24; ++i)
            items += std::string(i ? "," : "") + R"({"name": "Item)" + std::to_string(i) +
                     R"(", "template": "Bench/Item", "rect": {"position": [0, )" +
                     std::to_string(800 - i * 130) + "]}}";
        std::string footer;
        // The tabs stand at x = -400, -140, 120 and 380, which leaves 20 between their widths of
        // 240. Their target path starts with Footer/ because they are written inline in the
        // screen's template, so the path counts from the screen's root.
        for (int i = 0; i < 4; ++i)
            footer += std::string(i ? "," : "") + R"({"name": "Tab)" + std::to_string(i) +
                      R"(", "rect": {"position": [)" + std::to_string(-400 + i * 260) +
                      R"(, 0], "size": [240, 140]},
                "components": [{"type": "Image", "properties": {"sprite": "button", "type": "Sliced"}},
                               {"type": "Button", "properties": {"targetGraphic": "Footer/Tab)" +
                      std::to_string(i) + R"("}}],
                "children": [{"name": "Label", "rect": {"fill": true}, "components": [{"type": "Text", "style": "button"}]}]})";
        std::ofstream(dir / "Resources" / "ObjectTemplate" / "Bench" / "Screen.json")
            << R"({"name": "Screen", "rect": {"fill": true},
                  "components": [{"type": "Image", "properties": {"color": "panel"}}],
                  "children": [
                    {"name": "Header", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 200]},
                     "components": [{"type": "Image", "properties": {"color": "topBar"}}],
                     "children": [{"name": "Title", "rect": {"fill": true}, "components": [{"type": "Text", "style": "title"}]}]},
                    {"name": "List", "rect": {"fill": true}, "children": [)" +
                   items + R"(]},
                    {"name": "Footer", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 180]},
                     "children": [)" +
                   footer + "]}]}";
        Folders::SetAssetsPath(dir);
        // The cache is shared by the whole process, so it is emptied after the path changes;
        // entries read under another benchmark's assets path would otherwise remain.
        Resources::ClearCache();
        GameComponents::Register();
        Display::Size({1080, 1920});
        UIServices::Install(player);
        root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
    }
    ~Fixture() { std::filesystem::remove_all(dir); }
};

// Times the Instantiate call alone; counting, destroying and the extra frame run with the timer
// paused.
void BM_InstantiateScreenTemplate(benchmark::State& state) {
    Fixture f;
    // The first instantiation reads and caches the files; the timed ones build from the cache.
    GameObject::DestroyImmediate(ObjectTemplate::Instantiate("Bench/Screen", f.root));
    std::size_t objects = 0;
    for (auto _ : state) {
        GameObject* tree = ObjectTemplate::Instantiate("Bench/Screen", f.root);
        state.PauseTiming();
        // Reset for each tree, so the counter reports the size of one tree and not the sum over
        // the iterations.
        objects = 0;
        tree->ForEachInSubtree([&](GameObject*) { ++objects; });
        // The tree is removed before the next one is built, so the canvas doesn't fill up as the
        // iterations go on.
        GameObject::DestroyImmediate(tree);
        f.player.RunFrames(1, 1.0 / 60.0);
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_InstantiateScreenTemplate)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// The home screen as the main scene builds it: the home screen's template with the classic map's (its
// chapter, puzzle-button and other item templates) in its map area, and the top bar, from the shipped
// templates.
void BM_InstantiateHomeScreenTemplates(benchmark::State& state) {
    Player player;
    // Reads the assets in the source folder, located through a macro the build has to define,
    // where the fixture above generates its own.
    Folders::SetAssetsPath(std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets");
    Resources::ClearCache();
    GameComponents::Register();
    Display::Size({1080, 1920});
    UIServices::Install(player);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    // The map goes under the home tree's Body/Map object, so the home screen has to be built
    // first. Only two roots are returned: the map is part of home's subtree and is counted and
    // destroyed with it.
    auto build = [&] {
        GameObject* home = ObjectTemplate::Instantiate("Home/HomeScreen", canvas);
        ObjectTemplate::Instantiate("Map/Map", home->Find("Body/Map"));
        GameObject* bar = ObjectTemplate::Instantiate("Home/TopBar", canvas);
        return std::pair{home, bar};
    };
    auto first = build(); // reads and caches the files
    GameObject::DestroyImmediate(first.first);
    GameObject::DestroyImmediate(first.second);
    std::size_t objects = 0;
    for (auto _ : state) {
        auto [home, bar] = build();
        state.PauseTiming();
        objects = 0;
        home->ForEachInSubtree([&](GameObject*) { ++objects; });
        bar->ForEachInSubtree([&](GameObject*) { ++objects; });
        GameObject::DestroyImmediate(home);
        GameObject::DestroyImmediate(bar);
        player.RunFrames(1, 1.0 / 60.0);
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_InstantiateHomeScreenTemplates)->Unit(benchmark::kMicrosecond);

} // namespace
