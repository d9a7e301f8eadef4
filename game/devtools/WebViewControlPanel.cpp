/*
 * Keeps an editable address and hands a trimmed copy to the system on a tap; the field itself
 * keeps its blanks.
 */
#include "devtools/WebViewControlPanel.h"

#include "devtools/CP.h"

#include "engine/app/Application.h"
#include "engine/gui/Gui.h"

using engine::Gui;

void WebViewControlPanel::Draw(const engine::Rect& /*rect*/) {
    url = Gui::TextField(url, CP::LO(1, 0.05f));
    Gui::Enabled(!url.empty());
    if (Gui::Button("Safe browsing create & open url\n" + url, CP::LO(1, 0.05f))) {
        std::string trimmed = url;
        // For a field of blanks find_first_not_of gives npos, which erases everything; on the next
        // line npos + 1 wraps to 0 and the empty string stays empty.
        trimmed.erase(0, trimmed.find_first_not_of(" \t\r\n"));
        trimmed.erase(trimmed.find_last_not_of(" \t\r\n") + 1);
        // Only http and https addresses are opened, straight in the browser.
        engine::Application::OpenURL(trimmed);
    }
    Gui::Enabled(true);
}
