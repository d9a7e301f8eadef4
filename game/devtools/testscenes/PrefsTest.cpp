/*
 * Forwards each call to the current store and copes without one: writes and deletes then do
 * nothing, GetString returns the default and HasKey returns false.
 */
#include "devtools/testscenes/PrefsTest.h"

#include "engine/io/KeyValueStore.h"

void PrefsTest::DeleteKey(const std::string& key) {
    if (auto* store = engine::KeyValueStore::Instance()) store->DeleteKey(key);
}

std::string PrefsTest::GetString(const std::string& key, const std::string& defaultValue) {
    auto* store = engine::KeyValueStore::Instance();
    return store ? store->GetString(key, defaultValue) : defaultValue;
}

bool PrefsTest::HasKey(const std::string& key) {
    auto* store = engine::KeyValueStore::Instance();
    return store && store->HasKey(key);
}

// SetString and DeleteKey don't flush by themselves, so a caller who wants that calls this
// afterwards.
void PrefsTest::Save() {
    if (auto* store = engine::KeyValueStore::Instance()) store->Flush();
}

void PrefsTest::SetString(const std::string& key, const std::string& value) {
    if (auto* store = engine::KeyValueStore::Instance()) store->SetString(key, value);
}
