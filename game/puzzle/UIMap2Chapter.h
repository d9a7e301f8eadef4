#pragma once
// One chapter of the split-word map: 16 puzzle buttons in a grid, the chapter's number badge and the bar
// up to the next chapter. It refreshes its looks from progress, pulses the puzzle to play next and plays
// its part of the animation after a completed puzzle.
#include "puzzle/UIMapScrollingListItem.h"

#include "engine/core/Object.h"

#include <functional>
#include <vector>

namespace engine {
class GridLayoutGroup;
}
class UIMap2PuzzleButton;
class UIMapChapterNumber;
class UIMapProgressBar;

class UIMap2Chapter : public UIMapScrollingListItem {
public:
    using OnClick = std::function<void(int index, int chapter, int puzzle)>;

    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
    engine::Ref<UIMap2PuzzleButton> firstButton; // the one in the item; Init adds 15 clones
    engine::Ref<UIMapChapterNumber> number;
    engine::Ref<UIMapProgressBar> bar;
    float size = 600;
    template <class V> void Fields(V& v) {
        v("gridLayoutGroup", gridLayoutGroup);
        v("firstButton", firstButton);
        v("number", number);
        v("bar", bar);
        v("size", size);
    }
    std::vector<engine::Ref<UIMap2PuzzleButton>> buttons;
    int Chapter = 0;

    void RemapReferences(const engine::CloneMap& map) override;

    void Init(int chapter, const OnClick& onClick);
    float GetSize() override { return size; }
    void Refresh() override;
    void RefreshButtons();
    void RefreshNumber();
    void RefreshBar();
    void SetBarValue(float val);
    void AnimateBarProgress(float delay);
    void PulsePuzzle();
    UIMap2PuzzleButton* FindButton(int puzzleNumber) const;
    void AnimateProgress();
    // The bar's scene object shows (hidden for the last chapter and, outside English, chapter 46).
    bool BarShown() const;

private:
    bool IsCurrentChapter() const;
    void Sound(const char* name, float delay) const;
};
