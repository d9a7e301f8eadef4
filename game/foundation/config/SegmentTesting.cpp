#include "foundation/config/SegmentTesting.h"

#include "engine/gui/Gui.h"

#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"

#include "engine/core/DateTime.h"

void SegmentTesting::Awake() {
    Singleton<SegmentTesting>::Awake();
    gameSaveData =
        GameSaveExtensions::PrepareObject<GameSaveData>(GameSave::Instance(), gameSaveDataKey, false);
    if (!GameSaveObjectExtensions::Load(gameSaveData)) {
        engine::DateTime now = engine::DateTime::Now();
        gameSaveData->second = now.Second();
        gameSaveData->minute = now.Minute();
        GameSaveObjectExtensions::Save(gameSaveData, false);
    }
    // A stored value outside 0..59 would fall in no group at all.
    second = ((gameSaveData->second % 60) + 60) % 60;
    minute = ((gameSaveData->minute % 60) + 60) % 60;
}

std::string SegmentTesting::GroupText(int n) const {
    return std::to_string(second % n + 1) + "/" + std::to_string(n);
}

void SegmentTesting::Store() {
    gameSaveData->second = second;
    gameSaveData->minute = minute;
    GameSaveObjectExtensions::Save(gameSaveData, false);
}

void SegmentTesting::SetXOf(int x) {
    second = x - 1;
    Store();
}

void SegmentTesting::Debug_SetA() {
    minute = 2;
    Store();
}

void SegmentTesting::Debug_SetB() {
    minute = 1;
    Store();
}

void SegmentTesting::Debug_DeleteKey() {
    if (GameSave* store = GameSave::Instance()) store->DeleteKey(gameSaveData.get());
}

// ---- Debug page: the groups, and the buttons that move this installation between them ----

void SegmentTesting::Draw(const engine::Rect& rect) {
    using engine::Gui;
    using engine::GuiOptions;
    const float w = rect.width, h = rect.height * 0.05f;
    Gui::BeginArea(rect);
    std::string groups = isA() ? "A" : "B";
    for (int n : {2, 3, 4, 5, 10})
        groups += "   " + GroupText(n);
    Gui::Label(groups, GuiOptions::Width(w));
    Gui::BeginHorizontal();
    const bool wasEnabled = Gui::Enabled();
    Gui::Enabled(wasEnabled && isB());
    if (Gui::Button("Set A", GuiOptions::Size(w / 3, h))) Debug_SetA();
    Gui::Enabled(wasEnabled && isA());
    if (Gui::Button("Set B", GuiOptions::Size(w / 3, h))) Debug_SetB();
    Gui::Enabled(wasEnabled);
    if (Gui::Button("Delete key", GuiOptions::Size(w / 3, h))) Debug_DeleteKey();
    Gui::EndHorizontal();
    Gui::EndArea();
}
