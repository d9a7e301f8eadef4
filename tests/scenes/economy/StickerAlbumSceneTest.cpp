// The sticker album in the real "Main": made when it first opens (nothing of it decoded at start), and
// scrolled by the mouse wheel and by a drag anywhere over its rows, like the chapter map.
#include "../BootFixture.h"

#include "economy/StickerCollection.h"
#include "economy/UIStickerCollectionPopup.h"
#include "economy/UIStickerCollectionScrollingList.h"
#include "economy/UIStickerGroupScrollingListItem.h"
#include "ui/PopupAssistant.h"

#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace {

TEST_F(BootFixture, TheStickerAlbumIsMadeOnFirstOpenAndScrollsByWheelAndDrag) {
    Stored("InternalAnalytics.3", R"({"launchCount": 3})");
    Stored("Progress.8", R"({"currentChapter": 2})");
    // The window's size, half the canvas: the wheel and the bounds meet in different units.
    engine::Display::Size({540, 960});
    engine::Display::SafeArea({0, 0, 540, 960});
    Launch(MapOfChapters(46));
    ASSERT_TRUE(FramesUntil([] { return MainLoaded(); }, 2000));
    Frames(70);
    engine::GameObject* classic = engine::GameObject::FindInScenes("ModeButtons/Classic");
    ASSERT_NE(classic, nullptr);
    classic->GetComponent<engine::Button>()->Click();
    Frames(60);

    auto* popup = engine::FindObjectOfType<UIStickerCollectionPopup>(true);
    StickerCollection* album = StickerCollection::Find();
    ASSERT_TRUE(popup && album);
    EXPECT_FALSE(popup->IsBuilt());
    EXPECT_EQ(album->PicturesInMemory(), 0u) << "no sticker is decoded before the album opens";

    PopupAssistant::ShowStickerCollectionPopup({});
    Frames(40);
    ASSERT_TRUE(popup->IsBuilt());
    UIStickerCollectionScrollingList* list = popup->scrollingList.Get();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ForEachItem([](UIStickerCollectionScrollingListItem*) {}),
              static_cast<int>(album->Groups().size()));
    EXPECT_FLOAT_EQ(list->normalizedPosition(), 1.0f) << "it opens at its first group";

    const engine::Vector2 centre = engine::RectTransform::Of(list->gameObject())->WorldRect().Center();
    engine::Input* input = engine::Input::Instance();
    // The wheel turned towards the player shows what lies below, down to the last group.
    input->Scroll(centre, {0, 3200}); // forty notches at once
    Frames(30);
    EXPECT_FLOAT_EQ(list->normalizedPosition(), 0.0f) << "the wheel reaches the last group";
    engine::UIServices::ResolveLayout();
    const engine::Rect view = engine::RectTransform::Of(list->gameObject())->WorldRect();
    auto* lastRow = dynamic_cast<UIStickerGroupScrollingListItem*>(list->GetItem(list->GetNumItems() - 1));
    ASSERT_TRUE(lastRow && lastRow->uiStickerGroup.Get());
    // The group drawn in the row, not only the row: a view hanging below its row is cut off at the end.
    const engine::Rect last = engine::RectTransform::Of(lastRow->uiStickerGroup->gameObject())->WorldRect();
    EXPECT_GE(last.y, view.y - 1) << "the last group shows whole: " << last.y << " " << view.y << " h "
                                  << list->scrollRect->content->Height();
    EXPECT_LE(last.y + last.height, view.y + view.height + 1);

    // A drag downwards brings the first groups back.
    input->PointerDown(1, centre);
    Frames(1);
    for (int step = 1; step <= 10; ++step) {
        input->PointerMove(1, centre - engine::Vector2{0, 60.0f * step});
        Frames(1);
    }
    input->PointerUp(1, centre - engine::Vector2{0, 600});
    Frames(1);
    EXPECT_GT(list->normalizedPosition(), 0.1f) << "a drag over the rows scrolls them";
}

} // namespace
