#pragma once
// The save store: every feature keeps one record here under a key such as "Progress.8". Marking a record
// is cheap; the store writes each marked record once, as compact JSON, at the end of the frame, and
// flushes the key-value store to disk only when asked to (or when the app is paused or quits).
//
//     class Currency : public Singleton<Currency> {
//         struct GameSaveData : GameSaveObject {
//             int coins = 100;
//             template <class V> void Fields(V& v) { v("coins", coins); }
//         };
//         std::shared_ptr<GameSaveData> gameSaveData;
//         void Start() override {
//             Singleton<Currency>::Start();
//             gameSaveData = GameSaveExtensions::PrepareObject<GameSaveData>(GameSave::Instance(),
//             "Currency.5", true);
//         }
//         void Add(int n) { gameSaveData->coins += n; GameSaveObjectExtensions::Save(gameSaveData, true); }
//     };
//
// The owner holds its record; the store holds a second reference, so a record marked in the last frame
// is still written at quit whatever order the scene is torn down in.
#include "devtools/IControlPanelDrawer.h"
#include "devtools/IControlPanelEventHandler.h"
#include "foundation/Singleton.h"
#include "foundation/helpers/Try.h"
#include "foundation/save/GameSaveObject.h"

#include "engine/core/DateTime.h"
#include "engine/json/Json.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class GameSave : public Singleton<GameSave>, public IControlPanelDrawer, public IControlPanelEventHandler {
public:
    static constexpr const char* PrefsLastSavedKey = "GameSave.PrefsLastSaved";
    // Copies kept of a record's unreadable texts (".corrupt", then ".corrupt-2" and on).
    static constexpr int MaxCorruptCopies = 100;

    // One registered record.
    struct ObjectInfo {
        std::shared_ptr<GameSaveObject> gameSaveObject;
        std::string userKey;
        std::string systemKey;
        bool serialize = false; // marked for writing at the end of the frame
        std::string typeName;   // for the debug page
        // How this record's class writes and reads itself (set when it is registered). Writing replaces
        // what `out` held.
        void (*write)(const GameSaveObject& record, std::string& out) = nullptr;
        engine::JsonResult (*read)(std::string_view text, GameSaveObject& record) = nullptr;
    };

    // Registers the record under the key. A null record or an empty key is logged and thrown. False when
    // the record is already registered or another record holds the same key.
    template <class T> bool InitGameSaveObject(const std::shared_ptr<T>& record, const std::string& key) {
        // An empty key is this store's null key.
        if (key.empty()) Toolbox::Try::NullReferenceException("key", true);
        Toolbox::Try::CatchNullReferenceException("gameSaveObject", record, true);
        std::string systemKey = UserKeyToSystemKey(key);
        return Register(record, key, std::move(systemKey), ObjectInfoOf<T>());
    }

    static std::string UserKeyToSystemKey(std::string_view userKey) {
        return "GameSave." + std::string(userKey);
    }

    // Fills the record from its stored text. False when it isn't registered, nothing is stored, or the
    // stored text can't be read; in that last case the record keeps its values, the text is kept aside
    // under the record's key + ".corrupt", and an error is logged. Never throws.
    bool Load(const GameSaveObject* record);
    // Marks the record for writing at the end of this frame; false when it isn't registered.
    bool Save(const GameSaveObject* record);
    // Asks for a flush of the key-value store at the end of this frame.
    void SavePrefs() { prefsSave = true; }
    // Writes the record's compact JSON under its key (no flush).
    void Serialize(const ObjectInfo& info);
    // Sets the last-flush time to now and writes it (no flush).
    void UpdatePrefsLastSaved();
    // Removes the stored value; the record stays registered and unchanged in memory.
    bool DeleteKey(const GameSaveObject* record);
    int DeleteAllKeys();
    // Marks every registered record, exactly as Save does.
    void SaveAll();
    // Moves the registration (keys and mark) of `oldRecord` to `newRecord`; false when `oldRecord` isn't
    // registered.
    template <class T>
    bool ReplaceGameSaveObject(const GameSaveObject* oldRecord, const std::shared_ptr<T>& newRecord) {
        Toolbox::Try::CatchNullReferenceException("gameSaveObject", newRecord, true);
        return Replace(oldRecord, newRecord, ObjectInfoOf<T>());
    }
    // The record's user key, or none when it isn't registered.
    std::optional<std::string> GetKey(const GameSaveObject* record) const;
    // Calls the action with (user key, system key) for every record in registration order; returns how many.
    int ForEachKey(const std::function<void(const std::string&, const std::string&)>& action) const;
    // User key to the record's JSON text.
    std::map<std::string, std::string> GetJson() const;

    const std::optional<engine::DateTime>& PrefsLastSaved() const { return prefsLastSaved; }

    // The end-of-frame pass: writes the marked records, then (when a flush was asked for) the time stamp,
    // then flushes. Runs at the end of every frame and at quit; a record that fails to write is logged
    // and stays marked for the next frame.
    void EndOfFramePass();

    int SerializeCount() const { return serializeCount; }
    bool PrefsSaveRequested() const { return prefsSave; }
    const std::vector<ObjectInfo>& Objects() const { return objects; }

    // ---- Lifecycle ----
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    int ExecutionOrder() const override { return -1000; }

    // ---- Debug page ----
    void Init() override;
    void Draw(const engine::Rect& rect) override;
    // The record list is rebuilt each time the panel shows.
    void OnEvent(ControlPanelEvent controlPanelEvent) override;

    // The page's parts, which Draw lays out.
    struct PageEntry {
        std::string label; // class name, the nested class name on a second line
        const GameSaveObject* record;
    };
    const std::vector<PageEntry>& PageEntries() const { return pageEntries; }
    std::string PageLastSavedText() const;
    int PageSelected() const { return selected; }
    void PageSelect(int index);
    // The selected record's indented JSON as it is being edited.
    std::string& PageEditedJson() { return editedJson; }
    // Fills the selected record from the edited text; on failure the error is logged and added to the text.
    bool PageApply();
    void PageRevert();
    void PageSave();
    void PageDeleteKey();

