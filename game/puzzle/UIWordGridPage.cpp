// The word grid's debug page: the answers and word numbers in every square, and its animations.
#include "puzzle/UIWordGrid.h"

#include "engine/gui/Gui.h"

void UIWordGrid::Draw(const engine::Rect& rect) {
    using engine::Gui;
    // Each button is as wide as the page and 6% of its height: 48 units on a page 800 high.
    const engine::GuiOptions row = engine::GuiOptions::Size(rect.width, rect.height * 0.06f);
    Gui::BeginArea(rect);
    if (Gui::Button("Toggle development info", row)) SetDevelopmentInfo(!developmentInfoOn);
    if (Gui::Button("Animate grid", row)) StartCoroutine(AnimateGrid(0.5f));
    bool wasEnabled = Gui::Enabled();
    // AnimateWord needs a valid word index, so its button is disabled without one. Keeping
    // wasEnabled in the test leaves a page that is already disabled as it was.
    Gui::Enabled(wasEnabled && HasCurrentWord());
    if (Gui::Button("Animate current word", row)) StartCoroutine(AnimateWord(currentWordIndex, 0.5f));
    Gui::Enabled(wasEnabled);
    Gui::EndArea();
}

void UIWordGrid::SetDevelopmentInfo(bool on) {
    developmentInfoOn = on;
    ApplyDevelopmentInfo();
}

// Same routine as the page's button, but with 0 as its second argument.
void UIWordGrid::_AnimateWord() {
    if (HasCurrentWord()) StartCoroutine(AnimateWord(currentWordIndex, 0.0f));
}
