/*
 * Keeps registered records in memory and moves them to and from the key-value store as text.
 * Saving a record only marks it; the routine started in Awake writes the marked ones at the end of
 * the frame, and a requested flush follows in the same pass. The objects list holds the records in
 * registration order and dic maps each record's address to its index there, so the two must change
 * together.
 */
#include "foundation/save/GameSave.h"

#include "foundation/helpers/JsonHelper.h"

#include "engine/core/Debug.h"
#include "engine/io/KeyValueStore.h"

#include <exception>

namespace {
engine::KeyValueStore& Store() {
    return *engine::KeyValueStore::Instance();
}
} // namespace

// ---- Lifecycle ----

void GameSave::Awake() {
    Singleton<GameSave>::Awake();
    ReadPrefsLastSaved();
    StartCoroutine(PrefsCR());
}

void GameSave::OnApplicationPause(bool paused) {
    if (paused) SavePrefs();
}

void GameSave::OnApplicationQuit() {
    // The records marked in the last frame and the time stamp must reach the disk before the store
    // closes: the end-of-frame pass of that frame never runs.
    SavePrefs();
    EndOfFramePass();
}

void GameSave::ReadPrefsLastSaved() {
    auto& store = Store();
    // No stored stamp is an ordinary case and isn't logged; like an unreadable one, it leaves
    // prefsLastSaved as it was.
    if (!store.HasKey(PrefsLastSavedKey)) return;
    engine::DateTime stamp;
    if (engine::JsonResult result = engine::Json::Read(store.GetString(PrefsLastSavedKey), stamp))
        prefsLastSaved = stamp.ToLocalTime();
    else
        engine::Debug::LogError("[GameSave] The last-saved time can't be read: " +
                                Toolbox::JsonHelper::SafeMessage(result.message));
}

engine::Routine GameSave::PrefsCR() {
    engine::WaitForEndOfFrame endOfFrame;
    while (true) {
        // Waiting comes before the first pass, so starting the routine in Awake writes nothing
        // yet.
        co_await endOfFrame;
        EndOfFramePass();
    }
}

void GameSave::EndOfFramePass() {
    // This counts save requests, not records: two requests for one record make it 2 but cause one
    // write. It only tells whether the list needs walking, and is reset before the loop so that
    // failures can count themselves in again.
    if (serializeCount > 0) {
        serializeCount = 0;
        for (auto& info : objects) {
            if (!info.serialize) continue;
            try {
                Serialize(info);
                info.serialize = false;
            } catch (const std::exception& ex) {
                // Kept marked, so the next frame tries again; the pass goes on with the other records.
                ++serializeCount;
                engine::Debug::LogError("[GameSave] Writing " + info.userKey + " failed: " + ex.what());
            }
        }
    }
    // Runs after the records are written, so the flush covers them too. The request is cleared
    // first: a failed flush is logged and waits for the next request.
    if (prefsSave) {
        prefsSave = false;
        try {
            // The stamp goes into the store before the flush so that both reach the disk together.
            UpdatePrefsLastSaved();
            Store().Flush();
        } catch (const std::exception& ex) {
            engine::Debug::LogError(std::string("[GameSave] Flushing failed: ") + ex.what());
        }
    }
}

// ---- Registration ----

bool GameSave::Register(std::shared_ptr<GameSaveObject> record, const std::string& userKey,
                        std::string systemKey, ObjectInfo info) {
    // Both the record and its system key must be new, since two records under one key would
    // overwrite each other's text. A refusal changes nothing.
    if (dic.count(record.get())) return false;
    for (const auto& other : objects)
        if (other.systemKey == systemKey) return false;
    info.gameSaveObject = std::move(record);
    info.userKey = userKey;
    info.systemKey = std::move(systemKey);
    info.serialize = false;
    // The size before push_back is the index the record is about to get: the third record gets 2.
    dic.emplace(info.gameSaveObject.get(), objects.size());
    objects.push_back(std::move(info));
    return true;
}

bool GameSave::Replace(const GameSaveObject* oldRecord, std::shared_ptr<GameSaveObject> newRecord,
                       ObjectInfo info) {
    // The new record takes over the slot with its keys and its pending save mark, so a save
    // requested for the old record writes the new one.
    auto it = dic.find(oldRecord);
    if (it == dic.end()) return false;
    std::size_t index = it->second;
    // The old address must leave the table: once that record is freed, a later one could be
    // allocated at the same place.
    dic.erase(it);
    ObjectInfo& slot = objects[index];
    slot.gameSaveObject = std::move(newRecord);
    slot.typeName = std::move(info.typeName);
    slot.write = info.write;
    slot.read = info.read;
    dic[slot.gameSaveObject.get()] = index;
    return true;
}

// The result points into the objects vector, so it must not be kept across a Register call, which
// may move the elements.
GameSave::ObjectInfo* GameSave::InfoOf(const GameSaveObject* record) {
    auto it = dic.find(record);
    return it == dic.end() ? nullptr : &objects[it->second];
}

