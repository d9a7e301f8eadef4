// The desktop renderer on a chapter map's worth of UI: 2,000 images and 200 texts drawn into a
// 540 x 960 offscreen surface (SDL's software renderer, as screenshots use), and the debug GUI's pass of
// a busy page run headless.
#include "frontend/FontLibrary.h"
#include "frontend/UiRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIServices.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace engine;

// Builds the canvas, runs one frame and takes its drawing list once; the loop then times only
// clearing the surface and drawing that list.
static void BM_DrawChapterMap(benchmark::State& state) {
    // The same size as the surface and the rectangle passed to Draw below; change all three
    // together.
    Display::Size({540, 960});
    Player player;
    UIServices::Install(player);
    auto* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    for (int i = 0; i < 2000; ++i) {
        auto* go = GameObject::Create("Node" + std::to_string(i), root);
        auto* rt = go->AddComponent<RectTransform>();
        // A grid of 20 columns and 100 rows around the middle: node 0 is at (-250, -450) and node
        // 1999 at (244, 441). Rows are 9 apart but images 24 high, so neighbouring rows overlap.
        rt->AnchoredPosition({float(i % 20) * 26 - 250, float(i / 20) * 9 - 450});
        rt->SizeDelta({24, 24});
        go->AddComponent<Image>()->color = {float(i % 7) / 7, 0.5f, 0.8f, 1};
        // Every tenth node gets a label, which makes 200 of them, numbered 1 to 200.
        if (i % 10 == 0) {
            auto* label = GameObject::Create("Label", go);
            label->AddComponent<RectTransform>()->SizeDelta({60, 24});
            auto* text = label->AddComponent<Text>();
            text->text = std::to_string(i / 10 + 1);
            text->fontSize = 16;
            text->alignment = TextAnchor::MiddleCenter;
        }
    }
    player.Step(1.0 / 60);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    // This renderer draws into the surface's pixels, so the surface must outlive it; hence the
    // order of the two calls at the end.
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        // The enclosing block destroys the UiRenderer first, then the fonts it refers to, and both
        // before the SDL renderer is destroyed.
        frontend::FontLibrary fonts(std::filesystem::path(PICTOGRID_BENCH_ASSETS) / "Fonts");
        frontend::UiRenderer renderer(sdl, fonts, "Sprites");
        auto items = Canvas::FrameDrawList();
        for (auto _ : state) {
            SDL_RenderClear(sdl);
            renderer.Draw(items, {0, 0, 540, 960});
        }
        state.counters["graphics"] = double(items.size());
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_DrawChapterMap)->Unit(benchmark::kMillisecond);

static void BM_GuiPassOfABusyPage(benchmark::State& state) {
    GuiContext gui(1080, 1920);
    // Lives outside the drawer, which captures it by reference, so the scroll position returned by
    // one pass is the input of the next.
    Vector2 scroll;
    auto token = Gui::AddDrawer([&] {
        Gui::BeginArea(Rect(0, 200, 1080, 1700));
        for (int row = 0; row < 20; ++row) {
            // Three controls of 350 take 1,050 of the area's 1,080 width.
            Gui::BeginHorizontal();
            Gui::Label("Label " + std::to_string(row), GuiOptions::Size(350, 40));
            Gui::Button("Button", GuiOptions::Size(350, 40));
            Gui::Box("Box", GuiOptions::Size(350, 40));
            Gui::EndHorizontal();
        }
        scroll = Gui::BeginScrollView(scroll, GuiOptions::Height(600), true);
        // The 100 lines are submitted on every pass, whatever part of the 600-high view they fall
        // in.
        for (int i = 0; i < 100; ++i) Gui::Label("log line " + std::to_string(i));
        Gui::EndScrollView();
        Gui::EndArea();
    });
    for (auto _ : state) gui.Frame(1.0f / 60);
    // The drawer holds a reference to a local of this function, so it must be removed before
    // returning.
    Gui::RemoveDrawer(token);
}
BENCHMARK(BM_GuiPassOfABusyPage)->Unit(benchmark::kMicrosecond);
