#pragma once
// Resumable routines: C++20 coroutines hosted by a component.
//
//   engine::Routine BlinkCR() {
//       while (true) {
//           co_await engine::WaitForSeconds(0.5f);   // scaled time; frozen while the time scale is 0
//           Toggle();
//       }
//   }
//   ... StartCoroutine(BlinkCR());
//
// The first step runs inside StartCoroutine, up to the first wait. What a routine can wait for:
//   co_await engine::NextFrame();               // resumes in the next frame's routine step
//   co_await engine::WaitForEndOfFrame();       // after drawing, in this frame
//   co_await engine::WaitForSeconds(s);         // scaled time
//   co_await engine::WaitForSecondsRealtime(s); // unscaled time
//   co_await engine::WaitUntil(fn);             // fn is asked at once, then once per frame
//   co_await engine::WaitWhile(fn);
//   co_await OtherCR();                         // nested: runs at once; we resume in the frame it ends
//   co_await operation;                         // an AsyncOperationPtr, polled once per frame
//   co_await coroutine;                         // a routine started elsewhere (its Coroutine handle)
// Wait objects are plain values and can be kept and awaited again (a reusable wait).
// A routine ends when its host is deactivated or destroyed, or by StopCoroutine/StopAllCoroutines.
// Write routines as member functions (or free functions) taking their inputs as parameters: parameters
// are copied into the routine's frame, but a lambda's captures die with the lambda object, so
// StartCoroutine([this] () -> Routine { ... }()) reads freed memory after its first wait.
// An exception inside a routine is logged at exception level and ends that routine only (an outer
// routine awaiting it carries on).
#include "engine/core/AsyncOperation.h"
#include "engine/core/Time.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
class Routine;
namespace detail {
struct CoroutineAwaiter;
}

// ---- Waits ----
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
};

namespace detail {

struct RoutinePromise;
using RoutineHandle = std::coroutine_handle<RoutinePromise>;

enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    EndOfFrame,
    Seconds,
    SecondsRealtime,
    Until,
    While,
    Operation,
    Coroutine
};

// One started routine, as the scheduler sees it. The host's list and the scheduler share it.
struct RoutineEntry {
    Component* host = nullptr;
    RoutineHandle root; // owned: destroyed with the entry
    RoutineHandle leaf; // innermost nested routine, the one that waits
    WaitKind wait = WaitKind::None;
    bool running = false;
    bool stopped = false;
    std::int64_t frame = 0; // frame in which the wait began
    double until = 0;       // for timed waits
    const std::function<bool()>* condition = nullptr;
    AsyncOperation* operation = nullptr;
    std::weak_ptr<RoutineEntry> other;

    RoutineEntry() = default;
    RoutineEntry(const RoutineEntry&) = delete;
    RoutineEntry& operator=(const RoutineEntry&) = delete;
    ~RoutineEntry();
    bool Finished() const;
    // Frees the coroutine frames (not while they run).
    void DestroyFrames();
};

} // namespace detail

// Handle of a started routine: stop it, or ask whether it still runs. Empty when nothing was started.
class Coroutine {
public:
    Coroutine() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

private:
    friend class Player;
    friend struct detail::RoutinePromise;
    friend struct detail::CoroutineAwaiter;
    friend class Component;
    explicit Coroutine(std::weak_ptr<detail::RoutineEntry> e) : entry_(std::move(e)) {}
    std::weak_ptr<detail::RoutineEntry> entry_;
};

// The coroutine type: a function returning Routine and using co_await is a routine.
// Owns its frame until started (StartCoroutine takes it over); a routine never started is freed unrun.
class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    explicit Routine(detail::RoutineHandle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    detail::RoutineHandle Handle() const { return handle_; }
    detail::RoutineHandle Release() { return std::exchange(handle_, {}); }

private:
    detail::RoutineHandle handle_;
};

namespace detail {

struct SimpleAwaiter {
    WaitKind kind;
    double amount = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) noexcept; // inline, below the promise
    void await_resume() const noexcept {}
};
// The end of a timed wait, from the clock the wait counts on.
double WaitEnd(WaitKind kind, double seconds) noexcept;

struct ConditionAwaiter {
    const std::function<bool()>* condition;
    bool until;
    bool await_ready() const;
    void await_suspend(RoutineHandle h) noexcept;
    void await_resume() const noexcept {}
};

struct OperationAwaiter {
    AsyncOperationPtr operation;
    bool await_ready() const { return !operation || operation->IsDone(); }
    void await_suspend(RoutineHandle h) noexcept;
    void await_resume() const noexcept {}
};

struct CoroutineAwaiter {
    Coroutine other;
    bool await_ready() const { return !other.IsRunning(); }
    void await_suspend(RoutineHandle h) noexcept;
    void await_resume() const noexcept {}
};

struct NestedAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.Valid(); }
    std::coroutine_handle<> await_suspend(RoutineHandle h) noexcept;
    void await_resume() const noexcept {}
};

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(RoutineHandle h) noexcept;
    void await_resume() const noexcept {}
};

struct RoutinePromise {
    RoutineEntry* entry = nullptr;
    RoutineHandle parent;

    Routine get_return_object() { return Routine(RoutineHandle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    SimpleAwaiter await_transform(NextFrame) noexcept { return {WaitKind::NextFrame}; }
    SimpleAwaiter await_transform(WaitForEndOfFrame) noexcept { return {WaitKind::EndOfFrame}; }
    SimpleAwaiter await_transform(const WaitForSeconds& w) noexcept { return {WaitKind::Seconds, w.seconds}; }
    SimpleAwaiter await_transform(const WaitForSecondsRealtime& w) noexcept {
        return {WaitKind::SecondsRealtime, w.seconds};
    }
    ConditionAwaiter await_transform(const WaitUntil& w) noexcept { return {&w.condition, true}; }
    ConditionAwaiter await_transform(const WaitWhile& w) noexcept { return {&w.condition, false}; }
    NestedAwaiter await_transform(Routine&& child) noexcept { return {std::move(child)}; }
    CoroutineAwaiter await_transform(const Coroutine& other) noexcept { return {other}; }
    template <typename Op>
    requires std::is_base_of_v<AsyncOperation, Op>
        OperationAwaiter await_transform(const std::shared_ptr<Op>& op)
    noexcept { return {op}; }
};

// Waiting a frame is what most routines do every frame: no call into the library for it.
inline void SimpleAwaiter::await_suspend(RoutineHandle h) noexcept {
    RoutineEntry* e = h.promise().entry;
    e->wait = kind;
    e->frame = Time::FrameCount();
    if (kind == WaitKind::Seconds || kind == WaitKind::SecondsRealtime) e->until = WaitEnd(kind, amount);
}

} // namespace detail

} // namespace engine
