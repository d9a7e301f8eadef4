// The reminders' debug page: their save record.
#include "devtools/CP.h"
#include "foundation/helpers/JsonHelper.h"
#include "telemetry/LocalNotifications.h"

#include "engine/gui/Gui.h"

void LocalNotifications::Draw(const engine::Rect& /*rect*/) {
    std::string json = data ? Toolbox::JsonHelper::SerializeObject(*data).value_or("") : "";
    engine::Gui::Label("gameSaveData=" + json, CP::LO(0.99f, 0.05f));
}
