// The play statistics' debug page ("Save") and the testers' resets.
#include "devtools/CP.h"
#include "telemetry/InternalAnalytics.h"

#include "engine/gui/Gui.h"

void InternalAnalytics::Debug_ClearLaunches() {
    if (!data) return;
    data->firstLaunch.reset();
    data->launchCount = 0;
    data->recentLaunches.clear();
}

void InternalAnalytics::Debug_ClearDayCount() {
    if (data) data->dayCount = 0;
}

void InternalAnalytics::Draw(const engine::Rect& /*rect*/) {
    using engine::Gui;
    if (Gui::Button("Save", CP::LO(0.49f, 0.04f))) Debug_Save();
    // The testers' resets, not saved until "Save".
    Gui::BeginHorizontal();
    if (Gui::Button("Clear launches", CP::LO(0.49f, 0.04f))) Debug_ClearLaunches();
    if (Gui::Button("Clear day count", CP::LO(0.49f, 0.04f))) Debug_ClearDayCount();
    Gui::EndHorizontal();
}
