// The save store's debug page: the last flush, the three store-wide buttons, the records four to a row,
// and an editor for the selected record's JSON.
#include "devtools/ControlPanel.h"
#include "foundation/helpers/DateTimeExtensions.h"
#include "foundation/helpers/JsonHelper.h"
#include "foundation/save/GameSave.h"

#include "engine/core/Debug.h"
#include "engine/gui/Gui.h"

void GameSave::Init() {
    RebuildPage();
}

void GameSave::OnEvent(ControlPanelEvent controlPanelEvent) {
    if (controlPanelEvent == ControlPanelEvent::Show) RebuildPage();
}

// Rebuilds the whole list in registration order, so an index in the grid, in pageEntries and in
// `selected` means the same row.
void GameSave::RebuildPage() {
    pageEntries.clear();
    for (const auto& info : objects) {
        std::string label = info.typeName;
        // Splits at the last "::" only: "A::B::C" becomes "A::B" over "C", and a name without "::"
        // stays on one line.
        if (auto nested = label.rfind("::"); nested != std::string::npos)
            label = label.substr(0, nested) + "\n" + label.substr(nested + 2);
        pageEntries.push_back({label, info.gameSaveObject.get()});
    }
    // -1 means nothing is selected. With three entries a selection of 2 survives the rebuild,
    // while 3 is dropped.
    if (selected >= static_cast<int>(pageEntries.size())) selected = -1;
}

std::string GameSave::PageLastSavedText() const {
    return prefsLastSaved ? Toolbox::DateTimeExtensions::ToStringEnglishGB(*prefsLastSaved) : std::string();
}

const GameSave::ObjectInfo* GameSave::SelectedInfo() const {
    if (selected < 0 || selected >= static_cast<int>(pageEntries.size())) return nullptr;
    // The entry's pointer serves only as a lookup key here. Once a record's registration has moved
    // to a new object, the old pointer finds nothing and the result is null until the list is
    // rebuilt.
    return InfoOf(pageEntries[static_cast<std::size_t>(selected)].record);
}

void GameSave::PageSelect(int index) {
    selected = index;
    PageRevert();
}

// Reloads the editor from the record in memory, not from the stored text, so edits not yet applied
// are discarded.
void GameSave::PageRevert() {
    const ObjectInfo* info = SelectedInfo();
    if (!info) {
        editedJson.clear();
        return;
    }
    std::string compact;
    info->write(*info->gameSaveObject, compact);
    editedJson = engine::Json::Indent(compact);
}

bool GameSave::PageApply() {
    const ObjectInfo* info = SelectedInfo();
    if (!info) return false;
    std::string error;
    if (!Fill(*info, editedJson, error)) {
        engine::Debug::LogError("[GameSave] Apply " + info->userKey + ": " + error);
        editedJson += "\n" + error;
        return false;
    }
    // Printing the record again shows the values it really took, in the standard indentation. The
    // change is in memory only until the record is marked with PageSave.
    PageRevert();
    return true;
}

void GameSave::PageSave() {
    // Marks the record as it stands in memory; text typed but not applied isn't included.
    if (const ObjectInfo* info = SelectedInfo()) Save(info->gameSaveObject.get());
}

void GameSave::PageDeleteKey() {
    if (const ObjectInfo* info = SelectedInfo()) DeleteKey(info->gameSaveObject.get());
}

void GameSave::Draw(const engine::Rect& rect) {
    using engine::Gui;
    using engine::GuiOptions;
    const float w = rect.width, h = rect.height;
    Gui::FontSize(ControlPanel::LayoutSize().y / 50);
    Gui::BeginArea(rect);
    Gui::Label("Last saved: " + PageLastSavedText(), GuiOptions::Size(w, h * 0.04f));
    Gui::BeginHorizontal();
    if (Gui::Button("Save all", GuiOptions::Size(w / 3, h * 0.05f))) SaveAll();
    if (Gui::Button("Delete all keys", GuiOptions::Size(w / 3, h * 0.05f))) DeleteAllKeys();
    if (Gui::Button("Save prefs", GuiOptions::Size(w / 3, h * 0.05f))) SavePrefs();
    Gui::EndHorizontal();

    std::vector<std::string> labels;
    labels.reserve(pageEntries.size());
    for (const auto& entry : pageEntries)
        labels.push_back(entry.label);
    if (!labels.empty()) {
        int chosen = Gui::SelectionGrid(selected, labels, 4, GuiOptions::Width(w));
        // Selecting reloads the editor, so it must happen only on a change; doing it every frame
        // would wipe the text being typed.
        if (chosen != selected) PageSelect(chosen);
    }

    // Looked up after the grid, so a selection made in this pass already shows its editor.
    if (SelectedInfo()) {
        // The field's result is stored before the buttons run, so Apply reads the text as of this
        // pass.
        editedJson = Gui::TextField(editedJson, GuiOptions::Size(w, h * 0.5f));
        Gui::BeginHorizontal();
        if (Gui::Button("Apply", GuiOptions::Size(w / 4, h * 0.05f))) PageApply();
        if (Gui::Button("Revert", GuiOptions::Size(w / 4, h * 0.05f))) PageRevert();
        if (Gui::Button("Save", GuiOptions::Size(w / 4, h * 0.05f))) PageSave();
        if (Gui::Button("Delete key", GuiOptions::Size(w / 4, h * 0.05f))) PageDeleteKey();
        Gui::EndHorizontal();
    }
    Gui::EndArea();
}
