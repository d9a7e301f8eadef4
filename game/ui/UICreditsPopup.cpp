/*
 * Puts the fixed team list into the popup's text field at start, if that field is set.
 */
#include "ui/UICreditsPopup.h"

#include "engine/ui/Text.h"

// Adjacent literals join into one string; the last has no line break, so no blank line follows.
const char* const UICreditsPopup::kNames = "Mara Lindqvist\n"
                                           "Tobias Okafor\n"
                                           "Ines Carvalho\n"
                                           "Jonah Whitfield\n"
                                           "Priya Raman\n"
                                           "Luca Bernardi\n"
                                           "Hanna Kowalczyk\n"
                                           "Samuel Achterberg";

void UICreditsPopup::Start() {
    UIPopup::Start();
    if (engine::Text* text = names.Get()) text->text = kNames;
}
