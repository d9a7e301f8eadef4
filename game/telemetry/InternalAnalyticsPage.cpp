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
    if (engine::Gui::Button("Save", CP::LO(0.49f, 0.04f))) Debug_Save();
}
