/*
 * Fills in the message after the base start, or blanks it without text.
 */
#include "ui/UIATTPopup.h"

#include "foundation/text/StringTable.h"

#include "engine/ui/Text.h"

void UIATTPopup::Start() {
    UIPopup::Start();
    if (engine::Text* text = messageText.Get())
        text->text = StringTable::Get("att_message").value_or(std::string());
}
