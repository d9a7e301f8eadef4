#pragma once
// A plain view of the current classic chapter: one button per puzzle, showing its number and whether it
// is done, open, priced in tokens or the boss. It stands in for the chapter map on the home screen until
// the map arrives, so the road into a puzzle can be played; it plays no progress animation.
#include "foundation/BaseSceneComponent.h"
#include "ui/IHomeMapView.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

class UIHomeChapterButtons : public BaseSceneComponent, public IHomeMapView {
public:
    static constexpr int Columns = 4;
    static constexpr float Cell = 220.0f;
    static constexpr float ButtonSize = 180.0f;

    engine::Event<int, int> onPuzzleButtonClick;
    // The chapter the buttons show (the current chapter at the last refresh).
    int chapterNumber = 0;

    void Refresh(bool goToCurrentChapter) override;
    void AnimateProgress() override { Refresh(false); }
    engine::Event<int, int>& PuzzleButtonClickEvent() override { return onPuzzleButtonClick; }

    // The button of a puzzle of the shown chapter, or null.
    engine::Button* Find(int puzzleNumber) const;

private:
    struct Item {
        int puzzleNumber = 0;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Text> number;
        engine::Ref<engine::Text> price;
    };

    Item& MakeItem(int index);
    void Look(Item& item);

    std::vector<Item> items_;
};
