/*
 * Finds a grid square's view parts once, when the pool creates it, and resets its puzzle state
 * each time it is handed out. A tap goes to the shared static event with the square as its
 * argument, so one subscriber can serve a whole grid. The label follows currentLetter only when
 * ShowLetter is called.
 */
#include "puzzle/UIWordGridCell.h"

#include "puzzle/PuzzleLetter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// Null when the child or its component is missing, so a square without that part just leaves the
// reference empty.
template <class T> T* Part(engine::GameObject* root, const char* name) {
    engine::GameObject* o = root->Find(name);
    return o ? o->GetComponent<T>() : nullptr;
}
} // namespace

std::string UIWordGridCell::ToString() const {
    return "[UIWordGridCell: " + std::to_string(row) + "," + std::to_string(col) + "]";
}

void UIWordGridCell::OnCreateObject() {
    engine::GameObject* root = gameObject();
    button = root->GetComponent<engine::Button>();
    image = Part<engine::Image>(root, "Image");
    text = Part<engine::Text>(root, "Text");
    cheatText = Part<engine::Text>(root, "Cheat");
    acrossText = Part<engine::Text>(root, "Across");
    downText = Part<engine::Text>(root, "Down");
    if (image) imageRectTransform = engine::RectTransform::Of(image->gameObject());
    if (text) textRectTransform = engine::RectTransform::Of(text->gameObject());
    if (engine::Button* b = button.Get()) b->onClick.Subscribe(this, [this] { onButtonClick.Raise(this); });
}

void UIWordGridCell::OnGetObjectFromPool() {
    currentLetter = 0;
    correctLetter = 0;
    permanent = false;
    // -1 marks a square that has no place in a grid yet.
    row = -1;
    col = -1;
    // Undoes a scale left on the image by the square's previous use.
    if (auto* rt = imageRectTransform.Get()) rt->LocalScale({1, 1, 1});
}

void UIWordGridCell::ShowLetter() {
    engine::Text* t = text.Get();
    if (!t) return;
    t->text = PuzzleLetterText(currentLetter);
    t->Enabled(currentLetter != 0);
}