private:
    template <class T> static ObjectInfo ObjectInfoOf() {
        ObjectInfo info;
        info.typeName = ::TypeName(typeid(T));
        info.write = [](const GameSaveObject& record, std::string& out) {
            engine::JsonWriter writer(out, engine::JsonWriter::Replace);
            writer.Value(static_cast<const T&>(record));
        };
        // Read into a copy, so a value that doesn't fit half-way through leaves the record untouched.
        info.read = [](std::string_view text, GameSaveObject& record) {
            T copy = static_cast<const T&>(record);
            engine::JsonResult result = engine::Json::Read(text, copy);
            if (result) static_cast<T&>(record) = std::move(copy);
            return result;
        };
        return info;
    }

    bool Register(std::shared_ptr<GameSaveObject> record, const std::string& userKey, std::string systemKey,
                  ObjectInfo info);
    bool Replace(const GameSaveObject* oldRecord, std::shared_ptr<GameSaveObject> newRecord, ObjectInfo info);
    ObjectInfo* InfoOf(const GameSaveObject* record);
    const ObjectInfo* InfoOf(const GameSaveObject* record) const;
    engine::Routine PrefsCR();
    void ReadPrefsLastSaved();
    // Fills the record from JSON text; the reader's message in `error` on failure.
    static bool Fill(const ObjectInfo& info, std::string_view text, std::string& error);

    // Registration order; `dic` finds a record's place by identity.
    std::vector<ObjectInfo> objects;
    std::unordered_map<const GameSaveObject*, std::size_t> dic;
    int serializeCount = 0;
    bool prefsSave = false;
    std::optional<engine::DateTime> prefsLastSaved;
    std::string buffer;      // reused by every record's write
    std::string stampBuffer; // and by the last-saved time's

    // Debug page state.
    void RebuildPage();
    const ObjectInfo* SelectedInfo() const;
    std::vector<PageEntry> pageEntries;
    int selected = -1;
    std::string editedJson;
};
