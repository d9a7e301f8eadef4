/*
 * Shows a puzzle's picture and passes taps on through onButtonClick. The texture arrives through a
 * callback, so LoadPicture records the wanted number first and the callback compares against it.
 */
#include "puzzle/UIClueImage.h"

#include "puzzle/PuzzleSound.h"
#include "puzzle/Puzzles.h"

#include "engine/core/GameObject.h"
#include "engine/image/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"

void UIClueImage::Start() {
    if (engine::Button* b = button.Get()) b->onClick.Subscribe(this, [this] { OnButtonClick(); });
    // A group set in the scene wins over the one on this object.
    if (!canvasGroup) canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
}

void UIClueImage::LoadPicture(engine::RawImage* image, const PuzzlesAsset::Puzzle& puzzle, int* shownNumber) {
    *shownNumber = puzzle.number;
    // Drops the previous picture so it doesn't stand in for the new puzzle while loading.
    if (image) image->texture.reset();
    if (!Puzzles::InstanceExists() || !image) return;
    engine::Ref<engine::RawImage> target(image);
    int number = puzzle.number;
    Puzzles::Instance()->GetPuzzleTexture(
        puzzle, [target, number, shownNumber](std::shared_ptr<engine::Texture> texture) {
            engine::RawImage* shown = target.Get();
            // If puzzle 8 is requested while 7 still loads, the late texture of 7 is ignored.
            if (shown && *shownNumber == number) shown->texture = std::move(texture);
        });
}

void UIClueImage::SetPuzzle(const PuzzlesAsset::Puzzle& puzzle) {
    if (engine::CanvasGroup* g =
            canvasGroup ? canvasGroup.Get() : gameObject()->GetComponent<engine::CanvasGroup>())
        g->alpha = 1.0f;
    LoadPicture(image.Get(), puzzle, &puzzleNumber);
}

void UIClueImage::OnButtonClick() {
    onButtonClick.Raise();
    PlayPuzzleSound("ClueImageZoomIn");
}
