/*
 * Opens and closes a full-screen picture by switching its own game object on and off, and leaves
 * the picture loading to UIClueImage's shared loader.
 */
#include "puzzle/UIClueImageBig.h"

#include "puzzle/PuzzleSound.h"
#include "puzzle/UIClueImage.h"
#include "ui/UITouchBox.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"

void UIClueImageBig::Start() {
    if (UITouchBox* box = fullScreenTouchBox.Get()) box->onTouchEnded.Subscribe(this, [this] { Hide(); });
    gameObject()->SetActive(false);
}

void UIClueImageBig::SetPuzzle(const PuzzlesAsset::Puzzle& puzzle) {
    UIClueImage::LoadPicture(image.Get(), puzzle, &puzzleNumber);
}

void UIClueImageBig::Show() {
    gameObject()->SetActive(true);
    onShow.Raise();
}

void UIClueImageBig::Hide() {
    // A touch or call that arrives while it is already closed raises no event and plays no sound.
    if (!gameObject()->ActiveSelf()) return;
    gameObject()->SetActive(false);
    onHide.Raise();
    PlayPuzzleSound("ClueImageZoomOut");
}

bool UIClueImageBig::IsShowing() const {
    return gameObject()->ActiveInHierarchy();
}
