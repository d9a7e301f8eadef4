/*
 * Shows and hides the full-screen clue picture through the active flag of the canvas group's game
 * object, which is also the only record of whether the view is open. Parts whose reference is
 * empty are skipped.
 */
#include "puzzle/SHClueImageBig.h"

#include "ui/UITouchBox.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"

void SHClueImageBig::RemapReferences(const engine::CloneMap& map) {
    map.Remap(rawImage);
    map.Remap(canvasGroup);
    map.Remap(fullScreenTouchBox);
}

void SHClueImageBig::Init(std::shared_ptr<engine::Texture> picture) {
    if (engine::RawImage* r = rawImage.Get()) r->texture = std::move(picture);
    Hide();
}

void SHClueImageBig::Show() {
    if (engine::CanvasGroup* g = canvasGroup.Get()) g->gameObject()->SetActive(true);
}

void SHClueImageBig::Hide() {
    if (engine::CanvasGroup* g = canvasGroup.Get()) g->gameObject()->SetActive(false);
}

bool SHClueImageBig::IsShowing() const {
    const engine::CanvasGroup* g = canvasGroup.Get();
    return g && g->gameObject()->ActiveSelf();
}

// Nothing here hides the view on a touch: closing is up to the subscribed action.
void SHClueImageBig::AddListener(std::function<void()> action) {
    if (UITouchBox* box = fullScreenTouchBox.Get()) box->onTouchEnded.Subscribe(std::move(action));
}
