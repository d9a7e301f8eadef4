/*
 * Draws the debug page from live state on each call, and draws nothing while the placement list is
 * empty.
 */
#include "ads/TJ.h"
#include "ads/TapjoyAssistant.h"
#include "devtools/CP.h"

#include "engine/gui/Gui.h"

void TapjoyAssistant::Draw(const engine::Rect& rect) {
    using engine::Gui;
    if (placements.empty()) return;
    TJ* tj = TJ::Instance();
    const auto line = CP::LO(1.0f, 0.04f, rect);
    Gui::BeginArea(rect);
    Gui::Label(std::string("Requesting placement: ") + (Requesting() ? "True" : "False"), line);
    for (const Placement& p : placements) {
        // Without a TJ instance each placement simply reads as not available.
        const bool available = tj && tj->IsPlacementAvailable(p.name);
        Gui::Label("Placement \"" + p.name + "\" available=" + (available ? "True" : "False") +
                       " enabled=" + (p.enabled ? "True" : "False"),
                   line);
    }
    Gui::EndArea();
}
