/*
 * Turns shares of a page into pixel sizes, using the registered panel's page rectangle when the
 * caller passes none, and cleans JSON text for display.
 */
#include "devtools/CP.h"

#include "devtools/ControlPanel.h"

namespace {

engine::Rect PageRect() {
    ControlPanel* panel = ControlPanel::Instance();
    // With no panel the rectangle is empty, so shares of it come to 0.
    return panel ? panel->drawerRect : engine::Rect{};
}

} // namespace

engine::GuiOptions CP::LayoutOptions(float w, float h, const engine::Rect& r) {
    engine::GuiOptions options;
    if (w != 0) options.width = r.width * w;
    if (h != 0) options.height = r.height * h;
    return options;
}

engine::GuiOptions CP::LO(float w, float h) {
    return LayoutOptions(w, h, PageRect());
}

float CP::PW(float w) {
    return PageRect().width * w;
}

float CP::PH(float h) {
    return PageRect().height * h;
}

std::string CP::Unquote(const std::string& json) {
    std::string out;
    out.reserve(json.size());
    // A backslash that ends the text has no quote after it and stays.
    for (std::size_t i = 0; i < json.size(); ++i)
        if (!(json[i] == '\\' && i + 1 < json.size() && json[i + 1] == '"')) out += json[i];
    return out;
}
