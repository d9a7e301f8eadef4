/*
 * Runs tweens and sequences and carries out what their handles ask for. Acquire takes a tween from
 * a pool or makes one, and it stays in active_ while Update adds time to it and hands the result
 * to Goto. Goto applies the eased value or, for a sequence, drives the nested entries, which may
 * call Goto again. Game callbacks run in the middle of that pass, so a kill or a nesting during it
 * only marks tweens or nulls their slots; releasing and compacting wait until the loop is over.
 */
#include "engine/tween/TweenService.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/ui/UIServices.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace engine {

namespace {

// An exception from a callback is logged and stops here. If it left Update, updating_ would stay
// true and later updates would be refused.
void SafeCall(const std::function<void()>& fn) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& ex) {
        Debug::LogException(ex);
    } catch (...) {
        Debug::LogException(std::string_view("[TweenService] unknown exception in a tween callback"));
    }
}

// A tween without a check counts as alive; a check that throws counts as a target that is gone.
bool Alive(const Tween& t) {
    if (!t.targetAlive) return true;
    try {
        return t.targetAlive();
    } catch (...) {
        return false;
    }
}

// Runs at the first evaluation, not at creation, so a delayed or later-placed tween starts from
// the value its target has by then. With a start of 2 and an endParam of 3, the change is 1, or 3
// when relative. After From() both ends are already fixed and the getter isn't read again.
void Startup(Tween& t) {
    if (t.isSequence) return;
    if (t.fromSet) {
        for (int i = 0; i < 4; ++i)
            t.change[i] = t.endParam[i] - t.startValue[i];
        return;
    }
    t.startValue = t.getter ? t.getter() : TweenValue{};
    for (int i = 0; i < 4; ++i) {
        float end = t.relative ? t.startValue[i] + t.endParam[i] : t.endParam[i];
        t.change[i] = i < t.channels ? end - t.startValue[i] : 0.0f;
    }
}

// eased may lie outside 0..1 (back, elastic) and is deliberately not clamped here; channels beyond
// the tween's count pass their start value through.
void Apply(Tween& t, float eased) {
    if (!t.setter) return;
    TweenValue v = t.startValue;
    for (int i = 0; i < t.channels; ++i)
        v[i] = t.startValue[i] + t.change[i] * eased;
    t.setter(v);
}

// Declared ahead because Goto and DriveEntries call each other when sequences are nested.
bool Goto(Tween& t, float pos, bool backwards = false);

// Drives a sequence's entries to `local` within one loop.
void DriveEntries(Tween& s, float local, bool backwards) {
    for (auto& e : s.entries) {
        if (!e.tween) {
            // Compares with >= and a flag, not a time window, so a long frame that jumps past the
            // entry still fires it, and later frames of the same loop don't repeat it.
            if (!backwards && !e.fired && local >= e.at) {
                e.fired = true;
                SafeCall(e.callback);
            }
            continue;
        }
        Tween& c = *e.tween;
        if (c.killed) continue;
        float childPos = local - e.at;
        if (backwards) {
            // A child that never ran has no captured start value and nothing to take back.
            if (!c.started) continue;
            float span = c.Span();
            childPos = std::clamp(childPos, 0.0f, span < 0.0f ? childPos : span);
            Goto(c, std::max(0.0f, childPos - c.delay), true);
            // Forward passes skip completed children, so one that was moved back has to become
            // playable again.
            c.completed = false;
            continue;
        }
        if (childPos < 0.0f || c.completed) continue;
        float span = c.Span();
        // Cuts off time beyond the child's end so it stops exactly there: placed at 1 with a span
        // of 0.5, a local time of 1.8 gives 0.8, cut to 0.5.
        if (span >= 0.0f) childPos = std::min(childPos, span);
        if (childPos < c.delay) continue;
        bool done = Goto(c, childPos - c.delay);
        SafeCall(c.onStep);
        if (done) {
            c.completed = true;
            SafeCall(c.onComplete);
        }
    }
}

// Leaves started set, so a child tween repeats the path from the start value it captured first,
// instead of reading its getter again where the last loop left it, and onStart isn't repeated.
void RestartEntries(Tween& s) {
    for (auto& e : s.entries) {
        e.fired = false;
        if (e.tween) {
            e.tween->completed = false;
            e.tween->position = -1.0f;
        }
    }
}

