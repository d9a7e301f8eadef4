/*
 * Puts the clue picture into its raw image and passes taps on to the subscribers, skipping a part
 * whose reference is empty.
 */
#include "puzzle/SHClueImageSmall.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"

void SHClueImageSmall::RemapReferences(const engine::CloneMap& map) {
    map.Remap(rawImage);
    map.Remap(canvasGroup);
    map.Remap(button);
}

void SHClueImageSmall::Init(std::shared_ptr<engine::Texture> picture) {
    if (engine::RawImage* r = rawImage.Get()) r->texture = std::move(picture);
    // Full opacity is set whatever the group held before, even when the picture is null.
    if (engine::CanvasGroup* g = canvasGroup.Get()) g->alpha = 1;
}

void SHClueImageSmall::AddListener(std::function<void()> action) {
    if (engine::Button* b = button.Get()) b->onClick.Subscribe(std::move(action));
}
