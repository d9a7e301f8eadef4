/*
 * Keeps one saved end time and derives the whole sale from it: the sale is on while the clock is
 * before that time. Beginning, ending and the debug shortcuts only move the end time and save it.
 * Start loads the record and registers the reminder provider, which works out its answer from the
 * same end time whenever it is asked.
 */
#include "economy/Sale.h"

#include "devtools/CP.h"
#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"
#include "foundation/text/StringTable.h"

#include "engine/core/Debug.h"
#include "engine/gui/Gui.h"

void Sale::Start() {
    Singleton<Sale>::Start();
    if (GameSave::InstanceExists())
        gameSaveData =
            GameSaveExtensions::PrepareObject<GameSaveData>(GameSave::Instance(), GameSaveKey, true);
    else
        engine::Debug::LogError("[Sale] No save store; no sale runs");
    // The delegate holds a Ref rather than a bare pointer, so a call that comes after the sale
    // object is gone finds null and schedules nothing.
    engine::Ref<Sale> self(this);
    NotificationAssistant::AddScheduleDelegate(
        [self]() -> std::optional<std::vector<NotificationAssistant::ScheduleInfo>> {
            if (Sale* sale = self.Get()) return sale->ScheduleNotifications();
            return std::nullopt;
        });
}

std::optional<std::vector<NotificationAssistant::ScheduleInfo>> Sale::ScheduleNotifications() const {
    if (!isOn()) return std::nullopt;
    const engine::DateTime when = gameSaveData->endTime.AddMinutes(-NotificationMinutes);
    // A sale ending at 18:00 gets its reminder at 17:00; asked at 17:30 the moment has passed and
    // none is returned.
    if (!(engine::DateTime::Now() < when)) return std::nullopt;
    return std::vector<NotificationAssistant::ScheduleInfo>{
        {StringTable::Get("sale_ending_soon").value_or(std::string()), when, "SaleEnding"}};
}

bool Sale::isOn() {
    if (!InstanceExists()) return false;
    const Sale* self = Instance();
    return self->gameSaveData->endTime.Ticks() > 0 && engine::DateTime::Now() < self->gameSaveData->endTime;
}

engine::TimeSpan Sale::timeRemaining() const {
    return isOn() ? gameSaveData->endTime - engine::DateTime::Now() : engine::TimeSpan();
}

void Sale::Begin() {
    // Counted from now, so beginning again during a sale restarts the 24 hours instead of adding
    // to them.
    gameSaveData->endTime = engine::DateTime::Now().AddHours(DurationHours);
    Save();
}

void Sale::End() {
    // Now is enough to switch the sale off, because isOn needs the clock to be strictly before the
    // end.
    gameSaveData->endTime = engine::DateTime::Now();
    Save();
}

void Sale::Debug_EndInSeconds(int seconds) {
    gameSaveData->endTime = engine::DateTime::Now().AddSeconds(seconds);
    Save();
}

void Sale::Save() {
    GameSaveObjectExtensions::Save(gameSaveData, false);
}

void Sale::Draw(const engine::Rect& /*rect*/) {
    using engine::Gui;
    bool on = isOn();
    const auto third = CP::LO(0.33f, 0.04f);
    Gui::Enabled(on);
    Gui::BeginHorizontal();
    Gui::Label(std::string("On: ") + (on ? "True" : "False"), third);
    Gui::Label("Time remaining: " + timeRemaining().ToString(), third);
    Gui::Label("End time: " + gameSaveData->endTime.ToString(), third);
    Gui::EndHorizontal();
    Gui::Enabled(true);
    Gui::BeginHorizontal();
    Gui::Enabled(!on);
    if (Gui::Button("Begin", third)) Begin();
    // Stays in force for the "End in" buttons below too, so they work only during a sale. The last
    // call of the method turns input back on for whatever is drawn next.
    Gui::Enabled(on);
    if (Gui::Button("End", third)) End();
    Gui::EndHorizontal();
    Gui::BeginHorizontal();
    for (int seconds : {10, 60, 300})
        if (Gui::Button("End in " + std::to_string(seconds) + " seconds", third)) Debug_EndInSeconds(seconds);
    Gui::EndHorizontal();
    Gui::Enabled(true);
}
