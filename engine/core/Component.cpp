/*
 * Implements what components share: the enabled flag, cloning, routines and names for log lines.
 * Scheduling is the player's work, so enabling and routine calls are handed to the current player.
 * Without one, the flag still changes, but a routine can't start.
 */
#include "engine/core/Component.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace engine {

// Members not listed keep their defaults: no object, not awoken, no routines. The copy therefore
// goes through its own lifecycle from the beginning.
Component::Component(const Component& other)
    : Object(other), copier_(other.copier_), enabled_(other.enabled_) {}

Component::~Component() {
    // Normally stopped already by deactivation or destruction; this covers objects freed by hand.
    for (auto& e : routines_) {
        // Entries are shared and may outlive this component, so the host is cleared rather than
        // left dangling.
        e->stopped = true;
        e->host = nullptr;
        e->DestroyFrames();
    }
}

Component* Component::transformComponent() const {
    return gameObject_ ? gameObject_->transformComponent : nullptr;
}

const std::string& Component::Name() const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string none;
    return gameObject_ ? gameObject_->Name() : none;
}

void Component::Enabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the player is told, so whatever it runs in response already sees the new state.
    enabled_ = enabled;
    if (gameObject_ && Player::Current()) Player::Current()->ComponentEnabledChanged(this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->ActiveInHierarchy();
}

// The base steps tell the player that this class has no per-frame work, so it stops calling them.
void Component::Update() {
    // An override that the player reaches through VirtualUpdate must not call this base step, or
    // it leaves the update list as well.
    noUpdate_ = true;
}
void Component::LateUpdate() {
    noLateUpdate_ = true;
}

std::unique_ptr<Component> Component::Clone() const {
    return copier_ ? copier_(*this) : nullptr;
}

Coroutine Component::StartCoroutine(Routine routine) {
    Player* player = Player::Current();
    if (!player) {
        Debug::LogError("[Component] StartCoroutine called without a running Player");
        return {};
    }
    return player->StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& routine) {
    auto e = routine.entry_.lock();
    // An expired handle, or one for another component's routine, is ignored.
    if (!e || e->host != this) return;
    if (Player* player = Player::Current()) player->StopRoutine(e);
}

void Component::StopAllCoroutines() {
    if (Player* player = Player::Current()) player->StopAllRoutines(this);
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below. On failure it returns
    // null, the raw name is used and freeing null does nothing.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    return name;
}

namespace detail {

void LogStepException(const Component* component, const char* step, const char* what) {
    std::string where = std::string("in ") + step;
    if (component) {
        where += " of " + component->TypeName();
        if (component->gameObject()) where += " on '" + component->gameObject()->Path() + "'";
    }
    Debug::Write(LogType::Exception, what, where);
}

void LogHookException(const char* where, const char* what) {
    Debug::Write(LogType::Exception, what, std::string("in ") + where);
}

} // namespace detail
} // namespace engine
