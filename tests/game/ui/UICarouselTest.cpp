// The carousel's geometry: rest positions, drag look, moving on, springing back, and an empty list.
#include "UISceneFixture.h"

#include "ui/UICarousel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

struct Card : UICarouselElement<int> {
    // Needed because declaring the copy constructor below suppresses the implicit default one, and
    // Build adds a Card without arguments.
    Card() = default;
    Card(const Card& o) : UICarouselElement<int>(o) {}
    void Init() override {
        // Takes the group on the card's own object unless one is already set; Alpha() reads
        // through it.
        if (!canvasGroup) canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    }
};

using Carousel = UICarousel<int, Card>;

class UICarouselTest : public UISceneFixture {
protected:
    Carousel* carousel = nullptr;

    // Creates the carousel with its locators, rotations and card template in place, lets a frame
    // pass so it can start, and only then hands over the items.
    void Build(std::vector<int> items) {
        auto* view = MakeRect("Carousel", nullptr, {0, 0}, {600, 600});
        view->gameObject()->AddComponent<engine::CanvasGroup>();
        carousel = view->gameObject()->AddComponent<Carousel>();
        carousel->canvasGroup = view->gameObject()->GetComponent<engine::CanvasGroup>();
        // The locators mark where the neighbours wait: the next item 400 above the centre, the
        // previous one 400 below.
        auto* inc = MakeRect("Inc", view->gameObject(), {0, 400}, {10, 10});
        auto* dec = MakeRect("Dec", view->gameObject(), {0, -400}, {10, 10});
        carousel->incLocator = inc;
        carousel->decLocator = dec;
        carousel->incRotation = 20;
        carousel->decRotation = -20;
        auto* original = MakeRect("Card", nullptr, {0, 0}, {300, 300});
        original->gameObject()->AddComponent<engine::CanvasGroup>();
        carousel->elementTemplate = original->gameObject()->AddComponent<Card>();
        Step();
        carousel->Init(std::move(items));
    }

    static float Alpha(Card* c) { return c->canvasGroup->alpha; }
    static float Scale(Card* c) { return engine::Transform::Of(c->gameObject())->LocalScale().x; }
    float Centre() const { return engine::Transform::Of(carousel->gameObject())->Position().y; }
};

TEST_F(UICarouselTest, MaxDragIsAQuarterOfTheCanvasAlongItsAxis) {
    Build({1, 2, 3});
    // A quarter of the canvas side along the drag axis: 1920 / 4 = 480 here, and 1080 / 4 = 270
    // once the carousel is horizontal.
    EXPECT_FLOAT_EQ(carousel->maxDrag, 480) << "1920 high, vertical";
    carousel->orientation = UICarouselOrientation::Horizontal;
    carousel->SetCanvasSize({1080, 1920});
    EXPECT_FLOAT_EQ(carousel->maxDrag, 270);
}

TEST_F(UICarouselTest, AtRestTheNeighboursWaitFadedAndOneItemShowsAlone) {
    Build({1, 2, 3});
    // Indexes count from 0, so index 1 is item 2, with item 3 above it and item 1 below.
    carousel->GotoIndex(1);
    EXPECT_EQ(carousel->frontElement->data, 2);
    EXPECT_EQ(carousel->upperElement->data, 3);
    EXPECT_EQ(carousel->lowerElement->data, 1);
    EXPECT_FLOAT_EQ(Alpha(carousel->upperElement), 0.25f);
    EXPECT_FLOAT_EQ(Scale(carousel->lowerElement), 0.9f);
    EXPECT_FLOAT_EQ(carousel->upperElement->Rotation(), 20);
    // The fourth element has no part at rest; it comes in during a drag, as the next test shows.
    EXPECT_FALSE(carousel->backElement->isVisible());

    // A second Init replaces the list while the index is 1, which the new list doesn't have; the
    // one item must still come to the front.
    carousel->Init({7});
    EXPECT_TRUE(carousel->frontElement->isVisible());
    EXPECT_FALSE(carousel->upperElement->isVisible());
    EXPECT_FALSE(carousel->lowerElement->isVisible());
}

