/*
 * Owns the game's one store in a function-local static. Instance lends a raw pointer, which is
 * dead once Install replaces that store.
 */
#include "engine/io/KeyValueStore.h"

#include "engine/core/Debug.h"
#include "engine/io/MemoryKeyValueStore.h"

namespace engine {

namespace {
std::unique_ptr<KeyValueStore>& Installed() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}
} // namespace

KeyValueStore* KeyValueStore::Instance() {
    auto& store = Installed();
    if (!store) {
        Debug::LogWarning("[KeyValueStore] No store installed; keeping values in memory for this run");
        store = std::make_unique<MemoryKeyValueStore>();
    }
    return store.get();
}

void KeyValueStore::Install(std::unique_ptr<KeyValueStore> store) {
    auto& current = Installed();
    // Flushed while it is still installed: the assignment below destroys the old store, and
    // unflushed changes would go with it.
    if (current) current->FlushAndWait();
    current = std::move(store);
}

void KeyValueStore::FlushInstalled() {
    if (auto& store = Installed()) store->FlushAndWait();
}

} // namespace engine
