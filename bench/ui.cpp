// A chapter map sized UI tree (2,000 elements) and 500 running tweens.
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Display.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIServices.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Returns the rect, so that a call can be nested in another or go on to add components. The parent
// may be null, as in the tween benchmark, which makes an object without a parent.
RectTransform* Make(const char* name, GameObject* parent, Vector2 pos, Vector2 size) {
    auto* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->AnchoredPosition(pos);
    rt->SizeDelta(size);
    return rt;
}

const std::string kPrice = "3", kLetter = "A", kTitle = "Chapter";

void Label(RectTransform* rt, const std::string& text) {
    rt->gameObject()->AddComponent<Text>()->text = text;
}

// Canvas > scroll view > content > 40 chapters, each a grid of 16 puzzle buttons (image + price text +
// letter text) plus a badge, a bar and a title: 40 x 50 = 2,000 elements.
struct MapTree {
    std::unique_ptr<Player> player = std::make_unique<Player>();
    RectTransform* content = nullptr;
    std::vector<GridLayoutGroup*> grids;
    Vector2 tap;
    int elements = 0;

    MapTree() {
        Display::Size({1080, 1920});
        UIServices::Install(*player);
        auto* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        auto* scaler = root->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
        root->AddComponent<GraphicRaycaster>();
        Canvas::UpdateRootCanvases();

        auto* view = Make("Map", root, {0, 0}, {1080, 1750});
        view->gameObject()->AddComponent<Image>();
        view->gameObject()->AddComponent<RectMask2D>();
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = Make("Content", view->gameObject(), {0, 0}, {0, 40 * 1200});
        // Stretches the content along the view's top edge with its pivot on top, so it extends
        // downwards; 40 * 1200 = 48000 is the height of all the chapters.
        content->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40 * 1200});
        scroll->content = content;
        // The canvas, the view and the content. Each chapter then adds 5 objects and 15 buttons of
        // 3 objects, so the count ends at 3 + 40 * 50 = 2003.
        elements = 3;
        for (int c = 0; c < 40; ++c) {
            // Chapter 0 is at y = -600 and chapter 39 at -47400, half a chapter above the
            // content's end at -48000. The offsets count from the content's top, which is why the
            // anchors are then moved to the top centre.
            auto* chapter = Make("Chapter", content->gameObject(), {0, -600.0f - 1200.0f * c}, {1000, 1200});
            chapter->AnchorMin({0.5f, 1});
            chapter->AnchorMax({0.5f, 1});
            Make("Bar", chapter->gameObject(), {0, -560}, {20, 100})->gameObject()->AddComponent<Image>();
            auto* badge = Make("Badge", chapter->gameObject(), {0, 540}, {200, 100});
            badge->gameObject()->AddComponent<Image>();
            Label(Make("Title", badge->gameObject(), {0, 0}, {200, 100}), kTitle);
            auto* gridRt = Make("Grid", chapter->gameObject(), {0, 0}, {1000, 1000});
            // Four columns of 220 with gaps of 20 take 4 * 220 + 3 * 20 = 940 of the grid's width
            // of 1000. The 15 buttons fill three rows and leave three in a fourth.
            auto* grid = gridRt->gameObject()->AddComponent<GridLayoutGroup>();
            grid->cellSize = {220, 220};
            grid->spacing = {20, 20};
            grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
            grid->constraintCount = 4;
            grids.push_back(grid);
            elements += 5;
            for (int b = 0; b < 15; ++b) {
                auto* button = Make("Puzzle", gridRt->gameObject(), {0, 0}, {220, 220});
                button->gameObject()->AddComponent<Image>();
                button->gameObject()->AddComponent<Button>();
                Label(Make("Price", button->gameObject(), {0, -60}, {200, 60}), kPrice);
                Label(Make("Letter", button->gameObject(), {0, 20}, {200, 120}), kLetter);
                elements += 3;
            }
        }
        // Must run before the tap point is read: the buttons were all made at {0, 0} and get their
        // cells from the grid in this pass. The child indexes of the tap follow the order of
        // creation above, where the grid is a chapter's child 2, after the bar and the badge.
        UIServices::ResolveLayout();
        // A tap on the third button of the first chapter's grid.
        tap = content->GetChild(0)->GetChild(2)->GetChild(2)->AsRect()->WorldRect().Center();
    }
};

