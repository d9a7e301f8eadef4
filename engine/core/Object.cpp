/*
 * Numbers objects, creates and ends the life block that weak handles watch, and passes destroy
 * requests to the current Player.
 */
#include "engine/core/Object.h"

#include "engine/core/Debug.h"
#include "engine/core/Player.h"

namespace engine {

namespace {
// Incremented before use, so the first object gets id 1.
std::uint64_t nextInstanceId = 0;
}

Object::Object() : id_(++nextInstanceId) {}
Object::Object(const Object&) : id_(++nextInstanceId) {}

Object::~Object() {
    // Handles co-own the block, so they can still read it after the object is gone.
    if (life_) life_->alive = false;
}

const std::shared_ptr<detail::Life>& Object::LifeBlock() const {
    if (!life_) life_ = std::make_shared<detail::Life>();
    return life_;
}

void Object::Destroy(Object* object) {
    if (!object) return;
    Player* player = Player::Current();
    if (!player) {
        Debug::LogError("[Object] Destroy called without a running Player");
        return;
    }
    // The queue holds a weak handle, so an object freed earlier with its parent is skipped.
    player->QueueDestroy(object);
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    Player* player = Player::Current();
    if (!player) {
        Debug::LogError("[Object] DestroyImmediate called without a running Player");
        return;
    }
    // Freeing in the middle of a pass would pull objects out from under it.
    if (player->passDepth_ > 0 || player->deferDepth_ > 0)
        player->QueueDestroy(object);
    else
        player->DestroyNow(object);
}

} // namespace engine
