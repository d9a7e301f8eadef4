/*
 * Finds, builds and unloads named scenes by working directly on the scene and builder lists of the
 * current Player, so this class holds no scene state of its own. Operations that change scenes go
 * through Need, which logs when no Player runs. Queries and SetActiveScene stay silent and give
 * null, zero, false or no effect. Scenes marked as unloading are still in the Player's list, but
 * lookup by name, counting and indexing all skip them.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Player.h"
#include "engine/core/Scene.h"

namespace engine {

Event<Scene*> SceneManager::sceneLoaded;
Event<const std::string&> SceneManager::sceneUnloaded;

namespace {
// Returns null after logging, so each caller must test the result before using it.
Player* Need(const char* what) {
    Player* player = Player::Current();
    if (!player) Debug::LogError(std::string("[SceneManager] ") + what + " called without a running Player");
    return player;
}
} // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    Player* player = Need("Register");
    if (!player) return;
    for (auto& [n, b] : player->builders_)
        if (n == name) {
            // Replacing in place keeps names unique, so a later search can stop at its first
            // match.
            b = std::move(builder);
            return;
        }
    player->builders_.emplace_back(name, std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) {
    Player* player = Player::Current();
    if (!player) return false;
    for (const auto& entry : player->builders_)
        if (entry.first == name) return true;
    return false;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name, bool additive) {
    Player* player = Need("LoadSceneAsync");
    return player ? player->QueueSceneLoad(name, additive) : nullptr;
}

Scene* SceneManager::LoadScene(const std::string& name, bool additive) {
    Player* player = Need("LoadScene");
    return player ? player->BuildScene(name, additive) : nullptr;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(const std::string& name) {
    Player* player = Need("UnloadSceneAsync");
    return player ? player->QueueSceneUnload(name) : nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    Player* player = Player::Current();
    if (!player) return nullptr;
    for (const auto& s : player->scenes_)
        if (!s->unloading_ && s->Name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::GetActiveScene() {
    Player* player = Player::Current();
    return player ? player->activeScene_ : nullptr;
}

void SceneManager::SetActiveScene(Scene* scene) {
    Player* player = Player::Current();
    // A null or not yet loaded scene is ignored and the previous active scene stays.
    if (player && scene && scene->IsLoaded()) player->activeScene_ = scene;
}

std::size_t SceneManager::SceneCount() {
    Player* player = Player::Current();
    if (!player) return 0;
    std::size_t n = 0;
    for (const auto& s : player->scenes_)
        if (!s->unloading_) ++n;
    return n;
}

Scene* SceneManager::GetSceneAt(std::size_t index) {
    Player* player = Player::Current();
    if (!player) return nullptr;
    // The index counts down only on scenes that aren't unloading, because the flag is tested
    // first. With A, B (unloading) and C, index 1 drops to 0 at A, skips B and returns C. Indexes
    // therefore agree with SceneCount.
    for (const auto& s : player->scenes_)
        if (!s->unloading_ && index-- == 0) return s.get();
    return nullptr;
}

} // namespace engine