const GameSave::ObjectInfo* GameSave::InfoOf(const GameSaveObject* record) const {
    auto it = dic.find(record);
    return it == dic.end() ? nullptr : &objects[it->second];
}

std::optional<std::string> GameSave::GetKey(const GameSaveObject* record) const {
    if (const ObjectInfo* info = InfoOf(record)) return info->userKey;
    return std::nullopt;
}

int GameSave::ForEachKey(const std::function<void(const std::string&, const std::string&)>& action) const {
    for (const auto& info : objects)
        action(info.userKey, info.systemKey);
    return static_cast<int>(objects.size());
}

// Writes the live records, so changes not yet saved show up. Only system keys are checked for
// uniqueness; of two records with one user key, the later one stays in the map.
std::map<std::string, std::string> GameSave::GetJson() const {
    std::map<std::string, std::string> json;
    for (const auto& info : objects) {
        std::string text;
        info.write(*info.gameSaveObject, text);
        json[info.userKey] = std::move(text);
    }
    return json;
}

// ---- Loading and writing ----

bool GameSave::Fill(const ObjectInfo& info, std::string_view text, std::string& error) {
    engine::JsonResult result = info.read(text, *info.gameSaveObject);
    if (!result) error = Toolbox::JsonHelper::SafeMessage(result.message);
    return static_cast<bool>(result);
}

// True only when the record was filled from the store; an unregistered record, an absent key,
// unreadable text and an exception all give false.
bool GameSave::Load(const GameSaveObject* record) {
    const ObjectInfo* info = InfoOf(record);
    if (!info) return false;
    try {
        auto& store = Store();
        if (!store.HasKey(info->systemKey)) return false;
        std::string text = store.GetString(info->systemKey);
        std::string error;
        if (Fill(*info, text, error)) return true;
        // The record keeps its values and will overwrite the stored text at its next write, so the
        // unreadable text is put aside first: nothing the player had is silently lost.
        // Each unreadable text gets a copy of its own, numbered; one already kept is not kept twice.
        std::string corruptKey = info->systemKey + ".corrupt";
        // Stops at a free key, at one already holding this text, or when the names run out. With a
        // limit of 3 the names tried are .corrupt, .corrupt-2 and .corrupt-3.
        for (int n = 2;
             store.HasKey(corruptKey) && store.GetString(corruptKey) != text && n <= MaxCorruptCopies; ++n)
            corruptKey = info->systemKey + ".corrupt-" + std::to_string(n);
        // True only when the names ran out; the copies already kept are not overwritten.
        if (store.HasKey(corruptKey) && store.GetString(corruptKey) != text) {
            engine::Debug::LogError("[GameSave] " + info->userKey + " can't be read (" + error + "); " +
                                    std::to_string(MaxCorruptCopies) +
                                    " copies are kept already, keeping its defaults");
            return false;
        }
        store.SetString(corruptKey, text);
        engine::Debug::LogError("[GameSave] " + info->userKey + " can't be read (" + error +
                                "); keeping its defaults, the stored text is kept under " + corruptKey);
    } catch (const std::exception& ex) {
        engine::Debug::LogError("[GameSave] Loading " + info->userKey + " failed: " + ex.what());
    }
    return false;
}

bool GameSave::Save(const GameSaveObject* record) {
    ObjectInfo* info = InfoOf(record);
    if (!info) return false;
    info->serialize = true;
    ++serializeCount;
    return true;
}

void GameSave::SaveAll() {
    for (auto& info : objects) {
        info.serialize = true;
        ++serializeCount;
    }
}

// The shared buffer comes back holding an older text, so the record's write function must replace
// its contents, not append to them.
void GameSave::Serialize(const ObjectInfo& info) {
    info.write(*info.gameSaveObject, buffer);
    // The store takes the text over and hands back the record's old one, whose memory the next write
    // reuses.
    Store().TakeString(info.systemKey, buffer);
}

void GameSave::UpdatePrefsLastSaved() {
    prefsLastSaved = engine::DateTime::Now();
    {
        // The inner block ends the writer's life before its buffer is handed to the store.
        engine::JsonWriter writer(stampBuffer, engine::JsonWriter::Replace);
        writer.Value(*prefsLastSaved);
    }
    Store().TakeString(PrefsLastSavedKey, stampBuffer);
}

// Removes only the stored text: the record stays registered with its values, and a pending mark
// writes it again.
bool GameSave::DeleteKey(const GameSaveObject* record) {
    const ObjectInfo* info = InfoOf(record);
    if (!info) return false;
    Store().DeleteKey(info->systemKey);
    return true;
}

// Each registered record adds 1, whether or not the store had a text for it.
int GameSave::DeleteAllKeys() {
    int deleted = 0;
    for (const auto& info : objects)
        deleted += DeleteKey(info.gameSaveObject.get());
    return deleted;
}
