#include "foundation/device/NewDay.h"
#include "foundation/helpers/Saturating.h"

#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"

void NewDay::Start() {
    Singleton<NewDay>::Start();
    data = GameSaveExtensions::PrepareObject<GameSaveData>(GameSave::Instance(), GameSaveKey, true);
    CheckDay();
}

void NewDay::OnApplicationFocus(bool focused) {
    if (focused && data) CheckDay();
}

void NewDay::CheckDay() {
    if (!data) return;
    engine::DateTime today = engine::DateTime::Now();
    if (data->dayOfYear == today.DayOfYear() && data->year == today.Year()) return;
    data->dayOfYear = today.DayOfYear();
    data->year = today.Year();
    Toolbox::Saturating::Increment(data->day);
    GameSaveObjectExtensions::Save(data, true);
    engine::Debug::Log("[NewDay] Day " + std::to_string(data->day));
    OnNewDayEvent.Raise();
}
