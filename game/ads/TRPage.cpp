/*
 * Draws the wrapper's debug page from its live state: a lone "Disabled" label without settings,
 * otherwise the set-up state, the user id and a row of buttons for each placement. The buttons go
 * through the same checked methods as the game does.
 */
#include "ads/TR.h"
#include "devtools/CP.h"

#include "engine/app/SystemInfo.h"
#include "engine/core/Format.h"
#include "engine/gui/Gui.h"

void TR::Draw(const engine::Rect& rect) {
    using engine::Gui;
    Gui::BeginArea(rect);
    Gui::Space(CP::PH(0.05f, rect));
    if (!settings) {
        Gui::Label("Disabled", CP::LO(0.5f, 0.05f, rect));
        Gui::EndArea();
        return;
    }
    const auto half = CP::LO(0.5f, 0.05f, rect);
    Gui::BeginHorizontal();
    Gui::Label(engine::Format("Is initialised: {0}", initialised ? "True" : "False"), half);
    if (!initialised) {
        // The button works only while the component is disabled. Enabling it lets the component's
        // start step launch the set-up; once enabled, set-up is already waiting or has ended.
        Gui::Enabled(!Enabled());
        if (Gui::Button("Initialise by enabling component", half)) Enabled(true);
        Gui::Enabled(true);
    }
    Gui::EndHorizontal();
    const auto line = CP::LO(1.0f, 0.03f, rect);
    Gui::Label(std::string("Custom or default user id: ") + (settings->customUserId ? "Custom" : "Default"),
               line);
    Gui::Label("User id: " +
                   (settings->customUserId ? customId : engine::SystemInfo::DeviceUniqueIdentifier()),
               line);
    Gui::Label(engine::Format("Is showing survey wall: {0}", showing ? "True" : "False"), line);
    // Loops over a copy, so that a press whose handlers alter infos cannot upset the iteration.
    for (const PlacementInfo& info : std::vector<PlacementInfo>(infos)) {
        Gui::BeginHorizontal();
        Gui::Enabled(IsSurveyWallAvailable(info.name));
        if (Gui::Button("Show survey\n\"" + info.name + "\"", half)) ShowSurveyWall(info.name);
        Gui::Enabled(IsEventAvailable(info.name));
        if (Gui::Button("Show event\n\"" + info.name + "\"", half)) ShowEvent(info.name);
        Gui::Enabled(true);
        Gui::EndHorizontal();
    }
    if (scrollView) scrollView->Draw();
    Gui::EndArea();
}
