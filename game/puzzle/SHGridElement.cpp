/*
 * Drives one grid cell through its canvas group, image and text, each skipped when its reference
 * is empty.
 */
#include "puzzle/SHGridElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void SHGridElement::RemapReferences(const engine::CloneMap& map) {
    map.Remap(canvasGroup);
    map.Remap(image);
    map.Remap(text);
}

void SHGridElement::SetAlpha(float alpha) {
    if (engine::CanvasGroup* g = canvasGroup.Get()) g->alpha = alpha;
}

void SHGridElement::SetImageColor(engine::Color colour) {
    if (engine::Image* i = image.Get()) i->color = colour;
}

void SHGridElement::SetText(const std::string& letters) {
    engine::Text* t = text.Get();
    if (!t) return;
    // An empty string only disables the text and leaves the old letters stored: after "AB" and
    // then "", Text() answers "" because it checks Enabled() first.
    t->Enabled(!letters.empty());
    if (!letters.empty()) t->text = letters;
}

// This switches the game object, not the component, so Text() still answers the letters while they
// are hidden.
void SHGridElement::SetTextVisible(bool visible) {
    if (engine::Text* t = text.Get()) t->gameObject()->SetActive(visible);
}

std::string SHGridElement::Text() const {
    const engine::Text* t = text.Get();
    return t && t->Enabled() ? t->text : std::string();
}

bool SHGridElement::TextVisible() const {
    const engine::Text* t = text.Get();
    return t && t->Enabled() && t->gameObject()->ActiveSelf();
}
