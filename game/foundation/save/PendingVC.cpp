/*
 * Keeps pending currency amounts in memory and mirrors them to the key-value store. Awake loads
 * the stored record and adds what is still pending to the history, and Start launches a coroutine
 * that looks at the dirty flag once a frame. The changing methods only edit the tables and set
 * that flag, so several changes between two passes cost one write and one flush.
 */
#include "foundation/save/PendingVC.h"

#include "foundation/helpers/DateTimeExtensions.h"
#include "foundation/helpers/JsonHelper.h"

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/io/KeyValueStore.h"

namespace Toolbox {

void PendingVC::Awake() {
    instance = this;
    engine::KeyValueStore* store = engine::KeyValueStore::Instance();
    if (store && store->HasKey(StoreKey)) {
        std::string text = store->GetString(StoreKey);
        if (auto loaded = JsonHelper::DeserializeJson<SaveData>(text)) {
            // Replaces the data as a whole; when reading fails, the member keeps its empty
            // defaults.
            data = std::move(*loaded);
        } else {
            // Kept aside, so the amounts can still be recovered by hand.
            store->SetString(std::string(StoreKey) + ".corrupt", text);
            engine::Debug::LogError("[PendingVC] The stored record could not be read; starting empty");
        }
    }
    std::string when = DateTimeExtensions::ToStringEnglishGB(engine::DateTime::Now());
    for (CurrencyType type : {CurrencyType::Coins, CurrencyType::Tokens})
        for (const auto& [key, amount] : Table(type))
            if (amount > 0) data.history.records.push_back({when, key, type, amount});
    dirty = true;
}

void PendingVC::Start() {
    StartCoroutine(SaveCR());
}

void PendingVC::OnDestroy() {
    // A later instance may have taken the slot in its own Awake; only the current holder empties
    // it.
    if (instance.Get() == this) instance.Reset();
}

engine::Routine PendingVC::SaveCR() {
    while (true) {
        if (dirty) {
            // Cleared before the write, so a change marked afterwards is picked up by a later
            // pass.
            dirty = false;
            if (engine::KeyValueStore* store = engine::KeyValueStore::Instance()) {
                store->SetString(StoreKey, GetSaveDataJson());
                store->Flush();
            }
        }
        co_await engine::NextFrame();
    }
}

std::map<std::string, std::int32_t>& PendingVC::Table(CurrencyType type) {
    return type == CurrencyType::Coins ? data.pendingCoins : data.pendingTokens;
}

const std::map<std::string, std::int32_t>& PendingVC::Table(CurrencyType type) const {
    return type == CurrencyType::Coins ? data.pendingCoins : data.pendingTokens;
}

void PendingVC::AddPending(const std::string& key, CurrencyType type, std::int32_t amount) {
    if (amount <= 0 || key.empty()) return;
    // A key not seen before starts at 0, so adding 30 and then 20 leaves 50.
    Table(type)[key] += amount;
    dirty = true;
}

std::int32_t PendingVC::GetPending(const std::string& key, CurrencyType type) const {
    const auto& table = Table(type);
    auto it = table.find(key);
    return it == table.end() ? 0 : it->second;
}

std::int32_t PendingVC::GetPending(CurrencyType type) const {
    std::int32_t sum = 0;
    for (const auto& [key, amount] : Table(type))
        if (amount > 0) sum += amount;
    return sum;
}

void PendingVC::ClearPending(const std::string& key, CurrencyType type) {
    auto& table = Table(type);
    auto it = key.empty() ? table.end() : table.find(key);
    if (it == table.end()) return;
    // The entry is zeroed, not erased, so the key stays in the saved table while GetPending
    // returns 0 for it. An unknown or empty key returns earlier and causes no write.
    it->second = 0;
    dirty = true;
}

void PendingVC::ClearPending(const std::string& key) {
    ClearPending(key, CurrencyType::Coins);
    ClearPending(key, CurrencyType::Tokens);
}

void PendingVC::ClearAllPending() {
    data.pendingCoins.clear();
    data.pendingTokens.clear();
    dirty = true;
}

void PendingVC::ClearHistory() {
    data.history.records.clear();
    dirty = true;
}

std::string PendingVC::GetSaveDataJson() const {
    return JsonHelper::SerializeObject(data).value_or("{}");
}

} // namespace Toolbox