// Places the tween at `pos` seconds after its delay; returns true when that is at or past its end.
bool Goto(Tween& t, float pos, bool backwards) {
    if (!t.started) {
        // Set before the calls below, so completing the tween from its own onStart doesn't start
        // it a second time.
        t.started = true;
        Startup(t);
        SafeCall(t.onStart);
    }
    const float d = t.LoopDuration();
    const bool endless = t.loops < 0;
    const float total = endless ? 0.0f : d * static_cast<float>(t.loops);
    const bool done = !endless && pos >= total;

    if (!t.isSequence) {
        float p;
        int loop;
        // A zero-length tween goes straight to its last loop's end, which also avoids dividing by
        // zero below.
        if (d <= 0.0f) {
            p = 1.0f;
            loop = endless ? 0 : t.loops - 1;
        } else if (done) {
            // Pinned to the end of the last loop. With d = 0.5, two loops and pos = 1, the
            // division below would give loop 2 and p = 0, a jump back to the start value.
            p = 1.0f;
            loop = t.loops - 1;
        } else {
            // With d = 0.5, pos = 1.3 is loop 2 and p = (1.3 - 1.0) / 0.5 = 0.6.
            loop = static_cast<int>(std::floor(pos / d));
            p = (pos - static_cast<float>(loop) * d) / d;
        }
        // Flipped before easing, so the way back retraces the same curve: an ease that slows into
        // the end leaves it slowly too.
        if (t.loopType == LoopType::Yoyo && (loop % 2) == 1) p = 1.0f - p;
        Apply(t, EaseValue(t.ease, p));
        t.position = pos;
        return done;
    }

    // Sequence: walk loop by loop from where it was, so callbacks and restarts happen exactly once each.
    if (d <= 0.0f) {
        DriveEntries(t, 0.0f, false);
        t.position = pos;
        return !endless;
    }
    if (backwards) {
        DriveEntries(t, std::clamp(pos, 0.0f, d), true);
        t.position = pos;
        return done;
    }
    const float clamped = done ? total : pos;
    auto loopOf = [&](float x) {
        int l = static_cast<int>(std::floor(x / d));
        // At the very end the division yields one loop too many: d = 2, three loops and x = 6 give
        // 3, cut to 2, so the last loop finishes at local 2.
        if (!endless) l = std::min(l, t.loops - 1);
        return std::max(l, 0);
    };
    int fromLoop = t.position < 0.0f ? 0 : loopOf(t.position);
    int toLoop = loopOf(clamped);
    // Loops passed within one frame are each played to their end. With d = 1, going from 0.8 to
    // 2.3 finishes loop 0, plays loop 1 whole and takes loop 2 to 0.3.
    for (int loop = fromLoop; loop <= toLoop; ++loop) {
        if (loop > fromLoop) RestartEntries(t);
        float local = loop == toLoop ? clamped - static_cast<float>(loop) * d : d;
        // Odd yoyo loops run the timeline down from its end: d = 2 and local = 0.5 place the
        // entries at 1.5. Callbacks don't fire on the way back.
        bool reverse = t.loopType == LoopType::Yoyo && (loop % 2) == 1;
        if (reverse)
            DriveEntries(t, d - local, true);
        else
            DriveEntries(t, local, false);
    }
    t.position = pos;
    return done;
}

} // namespace

TweenService::TweenService() = default;
TweenService::~TweenService() = default;

TweenService* TweenService::Instance() {
    static TweenService service;
    return &service;
}

