/*
 * Runs one letter tile: its look at rest, pressed and greyed, and the report of its tap.
 * OnCreateObject looks up the parts and hooks the button, and OnGetObjectFromPool resets the look
 * for each reuse. Whether the letter is showing is kept only in the text's enabled flag, which
 * ShowLetter and HideLetter switch and ShowNormal reads to pick the colour.
 */
#include "puzzle/UIAnagramGridCell.h"

#include "puzzle/PuzzleLetter.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

std::string UIAnagramGridCell::ToString() const {
    return "[UIAnagramGridCell: '" + PuzzleLetterText(letter) + "']";
}

void UIAnagramGridCell::OnCreateObject() {
    engine::GameObject* root = gameObject();
    button = root->GetComponent<engine::Button>();
    // Parts are found by child name; one that is missing leaves its reference empty, and later
    // uses check for that.
    if (engine::GameObject* o = root->Find("Image")) {
        image = o->GetComponent<engine::Image>();
        imageRectTransform = engine::RectTransform::Of(o);
    }
    if (engine::GameObject* o = root->Find("Image/Text"); o || (o = root->Find("Text")))
        text = o->GetComponent<engine::Text>();
    if (engine::Button* b = button.Get()) b->onClick.Subscribe(this, [this] { OnButtonClick(); });
}

// The last use may have left the tile greyed, enlarged or with the pressed text colour, so each of
// these is put back. The letter stays 0 until SetLetter.
void UIAnagramGridCell::OnGetObjectFromPool() {
    letter = 0;
    if (engine::Button* b = button.Get()) b->Interactable(true);
    if (engine::Image* i = image.Get()) i->color = activeColour;
    if (engine::Text* t = text.Get()) {
        t->Enabled(true);
        t->color = letterColour;
        t->text.clear();
    }
    if (engine::RectTransform* rt = imageRectTransform.Get()) {
        rt->AnchoredPosition({0, 0});
        rt->LocalScale({1, 1, 1});
    }
}

void UIAnagramGridCell::SetLetter(char16_t c) {
    letter = c;
    if (engine::Text* t = text.Get()) t->text = PuzzleLetterText(c);
}

bool UIAnagramGridCell::IsLetterVisible() const {
    const engine::Text* t = text.Get();
    return t && t->Enabled();
}

// The letter value is kept, so ShowLetter can bring it back. Turning the button off also keeps
// OnPointerDown from enlarging the greyed tile.
void UIAnagramGridCell::HideLetter() {
    if (engine::Button* b = button.Get()) b->Interactable(false);
    if (engine::Image* i = image.Get()) i->color = inactiveColour;
    if (engine::Text* t = text.Get()) t->Enabled(false);
    Animate();
}

void UIAnagramGridCell::ShowLetter() {
    if (engine::Button* b = button.Get()) b->Interactable(true);
    if (engine::Image* i = image.Get()) i->color = activeColour;
    if (engine::Text* t = text.Get()) t->Enabled(true);
    Animate();
}

void UIAnagramGridCell::Animate() {
    // Two Yoyo loops go up to 1.04 and back; an odd count would leave the tile enlarged.
    if (engine::RectTransform* rt = imageRectTransform.Get())
        engine::Tweens::Scale(rt, 1.04f, 0.1f).SetLoops(2, engine::LoopType::Yoyo);
}

void UIAnagramGridCell::ShowBig() {
    if (engine::RectTransform* rt = imageRectTransform.Get()) {
        // A pulse still running would go on writing the scale over the enlarged one set below.
        if (auto* tweens = engine::TweenService::Instance()) tweens->Kill(rt);
        rt->AnchoredPosition({rt->AnchoredPosition().x, 150});
        rt->LocalScale({1.25f, 1.25f, 1});
    }
    if (engine::Image* i = image.Get()) i->color = engine::Color::White();
    if (engine::Text* t = text.Get()) t->color = pressedLetterColour;
}

void UIAnagramGridCell::ShowNormal() {
    if (engine::RectTransform* rt = imageRectTransform.Get()) {
        rt->AnchoredPosition({0, 0});
        rt->LocalScale({1, 1, 1});
    }
    // The pointer can leave a greyed tile as well, so the colour depends on the letter's
    // visibility; always using activeColour would light up a placed letter.
    if (engine::Image* i = image.Get()) i->color = IsLetterVisible() ? activeColour : inactiveColour;
    if (engine::Text* t = text.Get()) t->color = letterColour;
}

void UIAnagramGridCell::OnPointerDown(engine::PointerEventData&) {
    engine::Button* b = button.Get();
    if (b && b->IsInteractable()) ShowBig();
}

void UIAnagramGridCell::OnPointerExit(engine::PointerEventData&) {
    ShowNormal();
}

void UIAnagramGridCell::OnButtonClick() {
    // The tile is back at rest before listeners hear of the tap, so one that hides the letter has
    // the last word on its look.
    ShowNormal();
    onButtonClick.Raise(this);
}
