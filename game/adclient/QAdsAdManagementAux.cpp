/*
 * Keeps the process-wide listener map under a shared_mutex: lookups and counts take it shared, so
 * events on several threads don't wait for one another, and changes take it exclusively. The map's
 * pointer owns the listener, which owns its placement, so a registered placement lives on even
 * when the game holds no handle to it.
 */
#include "adclient/QAdsAdManagementAux.h"

#include "adclient/QLAdsDebug.h"

#include <mutex>

namespace {
struct Map {
    std::shared_mutex mutex;
    std::map<std::string, QAdsAdManagementAux::ListenerPtr> listeners;
};
Map& Listeners() {
    static Map map;
    return map;
}
} // namespace

bool QAdsAdManagementAux::AddListener(const std::string& id, ListenerPtr listener) {
    if (!listener) {
        QLAdsDebug::LogError("A null listener can't be added for the ad " + id);
        return false;
    }
    Map& map = Listeners();
    std::unique_lock lock(map.mutex);
    // emplace leaves an existing entry as it is, so the first listener keeps the id.
    if (!map.listeners.emplace(id, std::move(listener)).second) {
        lock.unlock();
        QLAdsDebug::LogError("A listener has already been added for the ad " + id);
        return false;
    }
    return true;
}

QAdsAdManagementAux::ListenerPtr QAdsAdManagementAux::GetListener(const std::string& id) {
    Map& map = Listeners();
    std::shared_lock lock(map.mutex);
    auto it = map.listeners.find(id);
    return it == map.listeners.end() ? nullptr : it->second;
}

void QAdsAdManagementAux::RemoveListener(const std::string& id) {
    ListenerPtr removed;
    Map& map = Listeners();
    std::unique_lock lock(map.mutex);
    auto it = map.listeners.find(id);
    if (it == map.listeners.end()) return;
    // Released outside the lock: the last copy may take its placement with it.
    removed = std::move(it->second);
    map.listeners.erase(it);
    lock.unlock();
}

std::size_t QAdsAdManagementAux::Count() {
    Map& map = Listeners();
    std::shared_lock lock(map.mutex);
    return map.listeners.size();
}

void QAdsAdManagementAux::Clear() {
    // Takes the entries out in one swap and destroys them after the unlock, so a placement's
    // destructor never runs while the map is locked.
    std::map<std::string, ListenerPtr> removed;
    Map& map = Listeners();
    std::unique_lock lock(map.mutex);
    removed.swap(map.listeners);
    lock.unlock();
}
