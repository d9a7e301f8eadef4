/*
 * Connects co_await to the scheduler through one RoutineEntry shared by a routine and those nested
 * in it. On suspension an awaiter records in the entry what is waited for and since which frame.
 * Nesting moves the entry's leaf inward, and the final awaiter moves it back out. The entry owns
 * the root frame alone.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Coroutine::IsRunning() const {
    auto e = entry_.lock();
    return e && !e->Finished();
}

namespace detail {

RoutineEntry::~RoutineEntry() {
    DestroyFrames();
}

bool RoutineEntry::Finished() const {
    return stopped || !root || root.done();
}

void RoutineEntry::DestroyFrames() {
    // A coroutine may only be destroyed while suspended, so a running one keeps its frames here.
    if (running || !root) return;
    // Cleared before destroy, so a destructor in the frame that leads back here finds no root and
    // returns.
    auto r = std::exchange(root, {});
    leaf = {};
    r.destroy(); // nested routines are freed by the awaiters in the root's frame
}

double WaitEnd(WaitKind kind, double seconds) noexcept {
    return (kind == WaitKind::Seconds ? Time::ScaledTime() : Time::UnscaledTime()) + seconds;
}

bool ConditionAwaiter::await_ready() const {
    // Asked before the first wait: a condition that already holds costs no frame.
    if (!condition || !*condition) return true;
    // WaitUntil passes until = true and WaitWhile false, so a WaitWhile whose function returns
    // false goes straight on.
    return (*condition)() == until;
}

void ConditionAwaiter::await_suspend(RoutineHandle h) noexcept {
    RoutineEntry* e = h.promise().entry;
    e->wait = until ? WaitKind::Until : WaitKind::While;
    // Only a pointer is kept: the wait object must outlive the suspension.
    e->condition = condition;
    e->frame = Time::FrameCount();
}

void OperationAwaiter::await_suspend(RoutineHandle h) noexcept {
    RoutineEntry* e = h.promise().entry;
    e->wait = WaitKind::Operation;
    // The raw pointer stays valid because the awaiter, held in the suspended frame, shares
    // ownership.
    e->operation = operation.get();
    e->frame = Time::FrameCount();
}

void CoroutineAwaiter::await_suspend(RoutineHandle h) noexcept {
    RoutineEntry* e = h.promise().entry;
    e->wait = WaitKind::Coroutine;
    e->other = other.entry_;
    e->frame = Time::FrameCount();
}

std::coroutine_handle<> NestedAwaiter::await_suspend(RoutineHandle h) noexcept {
    RoutineHandle c = child.Handle();
    // Set before the child runs, since its own waits write through this entry.
    c.promise().entry = h.promise().entry;
    c.promise().parent = h;
    h.promise().entry->leaf = c;
    return c; // the inner routine's first step runs now
}

std::coroutine_handle<> FinalAwaiter::await_suspend(RoutineHandle h) noexcept {
    RoutinePromise& p = h.promise();
    if (p.parent) {
        // The outer routine goes on in the same frame.
        p.entry->leaf = p.parent;
        return p.parent;
    }
    // With no parent, control returns to whoever resumed the routine; the root stays suspended at
    // its end, so Finished sees done().
    return std::noop_coroutine();
}

void RoutinePromise::unhandled_exception() noexcept {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& ex) {
        what = ex.what();
    } catch (...) {
    }
    std::string detail = "in a routine";
    if (entry && entry->host) {
        detail += " of " + entry->host->TypeName();
        if (entry->host->gameObject()) detail += " on '" + entry->host->gameObject()->Path() + "'";
    }
    Debug::Write(LogType::Exception, what, detail);
}

} // namespace detail
} // namespace engine
