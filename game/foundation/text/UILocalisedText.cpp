/*
 * Fills a label from the string table once that is loaded. Start picks the font size and starts a
 * routine that waits for the table, while OnEnable fills the label sooner if the table is ready
 * and textSet is still false.
 */
#include "foundation/text/UILocalisedText.h"

#include "foundation/text/Localisation.h"
#include "foundation/text/StringTable.h"

void UILocalisedText::Start() {
    engine::Text::Start();
    for (const auto& setting : fontSizeSettings)
        if (setting.language == Localisation::Language()) {
            fontSize = setting.fontSize;
            break;
        }
    StartCoroutine(WaitForTableCR());
}

void UILocalisedText::OnEnable() {
    engine::Text::OnEnable();
    if (!textSet && StringTable::InstanceExists() && StringTable::Instance()->initialised()) SetText();
}

engine::Routine UILocalisedText::WaitForTableCR() {
    while (StringTable::InstanceDoesNotExist())
        co_await engine::NextFrame();
    // The instance is tested on each pass, because the table could go away during the wait.
    while (StringTable::InstanceExists() && !StringTable::Instance()->initialised())
        co_await engine::NextFrame();
    SetText();
}

void UILocalisedText::SetText() {
    if (!id.empty()) {
        std::optional<std::string> found;
        // p1 counts only together with p0; alone it is ignored.
        if (!p0.empty() && !p1.empty())
            found = StringTable::Get(id, p0, p1);
        else if (!p0.empty())
            found = StringTable::Get(id, p0);
        else
            found = StringTable::Get(id);
        if (found) text = *found;
    }
    textSet = true;
}