void TweenService::Init(bool recycle, std::size_t tweenCapacity, std::size_t sequenceCapacity) {
    recycle_ = recycle;
    tweenCapacity_ = tweenCapacity;
    sequenceCapacity_ = sequenceCapacity;
    // Lets each kind warn once more against its new capacity.
    warnedTweens_ = warnedSequences_ = false;
    storage_.reserve(tweenCapacity + sequenceCapacity);
    active_.reserve(tweenCapacity + sequenceCapacity);
    // With recycling the room is made up front, so the first animations of the game allocate nothing.
    if (recycle) {
        // Live tweens count too, so a repeated call only tops the pool up: a capacity of 200 with
        // 150 free and 30 live adds 20.
        while (free_.size() + liveTweens_ < tweenCapacity) {
            storage_.push_back(std::make_unique<Tween>());
            storage_.back()->slot = storage_.size() - 1;
            free_.push_back(storage_.back().get());
        }
        while (freeSequences_.size() + liveSequences_ < sequenceCapacity) {
            storage_.push_back(std::make_unique<Tween>());
            storage_.back()->slot = storage_.size() - 1;
            storage_.back()->isSequence = true;
            freeSequences_.push_back(storage_.back().get());
        }
    }
}

Tween* TweenService::Acquire(bool sequence) {
    // The first tween of a new world plugs the service into its player's frame.
    if (this == Instance()) UIServices::EnsureInstalled();
    auto& pool = sequence ? freeSequences_ : free_;
    Tween* t;
    if (!pool.empty()) {
        t = pool.back();
        pool.pop_back();
    } else {
        // Held by pointer, so a Tween* stays valid when storage_ grows and moves its elements.
        storage_.push_back(std::make_unique<Tween>());
        t = storage_.back().get();
        t->slot = storage_.size() - 1;
    }
    std::size_t& live = sequence ? liveSequences_ : liveTweens_;
    std::size_t cap = sequence ? sequenceCapacity_ : tweenCapacity_;
    bool& warned = sequence ? warnedSequences_ : warnedTweens_;
    ++live;
    // The capacity is a soft limit: going over it warns once and still hands out a tween. A
    // capacity of 0 never warns.
    if (cap > 0 && live > cap && !warned) {
        warned = true;
        Debug::LogWarning("[TweenService] more than " + std::to_string(cap) +
                          (sequence ? " sequences" : " tweens") + " running; the room grows");
    }
    t->ResetForReuse();
    t->isSequence = sequence;
    t->owner = this;
    t->active = true;
    return t;
}

void TweenService::Release(Tween* t) {
    if (t->isSequence) {
        // Nested tweens aren't in active_, so they are released through their sequence, and before
        // the reset below clears the entry list.
        for (auto& e : t->entries)
            if (e.tween) Release(e.tween);
    }
    (t->isSequence ? liveSequences_ : liveTweens_)--;
    bool seq = t->isSequence;
    t->ResetForReuse();
    t->isSequence = seq;
    ++t->generation; // stale handles now test false
    if (recycle_) {
        (seq ? freeSequences_ : free_).push_back(t);
    } else {
        // Without recycling the tween is freed; the last slot moves into its place.
        std::size_t slot = t->slot;
        if (slot != storage_.size() - 1) {
            std::swap(storage_[slot], storage_.back());
            storage_[slot]->slot = slot;
        }
        storage_.pop_back();
    }
}

// Only registers the tween; nothing is evaluated yet, so options chained onto the returned handle
// still count. A negative duration becomes 0, and channels is held to the four a TweenValue has
// room for.
TweenHandle TweenService::To(std::function<TweenValue()> getter,
                             std::function<void(const TweenValue&)> setter, const TweenValue& end,
                             float duration, int channels) {
    Tween* t = Acquire(false);
    t->getter = std::move(getter);
    t->setter = std::move(setter);
    t->endParam = end;
    t->duration = std::max(0.0f, duration);
    t->channels = std::clamp(channels, 1, 4);
    active_.push_back(t);
    return TweenHandle(t);
}

// Wraps the float functions to use channel 0 only; an empty getter reads as 0 and an empty setter
// does nothing.
TweenHandle TweenService::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                             float duration) {
    return To(
        [g = std::move(getter)]() {
            return TweenValue{g ? g() : 0.0f, 0, 0, 0};
        },
        [s = std::move(setter)](const TweenValue& v) {
            if (s) s(v[0]);
        },
        TweenValue{end, 0, 0, 0}, duration, 1);
}

Sequence TweenService::CreateSequence() {
    Tween* t = Acquire(true);
    active_.push_back(t);
    return Sequence(t);
}