// One frame of a scrolling map: the content moves (all 2,000 elements move with it), the frame's layout
// pass runs, and one tap is raycast.
void BM_MapLayoutAndTap(benchmark::State& state) {
    MapTree tree;
    float y = 0;
    for (auto _ : state) {
        // Flips between 1 and 0, so each frame sets a position that differs from the last and the
        // layout pass has a change to handle.
        y = y == 0 ? 1.0f : 0.0f;
        tree.content->AnchoredPosition({0, y});
        UIServices::ResolveLayout();
        RaycastResult hit = Canvas::Raycast(tree.tap);
        // Keeps the compiler from dropping the raycast, whose result is otherwise unused.
        benchmark::DoNotOptimize(hit.gameObject);
    }
    state.counters["elements"] = static_cast<double>(tree.elements);
}
BENCHMARK(BM_MapLayoutAndTap)->Unit(benchmark::kMicrosecond);

// The worst frame: every chapter's grid lays its 15 buttons out again, then the tap.
void BM_MapFullRelayoutAndTap(benchmark::State& state) {
    MapTree tree;
    for (auto _ : state) {
        for (auto* g : tree.grids)
            g->SetLayoutDirty();
        UIServices::ResolveLayout();
        RaycastResult hit = Canvas::Raycast(tree.tap);
        benchmark::DoNotOptimize(hit.gameObject);
    }
}
BENCHMARK(BM_MapFullRelayoutAndTap)->Unit(benchmark::kMicrosecond);

// Measures the raycast alone: the layout was resolved when the tree was built and nothing moves
// afterwards.
void BM_MapTapOnStillTree(benchmark::State& state) {
    MapTree tree;
    for (auto _ : state) {
        RaycastResult hit = Canvas::Raycast(tree.tap);
        benchmark::DoNotOptimize(hit.gameObject);
    }
}
BENCHMARK(BM_MapTapOnStillTree)->Unit(benchmark::kMicrosecond);

void BM_MapDrawList(benchmark::State& state) {
    MapTree tree;
    for (auto _ : state) {
        // The list is local to the iteration, so the timing covers its release as well as its
        // building.
        auto list = Canvas::FrameDrawList();
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_MapDrawList)->Unit(benchmark::kMicrosecond);

void BM_500Tweens(benchmark::State& state) {
    Player player;
    UIServices::Install(player);
    TweenService* service = TweenService::Instance();
    service->Init(true, 500, 60);
    std::vector<RectTransform*> targets;
    for (int i = 0; i < 500; ++i) {
        auto* rt = Make("Icon", nullptr, {0, 0}, {10, 10});
        targets.push_back(rt);
        // Half the targets scale back and forth, the other half move and start over. The loop
        // count of -1 repeats without end and keeps all 500 alive however many iterations run; a
        // single pass of 0.6 seconds would be over after about 36 updates.
        if (i % 2)
            Tweens::Scale(rt, 1.25f, 0.6f).SetLoops(-1, LoopType::Yoyo);
        else
            Tweens::AnchorPos(rt, {100, 50}, 0.9f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Restart);
    }
    for (auto _ : state)
        service->Update(1.0f / 60.0f, 1.0f / 60.0f);
    // Read before KillAll, which ends the tweens being counted. They never finish by themselves,
    // so they have to be killed here.
    state.counters["tweens"] = static_cast<double>(service->ActiveCount());
    service->KillAll();
}
BENCHMARK(BM_500Tweens)->Unit(benchmark::kMicrosecond);

} // namespace
