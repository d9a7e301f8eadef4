/*
 * Copies the component's settings into a MoreGames config and draws two buttons, one that loads
 * with that config and one that shows the loaded screen.
 */
#include "online/MoreGamesDev.h"

#include "devtools/CP.h"
#include "devtools/ControlPanel.h"

#include "engine/gui/Gui.h"

void MoreGamesDev::InitConfig(MoreGames::Config& config) const {
    config.live = live;
    config.gameId = gameId;
    config.language = language;
    if (setBackgroundColor) config.backgroundColor = backgroundColor;
}

bool MoreGamesDev::Debug_Load() const {
    MoreGames::Config config;
    InitConfig(config);
    return MoreGames::Load(config);
}

void MoreGamesDev::Draw(const engine::Rect& rect) {
    using engine::Gui;
    Gui::BeginArea(rect);
    bool was = Gui::Enabled();
    // Combined with the earlier state, so a panel drawn disabled stays disabled; that state is
    // restored before the area ends.
    Gui::Enabled(was && Debug_CanLoad());
    if (Gui::Button("Load", CP::LO(0.33f, 0.04f, rect))) Debug_Load();
    Gui::Enabled(was && Debug_CanShow());
    if (Gui::Button("Show", CP::LO(0.33f, 0.04f, rect))) {
        if (ControlPanel* panel = ControlPanel::Instance()) panel->Hide();
        MoreGames::Show();
    }
    Gui::Enabled(was);
    Gui::EndArea();
}
