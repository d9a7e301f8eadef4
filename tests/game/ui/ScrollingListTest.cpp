/*
 * Checks that a scrolling list places its items, tracks who belongs to it and computes scroll
 * positions. SetUp wires a list to a scroll rect and its content; rows are made outside the list
 * and become children of the content when added. Adding does not lay anything out: positions and
 * the content's size change on Refresh, or when an item in the list asks for it. The tests
 * therefore look at the state both before and after a layout.
 */
#include "UISceneFixture.h"

#include "ui/ScrollingList.h"
#include "ui/ScrollingListItem.h"

#include "engine/ui/ScrollRect.h"

#include <vector>

namespace {

using engine::Vector2;

// A list item whose size the test sets and which counts the calls the list makes to it.
struct Row : ScrollingListItem {
    float size = 100;
    int refreshed = 0;
    int removed = 0;
    float GetSize() override { return size; }
    void Refresh() override { ++refreshed; }
    void OnRemovedFromList() override { ++removed; }
};

struct RowList : ScrollingList<Row> {};

class ScrollingListTest : public UISceneFixture {
protected:
    // A 400 high view over a content rect anchored at the view's top.
    void SetUp() override {
        UISceneFixture::SetUp();
        auto* view = MakeRect("View", nullptr, {0, 0}, {400, 400});
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        content = MakeRect("Content", view->gameObject(), {0, 0}, {400, 0});
        content->Set({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
        scroll->content = content;
        list = view->gameObject()->AddComponent<RowList>();
        list->scrollRect = scroll;
    }
    Row* MakeRow(float size) {
        // Starts away from the origin, so a position of {0, 0} after Add proves that the list
        // moved it.
        auto* rt = MakeRect("Row", nullptr, {25, 25}, {400, size});
        // With the pivot at the top left corner, a row's position is the offset of its leading
        // edge, that is, the sum of the sizes before it.
        rt->Pivot({0, 1});
        Row* row = rt->gameObject()->AddComponent<Row>();
        row->size = size;
        return row;
    }
    static Vector2 Position(const Row* r) {
        return engine::RectTransform::Of(r->gameObject())->AnchoredPosition();
    }

    engine::RectTransform* content = nullptr;
    RowList* list = nullptr;
};

TEST_F(ScrollingListTest, ItemsLieEndToEndAlongTheAxis) {
    struct Case {
        engine::Axis axis;
        std::vector<Vector2> positions;
        Vector2 contentSize;
    };
    // Sizes 100, 250 and 50 start at 0, 100 and 100 + 250 = 350, and end at 400. Vertical offsets
    // are negative because y grows upwards. The content keeps its 10 across the axis.
    const Case cases[] = {
        {engine::Axis::Vertical, {{0, 0}, {0, -100}, {0, -350}}, {10, 400}},
        {engine::Axis::Horizontal, {{0, 0}, {100, 0}, {350, 0}}, {400, 10}},
    };
    for (const auto& c : cases) {
        list->RemoveAll();
        // Both anchors on one point, so the content's size is the plain 10 x 10 and doesn't
        // stretch with the view. This also undoes the size the previous case left.
        content->Set({0, 1}, {0, 1}, {0, 1}, {0, 0}, {10, 10});
        list->axis = c.axis;
        std::vector<Row*> rows{MakeRow(100), MakeRow(250), MakeRow(50)};
        for (Row* r : rows)
            list->Add(r);
        // Added, not yet laid out: each sits at the content's start.
        for (Row* r : rows) {
            EXPECT_EQ(Position(r), (Vector2{0, 0}));
            EXPECT_EQ(r->gameObject()->Parent(), content->gameObject());
        }
        list->Refresh();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(Position(rows[i]), c.positions[i]) << static_cast<int>(c.axis) << " item " << i;
            EXPECT_EQ(rows[i]->refreshed, 1);
        }
        EXPECT_EQ(content->Size(), c.contentSize);
    }
}

TEST_F(ScrollingListTest, ItemsAskForALayoutOnlyWhileInTheList) {
    Row* a = MakeRow(100);
    Row* b = MakeRow(100);
    Row* c = MakeRow(100);
    list->Add(a);
    list->Add(c);
    // Goes between a and c, so c becomes the third item and lies 100 + 100 down.
    list->Insert(1, b);
    list->Refresh();
    EXPECT_EQ(list->GetItem(1), b);
    EXPECT_EQ(Position(c), (Vector2{0, -200}));

    a->size = 150;
    // Lays the list out at once, with no Refresh from the test: c moves to 150 + 100 = 250 down
    // and the content grows to 150 + 100 + 100 = 350.
    a->ListRefreshRequired();
    EXPECT_EQ(Position(c), (Vector2{0, -250}));
    EXPECT_EQ(content->Height(), 350);

    // Taken before the removal, because losing the parent changes what the anchored position is
    // relative to; the world corner can still be compared.
    Vector2 world = engine::RectTransform::Of(b->gameObject())->WorldRect().Min();
    list->Remove(b);
    EXPECT_EQ(b->removed, 1);
    EXPECT_EQ(b->gameObject()->Parent(), nullptr);
    EXPECT_EQ(engine::RectTransform::Of(b->gameObject())->WorldRect().Min(), world); // stays where it was
    EXPECT_EQ(list->GetNumItems(), 2);
    int before = b->refreshed;
    // b no longer belongs to the list, so its request must neither refresh it nor close the gap it
    // left before c.
    b->ListRefreshRequired();
    EXPECT_EQ(b->refreshed, before);
    EXPECT_EQ(Position(c), (Vector2{0, -250})); // not laid out again

    // Visits in order; a finder stops at the first true.
    std::vector<Row*> seen;
    // The result is the number of items visited. The finder below matches b in the last place, so
    // it gives 3, as does one that never matches.
    EXPECT_EQ(list->ForEachItem([&](Row* r) { seen.push_back(r); }), 2);
    EXPECT_EQ(seen, (std::vector<Row*>{a, c}));
    list->Add(b);
    EXPECT_EQ(list->ForEachItem([&](Row* r) { return r == b; }), 3);
    EXPECT_EQ(list->ForEachItem([&](Row*) { return false; }), 3);
}

TEST_F(ScrollingListTest, NormalizedPositionForAnItem) {
    std::vector<Row*> rows;
    for (int i = 0; i < 4; ++i) {
        rows.push_back(MakeRow(300));
        list->Add(rows.back());
    }
    list->Refresh();
    // Forced to 1000 after the layout, though the rows add up to 1200, which leaves 1000 - 400 =
    // 600 to scroll.
    content->SetSizeWithCurrentAnchors(engine::Axis::Vertical, 1000);
    EXPECT_FLOAT_EQ(list->GetNormalizedPositionForItem(rows[0]), 1.0f); // 1 - (300 - 400) / 600, clamped
    // The position brings the item's end to the view's end: three rows end at 900, and 900 - 400 =
    // 500 of the 600 is scrolled. 1 is the top and 0 the bottom.
    EXPECT_FLOAT_EQ(list->GetNormalizedPositionForItem(rows[2]), 1.0f - 500.0f / 600.0f);
    EXPECT_FLOAT_EQ(list->GetNormalizedPositionForItem(nullptr), 0.0f); // all items: 1200, past the end

    // Content that fits in the view: the top, never a division by zero.
    content->SetSizeWithCurrentAnchors(engine::Axis::Vertical, 400);
    EXPECT_FLOAT_EQ(list->GetNormalizedPositionForItem(rows[2]), 1.0f);
    // Content shorter than the view makes the scroll range negative, 300 - 400 = -100, and must
    // give the top as well.
    content->SetSizeWithCurrentAnchors(engine::Axis::Vertical, 300);
    EXPECT_FLOAT_EQ(list->GetNormalizedPositionForItem(rows[2]), 1.0f);
}

} // namespace