// Takes the child out of active_, so that Update no longer advances it and its sequence alone
// does. During a pass the slot is nulled rather than erased, because Update is walking the list by
// index.
void TweenService::Nest(Tween* sequence, Tween* child) {
    auto it = std::find(active_.begin(), active_.end(), child);
    if (it != active_.end()) *it = nullptr; // compacted after the pass (or right below)
    child->parent = sequence;
    if (!updating_) active_.erase(std::remove(active_.begin(), active_.end(), nullptr), active_.end());
}

void TweenService::Kill(Tween* t, bool complete) {
    if (!t || !t->active || t->killed) return;
    if (t->parent) {
        Debug::Assert(false,
                      "[TweenService] a tween inside a sequence is killed with its sequence, not alone");
        return;
    }
    if (complete) {
        // Completing an unstarted tween would read its getter for a start value, so with the
        // target gone it just ends.
        if (!t->started && !Alive(*t)) complete = false;
    }
    if (complete && !t->completed) {
        float end = t->loops < 0 ? t->LoopDuration() : t->LoopDuration() * static_cast<float>(t->loops);
        Goto(*t, end);
        SafeCall(t->onStep);
        t->completed = true;
        SafeCall(t->onComplete);
    }
    // Set before onKill runs, so a Kill from inside that callback returns at the first check.
    t->killed = true;
    SafeCall(t->onKill);
    // Update still reads this tween after its callbacks return, so the release waits in ended_
    // until the pass is over.
    if (updating_) {
        ended_.push_back(t);
        return;
    }
    auto it = std::find(active_.begin(), active_.end(), t);
    if (it != active_.end()) active_.erase(it);
    Release(t);
}

// A null target matches nothing here, or it would kill the tweens that never had a target set.
// Matches are gathered first because Kill can change active_. Tweens nested in a sequence aren't
// found.
int TweenService::Kill(const void* target, bool complete) {
    if (!target) return 0;
    std::vector<Tween*> found;
    for (Tween* t : active_)
        if (t && !t->killed && t->target == target) found.push_back(t);
    for (Tween* t : found)
        Kill(t, complete);
    return static_cast<int>(found.size());
}

void TweenService::KillAll(bool complete) {
    std::vector<Tween*> all;
    for (Tween* t : active_)
        if (t && !t->killed) all.push_back(t);
    for (Tween* t : all)
        Kill(t, complete);
}

// A sequence counts as one, whatever is nested in it; nulled and killed slots can be present
// during a pass.
std::size_t TweenService::ActiveCount() const {
    std::size_t n = 0;
    for (Tween* t : active_)
        if (t && !t->killed) ++n;
    return n;
}

bool TweenService::IsTweening(const void* target) const {
    for (Tween* t : active_)
        if (t && !t->killed && t->target == target) return true;
    return false;
}

double TweenService::NextDeadline() const {
    const double now = Time::UnscaledTime();
    double due = std::numeric_limits<double>::infinity();
    for (const Tween* t : active_) {
        if (!t || t->killed || t->paused) continue;
        const double wait = static_cast<double>(t->delay) - t->elapsed;
        if (wait <= 0) return now;
        due = std::min(due, t->unscaled ? now + wait : Time::WhenScaledReaches(Time::ScaledTime() + wait));
    }
    return due;
}

void TweenService::Update(float deltaTime, float unscaledDeltaTime) {
    if (updating_) {
        Debug::Assert(false, "[TweenService] Update called from inside a tween callback");
        return;
    }
    updating_ = true;
    const std::size_t count = active_.size(); // tweens made by callbacks wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        // Indexed, not iterated, because a callback that creates a tween may reallocate active_.
        Tween* t = active_[i];
        if (!t || t->killed) continue;
        if (!Alive(*t)) {
            Kill(t, false);
            continue;
        }
        // Comes after the target check, so a paused tween still ends with its target, and before
        // the addition, so paused time doesn't count.
        if (t->paused) continue;
        t->elapsed += t->unscaled ? unscaledDeltaTime : deltaTime;
        if (t->elapsed < t->delay) continue;
        // Time beyond the delay isn't lost: a delay of 1 with 1.2 elapsed starts at 0.2.
        bool done = Goto(*t, t->elapsed - t->delay);
        if (t->killed) continue; // a callback killed it
        SafeCall(t->onStep);
        if (done && !t->killed) {
            t->completed = true;
            SafeCall(t->onComplete);
            // completed is already set, and this call only runs onKill and queues the release.
            Kill(t, false);
        }
    }
    updating_ = false;
    if (!ended_.empty()) {
        // Slots are nulled before any release, since the reset clears the killed flag they are
        // recognised by.
        for (Tween*& slot : active_)
            if (slot && slot->killed) slot = nullptr;
        std::vector<Tween*> ended;
        ended.swap(ended_);
        for (Tween* t : ended)
            Release(t);
    }
    active_.erase(std::remove(active_.begin(), active_.end(), nullptr), active_.end());
}

