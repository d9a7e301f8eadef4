#pragma once
// The clue picture on the crossword screen; a tap opens it full screen.
#include "puzzle/PuzzlesAsset.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class CanvasGroup;
class RawImage;
} // namespace engine

class UIClueImage : public engine::Component {
public:
    engine::Event<> onButtonClick;
    engine::Ref<engine::RawImage> image;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    template <class V> void Fields(V& v) {
        v("image", image);
        v("button", button);
        v("canvasGroup", canvasGroup);
    }
    // The puzzle whose picture is shown or on its way.
    int puzzleNumber = 0;

    void Start() override;
    void SetPuzzle(const PuzzlesAsset::Puzzle& puzzle);
    void OnButtonClick();

    // Clears the picture and asks the catalogue for the record's picture; a late answer for a puzzle no
    // longer shown is dropped.
    static void LoadPicture(engine::RawImage* image, const PuzzlesAsset::Puzzle& puzzle, int* shownNumber);
};
