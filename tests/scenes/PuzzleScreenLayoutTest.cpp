// The crossword screen as laid out for the phone: the largest grid and the longest pool of the real
// catalogue stay on screen and clear of each other.
#include "game/support/RecordingStore.h"
#include "game/ui/UISceneFixture.h"

#include "scenes/PuzzleScreenLayout.h"

#include "economy/Currency.h"
#include "economy/Economy.h"
#include "foundation/save/GameSave.h"
#include "foundation/text/StringTable.h"
#include "online/HSX.h"
#include "puzzle/Map.h"
#include "puzzle/Progress.h"
#include "puzzle/Puzzles.h"
#include "puzzle/UIAnagramGrid.h"
#include "puzzle/UIAssistanceButton.h"
#include "puzzle/UIClueImage.h"
#include "puzzle/UIClueImageBig.h"
#include "puzzle/UIPuzzle.h"
#include "puzzle/UIWordGrid.h"
#include "ui/UIScreen.h"

#include "engine/io/Folders.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Resources.h"
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

namespace {

// Runs the real screen over the repository's assets, with the managers created before the screen
// is built. Rectangles are compared in world units, so a grid cell and the picture can be measured
// against each other although they have different parents.
class PuzzleScreenLayoutTest : public UISceneFixture {
protected:
    UIPuzzle* screen = nullptr;

    void SetUp() override {
        UISceneFixture::SetUp();
        engine::KeyValueStore::Install(std::make_unique<RecordingStore>());
        engine::Folders::SetAssetsPath(std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets");
        // Cleared after the path changes, or resources cached from an earlier assets folder could
        // be served.
        engine::Resources::ClearCache();
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        managers->AddComponent<GameSave>();
        // The unary plus turns each captureless lambda into a plain function pointer; without it
        // the lambdas have different types and the braced list can't be deduced. The managers are
        // created in list order, each on its own child object.
        for (auto add : {+[](engine::GameObject* o) { o->AddComponent<HSX>(); },
                         +[](engine::GameObject* o) { o->AddComponent<StringTable>()->Init("english"); },
                         +[](engine::GameObject* o) { o->AddComponent<Map>(); },
                         +[](engine::GameObject* o) { o->AddComponent<Puzzles>(); },
                         +[](engine::GameObject* o) { o->AddComponent<Progress>(); },
                         +[](engine::GameObject* o) { o->AddComponent<Economy>(); },
                         +[](engine::GameObject* o) { o->AddComponent<Currency>(); }})
            add(engine::GameObject::Create("Manager", managers));
        screen = PuzzleScreenLayout::Build(root);
        Step(2);
    }
    void TearDown() override {
        UISceneFixture::TearDown();
        engine::KeyValueStore::Install(nullptr);
    }

    // Takes the puzzle's number, not its index in the catalogue. The layout is resolved at the
    // end, so that rectangles read straight afterwards belong to this puzzle.
    void Show(int number) {
        screen->SetPuzzle(number, false);
        screen->GetComponent<UIScreen>()->Show(false);
        Step(2);
        engine::UIServices::ResolveLayout();
    }

    static engine::Rect RectOf(const engine::GameObject* o) {
        return engine::RectTransform::Of(o)->WorldRect();
    }
    // Allows half a unit on each edge for rounding: against an outer xMin of 0, an inner xMin of
    // -0.4 passes and -0.6 fails.
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.xMin() >= outer.xMin() - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
               inner.yMin() >= outer.yMin() - 0.5f && inner.yMax() <= outer.yMax() + 0.5f;
    }
};

TEST_F(PuzzleScreenLayoutTest, TheLargestGridAndTheLongestPoolFitThePortraitScreen) {
    const Puzzles& puzzles = *Puzzles::Instance();
    ASSERT_GT(puzzles.GetNumPuzzles(), 0);
    int largest = 0, longest = 0, area = 0, letters = 0, longestWord = 0;
    for (int i = 0; i < puzzles.GetNumPuzzles(); ++i) {
        const auto& p = puzzles.GetPuzzleWithIndex(i);
        // The bounds are inclusive, hence the + 1: rows 2 to 9 and columns 0 to 6 make 8 * 7 = 56
        // squares. On a tie the first puzzle found is kept.
        int a = (p.maxRow - p.minRow + 1) * (p.maxCol - p.minCol + 1);
        if (a > area) area = a, largest = p.number;
        for (const auto& w : p.words)
            if (w.anagramLength > letters)
                letters = w.anagramLength, longest = p.number, longestWord = w.index;
    }
    engine::Rect screenRect = RectOf(root);

    Show(largest);
    UIWordGrid* grid = screen->wordGrid.Get();
    engine::Rect picture = RectOf(screen->clueImage->gameObject());
    engine::Rect gridRect = RectOf(grid->gameObject());
    engine::Rect pool = RectOf(screen->anagramGrid->gameObject());
    ASSERT_FALSE(grid->allCells.empty());
    // World y grows upwards, so a square below the picture has its top edge under the picture's
    // bottom edge, and one above the pool has its bottom edge over the pool's top.
    for (UIWordGridCell* square : grid->allCells) {
        engine::Rect r = RectOf(square->gameObject());
        EXPECT_TRUE(Inside(r, screenRect)) << square->ToString();
        EXPECT_LT(r.yMax(), picture.yMin()) << "below the picture: " << square->ToString();
        EXPECT_GT(r.yMin(), pool.yMax()) << "above the pool: " << square->ToString();
        EXPECT_GE(r.width, 60.0f) << "big enough to tap";
    }
    EXPECT_TRUE(Inside(gridRect, screenRect));

    Show(longest);
    // The longest pool may belong to a word other than the one selected when the puzzle opens, so
    // its word is chosen explicitly. That changes the tiles, and the layout has to be resolved
    // again before they are measured.
    screen->ChangeWord(longestWord);
    engine::UIServices::ResolveLayout();
    ASSERT_EQ(screen->anagramGrid->numCells, letters);
    for (UIAnagramGridCell* tile : screen->anagramGrid->allCells)
        EXPECT_TRUE(Inside(RectOf(tile->gameObject()), screenRect)) << tile->ToString();
    for (UIAssistanceButton* b : {screen->addButton.Get(), screen->binButton.Get()}) {
        ASSERT_TRUE(b->IsVisible());
        engine::Rect r = RectOf(b->gameObject());
        EXPECT_TRUE(Inside(r, screenRect)) << b->gameObject()->Name();
        // Only the x ranges count here: the button must end before the picture starts or start
        // after it ends. Touching edges pass.
        EXPECT_TRUE(r.xMax() <= picture.xMin() || r.xMin() >= picture.xMax()) << "beside the picture";
    }
}

TEST_F(PuzzleScreenLayoutTest, TheCluePictureZoomsOnATapAndCloses) {
    Show(1);
    UIClueImageBig* big = screen->clueImageBig.Get();
    EXPECT_FALSE(big->IsShowing());
    Tap(Center(engine::RectTransform::Of(screen->clueImage->gameObject())));
    EXPECT_TRUE(big->IsShowing());
    Step(2);
    // Aimed at the centre of the whole screen rather than at a close button, since any touch
    // should close the picture.
    Tap(Center(engine::RectTransform::Of(root)));
    Step();
    EXPECT_FALSE(big->IsShowing()) << "a touch anywhere closes it";
}

} // namespace