TEST_F(UICarouselTest, AHalfDragScalesFadesAndShowsTheElementBehind) {
    Build({1, 2, 3, 4, 5});
    carousel->GotoIndex(2);
    carousel->BeginDrag({500, 1000});
    // 240 of the 480 allowed gives a dragT of 0.5. Dragging up pulls in the item from below, the
    // previous one.
    carousel->Drag({500, 1240}); // towards the previous item
    EXPECT_FLOAT_EQ(carousel->dragT, 0.5f);
    EXPECT_EQ(carousel->dragDirection, 1);
    // Halfway between the front look and the waiting look: scale from 1 to 0.9 gives 0.95, alpha
    // from 1 to 0.25 gives 0.625.
    EXPECT_NEAR(Scale(carousel->frontElement), 0.95f, 1e-5f);
    EXPECT_NEAR(Alpha(carousel->frontElement), 0.625f, 1e-5f);
    ASSERT_TRUE(carousel->backElement->isVisible()) << "past the 0.25 dead zone";
    // The front is item 3 and item 2 is coming in, so the element behind already holds item 1, the
    // one that will wait below next.
    EXPECT_EQ(carousel->backElement->data, 1);
    // The drag is 0.5 - 0.25 = 0.25 past the dead zone, and 0.25 of the waiting alpha 0.25 is
    // 0.0625.
    EXPECT_NEAR(Alpha(carousel->backElement), 0.0625f, 1e-5f);
    EXPECT_NEAR(carousel->lowerElement->Position().y, Centre() - 200, 1e-3f) << "halfway in from below";
}

TEST_F(UICarouselTest, ReleasingPastTheThresholdMovesOnAndAShortDragSpringsBack) {
    Build({1, 2, 3});
    carousel->BeginDrag({0, 1000});
    // 460.8 down, a dragT of 0.96, which is past the threshold. The index is checked with no frame
    // between, so the move happens at the release itself.
    carousel->Drag({0, 1000 - 0.96f * 480}); // towards the next item
    carousel->EndDrag();
    EXPECT_EQ(carousel->currentIndex, 1);
    EXPECT_EQ(carousel->frontElement->data, 2);
    EXPECT_FLOAT_EQ(Alpha(carousel->frontElement), 1);

    carousel->BeginDrag({0, 1000});
    // 240 down is a dragT of 0.5, short of the threshold, so the index stays and the drag runs
    // back to 0 over the next frames.
    carousel->Drag({0, 760});
    carousel->EndDrag();
    EXPECT_EQ(carousel->currentIndex, 1);
    Step(3); // with the step at the release, 4 frames of 1/60 s: 0.067 s of the 0.1 s
    EXPECT_GT(carousel->dragT, 0);
    // Seven frames in all, about 0.117 s, which is past the 0.1 s the spring takes.
    Step(3);
    EXPECT_FLOAT_EQ(carousel->dragT, 0);
    EXPECT_FLOAT_EQ(Alpha(carousel->frontElement), 1) << "refreshed at rest";

    carousel->GotoIndex(0);
    carousel->BeginDrag({0, 1000});
    // A full drag, 480 of 480, so it is the missing neighbour and not the distance that keeps the
    // index at 0.
    carousel->Drag({0, 1480}); // towards the previous item, with none before the first
    carousel->EndDrag();
    EXPECT_EQ(carousel->currentIndex, 0);
    EXPECT_EQ(carousel->frontElement->data, 1);
}

TEST_F(UICarouselTest, AnEmptyListHidesEverythingAndIndexesAreClamped) {
    Build({});
    // The elements exist even without items; they are merely hidden.
    for (Card* c : carousel->elements)
        EXPECT_FALSE(c->isVisible());
    carousel->BeginDrag({0, 0});
    carousel->Drag({0, 300});
    carousel->EndDrag();
    EXPECT_FLOAT_EQ(carousel->dragT, 0);

    carousel->Init({1, 2});
    // Clamped to the last index, 1.
    carousel->GotoIndex(9);
    EXPECT_EQ(carousel->currentIndex, 1);
    EXPECT_EQ(carousel->frontElement->data, 2);
    // Makes maxDrag 0, so there is no length to divide the drag by; dragT has to stay 0.
    carousel->SetCanvasSize({0, 0});
    carousel->BeginDrag({0, 0});
    carousel->Drag({0, 300});
    EXPECT_FLOAT_EQ(carousel->dragT, 0) << "no room to drag: ignored";
}

} // namespace
