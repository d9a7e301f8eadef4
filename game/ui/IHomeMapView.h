#pragma once
// What the home screen needs of a chapter map: refresh it (optionally scrolling to the current
// chapter), play a recorded completion, and hear of taps on its puzzle buttons. The classic map and
// the split-word map each implement it on the component that owns them; the home screen switches their
// scene objects on and off by the map-mode setting.
#include "engine/core/Event.h"

namespace engine {
class RectTransform;
}

class IHomeMapView {
public:
    virtual ~IHomeMapView() = default;

    virtual void Refresh(bool goToCurrentChapter) = 0;
    // Starts each chapter's part of the animation of UIHomeScreen::puzzleCompleted.
    virtual void AnimateProgress() = 0;
    // (chapter number, puzzle number) of a tapped puzzle button.
    virtual engine::Event<int, int>& PuzzleButtonClickEvent() = 0;
    // The scrolling view of the map (a tall device gives it more height); null when it has none.
    virtual engine::RectTransform* ScrollView() const { return nullptr; }
};
