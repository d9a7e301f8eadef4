// The advert permission's debug page: whether adverts may show, the permanent switch, and a reset.
#include "ads/Ads.h"
#include "devtools/CP.h"
#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"

#include "engine/gui/Gui.h"
#include "engine/io/KeyValueStore.h"

// Needs the save store and does nothing without it. The new record has disableAds at its default
// of false, so this also undoes the permanent switch.
void Ads::Debug_Clear() {
    if (!GameSave::InstanceExists()) return;
    GameSaveExtensions::NewObject(GameSave::Instance(), gameSaveData);
    GameSaveObjectExtensions::Save(gameSaveData, true);
}

// Draws the answer of canShow beside the saved switch, since the first can be False for other
// reasons, such as the tutorial or too few puzzles.
void Ads::Draw(const engine::Rect& /*rect*/) {
    using engine::Gui;
    auto tf = [](bool b) { return std::string(b ? "True" : "False"); };
    Gui::BeginHorizontal();
    Gui::Label("Can show=\"" + tf(canShow()) + "\"", CP::LO(0.33f, 0.05f));
    // A record not yet loaded reads as False here, although canShow refuses adverts in that state.
    Gui::Label("Disabled permanently=\"" + tf(gameSaveData && gameSaveData->disableAds) + "\"",
               CP::LO(0.33f, 0.05f));
    Gui::EndHorizontal();
    Gui::BeginHorizontal();
    if (Gui::Button("Disable\npermanently", CP::LO(0.33f, 0.05f))) DisableAdsPermanently();
    if (Gui::Button("Clear", CP::LO(0.33f, 0.05f))) Debug_Clear();
    Gui::EndHorizontal();
    engine::KeyValueStore* store = engine::KeyValueStore::Instance();
    // The button is live only while the key exists. The store may be null, so it is tested here
    // and again before the delete.
    Gui::Enabled(store && store->HasKey(ConsentPrefsKey));
    if (Gui::Button("Delete consent prefs key", CP::LO(0.33f, 0.05f)) && store)
        store->DeleteKey(ConsentPrefsKey);
    // Restores the enabled state for whatever is drawn after this page.
    Gui::Enabled(true);
}
