#include "foundation/device/AppHistory.h"
#include "foundation/helpers/Saturating.h"

#include "engine/gui/Gui.h"

#include "foundation/device/App.h"
#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"

void AppHistory::Awake() {
    Singleton<AppHistory>::Awake();
    whenLaunched = engine::DateTime::Now();
}

void AppHistory::Start() {
    Singleton<AppHistory>::Start();
    data = GameSaveExtensions::PrepareObject<GameSaveData>(GameSave::Instance(), gameSaveKey, true);
    if (!data->firstLaunch) {
        engine::DateTime now = engine::DateTime::Now();
        data->firstLaunch = now;
        data->firstLaunchVersion = App::version();
        data->days.insert(data->days.begin(), now);
        data->day = 1;
    } else {
        CheckDay();
    }
    Toolbox::Saturating::Increment(data->launchCount);
    GameSaveObjectExtensions::Save(data, true);
}

void AppHistory::OnApplicationFocus(bool focused) {
    if (focused && data && CheckDay()) GameSaveObjectExtensions::Save(data, true);
}

bool AppHistory::CheckDay() {
    engine::DateTime now = engine::DateTime::Now();
    if (!data->days.empty() && data->days.front().Date() == now.Date()) return false;
    while (static_cast<int>(data->days.size()) >= MaxNumDays)
        data->days.pop_back();
    data->days.insert(data->days.begin(), now);
    Toolbox::Saturating::Increment(data->day);
    return true;
}

void AppHistory::Debug_NewRecord() {
    if (GameSave* store = GameSave::Instance()) GameSaveExtensions::NewObject(store, data);
}

void AppHistory::Debug_Save() {
    if (data) GameSaveObjectExtensions::Save(data, false);
}

// ---- Debug page ----

void AppHistory::Draw(const engine::Rect& rect) {
    using engine::Gui;
    using engine::GuiOptions;
    const float w = rect.width, h = rect.height * 0.05f;
    Gui::BeginArea(rect);
    Gui::Label("Launches: " + std::to_string(GetLaunchCount()) + "   days: " + std::to_string(GetDay()),
               GuiOptions::Width(w));
    Gui::BeginHorizontal();
    if (Gui::Button("New record", GuiOptions::Size(w / 2, h))) Debug_NewRecord();
    if (Gui::Button("Save", GuiOptions::Size(w / 2, h))) Debug_Save();
    Gui::EndHorizontal();
    Gui::EndArea();
}
