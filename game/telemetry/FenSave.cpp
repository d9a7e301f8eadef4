/*
 * Maps each record object to its storage key and moves records between memory and the key-value
 * store as JSON. InitDataObject has to come first: Load, Save and DeleteKey find the key through
 * GetKey and do nothing for a record it doesn't know.
 */
#include "telemetry/FenSave.h"

#include "engine/core/Debug.h"
#include "engine/io/KeyValueStore.h"

void FenSave::Awake() {
    BaseSceneComponent::Awake();
    instance = engine::Ref<FenSave>(this);
}

void FenSave::InitDataObject(const std::shared_ptr<DataObject>& object, const std::string& key) {
    // The map compares pointers, not contents, and shares ownership, so a registered record lives
    // at least as long as its entry. Registering the same object again replaces its key.
    if (object) keys_[object] = key;
}

bool FenSave::Load(const std::shared_ptr<DataObject>& object) {
    auto* store = engine::KeyValueStore::Instance();
    std::string key = GetKey(object);
    // An empty key stands for an unregistered record. Null is never registered, so past this check
    // the object can be dereferenced.
    if (!store || key.empty() || !store->HasKey(key)) return false;
    if (object->FromJson(store->GetString(key))) return true;
    engine::Debug::LogWarning("[FenSave] The record under \"" + key + "\" can't be read; its defaults stand");
    return false;
}

void FenSave::Save(const std::shared_ptr<DataObject>& object, bool saveToPrefs) {
    auto* store = engine::KeyValueStore::Instance();
    std::string key = GetKey(object);
    if (!store || key.empty()) return;
    store->SetString(key, object->ToJson());
    if (saveToPrefs) SaveToPrefs();
}

void FenSave::SaveToPrefs() {
    if (auto* store = engine::KeyValueStore::Instance()) store->Flush();
}

std::string FenSave::GetKey(const std::shared_ptr<DataObject>& object) const {
    auto found = keys_.find(object);
    return found == keys_.end() ? std::string() : found->second;
}

void FenSave::ReplaceDataObject(const std::shared_ptr<DataObject>& old,
                                const std::shared_ptr<DataObject>& fresh) {
    // The key is read before the erase, which would lose it. With a null replacement the old
    // record is simply forgotten; its stored text stays.
    std::string key = GetKey(old);
    keys_.erase(old);
    if (fresh && !key.empty()) keys_[fresh] = key;
}

void FenSave::DeleteKey(const std::shared_ptr<DataObject>& object) {
    auto* store = engine::KeyValueStore::Instance();
    std::string key = GetKey(object);
    if (store && !key.empty()) store->DeleteKey(key);
}

void FenSave::DeleteAllKeys() {
    auto* store = engine::KeyValueStore::Instance();
    if (!store) return;
    // Removes only the keys registered here, not everything in the store. The registrations stay,
    // so a later Save writes the record again.
    for (const auto& [object, key] : keys_)
        store->DeleteKey(key);
}

int FenSave::GetDataObjects(std::vector<std::shared_ptr<DataObject>>& list) const {
    for (const auto& [object, key] : keys_)
        list.push_back(object);
    // Counts the registered records, not the list: with three registered and two already in the
    // list, it returns 3 and the list holds five.
    return static_cast<int>(keys_.size());
}