// ---- Handles ----

TweenHandle& TweenHandle::From(const TweenValue& value) {
    return Apply([&](Tween& t) {
        // Once started, the start value and change are fixed, so a late From has no effect.
        if (t.isSequence || t.started) return;
        TweenValue current = t.getter ? t.getter() : TweenValue{};
        TweenValue from = value;
        // With a current value of 5 and a value of 2, the tween runs from 2 to 5, or from 7 to 5
        // when relative.
        if (t.relative)
            for (int i = 0; i < t.channels; ++i)
                from[i] = current[i] + value[i];
        for (int i = t.channels; i < 4; ++i)
            from[i] = current[i];
        t.startValue = from;
        t.endParam = current;
        t.fromSet = true;
        // Applied at once, so the target doesn't show its old value during a delay.
        if (t.setter) t.setter(from);
    });
}

void TweenHandle::Kill(bool complete) {
    if (IsActive()) tween_->owner->Kill(tween_, complete);
}

void Sequence::Kill(bool complete) {
    if (IsActive()) tween_->owner->Kill(tween_, complete);
}

Sequence& Sequence::Place(float at, const TweenHandle& child, bool advanceEnd) {
    Tween* c = child.Raw();
    if (!IsActive() || !c) return *this;
    if (c == tween_ || c->parent || c->started) {
        Debug::Assert(false, "[TweenService] only a fresh top-level tween can be placed in a sequence");
        return *this;
    }
    tween_->owner->Nest(tween_, c);
    tween_->entries.push_back({at, c, nullptr, false});
    // The span is read now: delay and loops set on the child after placing don't move the
    // sequence's end. An endless child counts as zero length.
    float span = c->Span();
    float end = at + (span < 0.0f ? 0.0f : span);
    tween_->lastStart = at;
    if (advanceEnd || end > tween_->lastEnd) tween_->lastEnd = std::max(tween_->lastEnd, end);
    return *this;
}

Sequence& Sequence::Append(const TweenHandle& child) {
    return Place(IsActive() ? tween_->lastEnd : 0.0f, child, true);
}

Sequence& Sequence::Join(const TweenHandle& child) {
    return Place(IsActive() ? tween_->lastStart : 0.0f, child, false);
}

Sequence& Sequence::Insert(float atTime, const TweenHandle& child) {
    return Place(std::max(0.0f, atTime), child, false);
}

// Moves only the end, not lastStart: after a 0.5 s tween and an interval of 0.6, Append goes to
// 1.1 while Join still goes to 0.
Sequence& Sequence::AppendInterval(float seconds) {
    return Apply([&](Tween& t) { t.lastEnd += std::max(0.0f, seconds); });
}

Sequence& Sequence::PrependInterval(float seconds) {
    return Apply([&](Tween& t) {
        float s = std::max(0.0f, seconds);
        for (auto& e : t.entries)
            e.at += s;
        t.lastEnd += s;
        // Shifted along with the entries, so a following Join still lines up with the same one.
        t.lastStart += s;
    });
}

// Takes no time on the timeline, so a following Append starts at the same moment.
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    return Apply([&](Tween& t) { t.entries.push_back({t.lastEnd, nullptr, std::move(fn), false}); });
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
    return Apply([&](Tween& t) {
        float at = std::max(0.0f, atTime);
        t.entries.push_back({at, nullptr, std::move(fn), false});
        // Stretches the loop if needed; otherwise it would end before reaching a callback placed
        // beyond the last entry.
        t.lastEnd = std::max(t.lastEnd, at);
    });
}

} // namespace engine
