#include "engine/core/Player.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StepBarrier.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

namespace engine {

Player* Player::current_ = nullptr;

struct Player::SceneLoad : AsyncOperation {
    std::string name;
    bool additive = false;
    bool done = false;
    bool IsDone() const override { return done; }
};

struct Player::SceneUnload : AsyncOperation {
    Scene* scene = nullptr;
    bool done = false;
    bool IsDone() const override { return done; }
};

Player::Player() {
    if (current_)
        Debug::LogError("[Player] A second Player was made while one is running; the new one takes over");
    current_ = this;
    Time::Reset();
    monotonicClock = [] {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    };
    sleepFor = [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); };
}

Player::~Player() {
    if (!tornDown_) TearDown();
    if (!quitDone_) onShutdown.Raise();
    if (current_ == this) current_ = previous_;
    Time::Reset();
}

// ---- Start-up ----

void Player::AddStartupHook(StartupStage stage, std::function<void()> hook) {
    startupHooks_[static_cast<int>(stage)].push_back(std::move(hook));
}

bool Player::Boot(const std::string& firstScene) {
    for (auto& hook : startupHooks_[0])
        detail::RunHook("a before-first-scene hook", hook);
    Scene* scene = BuildScene(firstScene, false);
    for (auto& hook : startupHooks_[1])
        detail::RunHook("an after-first-scene hook", hook);
    return scene != nullptr;
}

// ---- Frames ----

void Player::Step(double deltaSeconds) {
    // input, time, scene loads, early update, starts, updates, routines, late updates, tweens, drawing,
    // end-of-frame routines, destruction (see the header for the hook phases in between)
    Debug::DeliverQueued();
    RunHooks(FramePhase::Input);
    realtime_ += std::max(deltaSeconds, 0.0);
    Time::BeginFrame(deltaSeconds, realtime_);
    RunSceneLoads();
    RunHooks(FramePhase::EarlyUpdate);
    RunPendingStarts();
    RunUpdates();
    ResumeRoutines();
    RunHooks(FramePhase::PreLateUpdate);
    RunLateUpdates();
    RunHooks(FramePhase::Tween);
    RunHooks(FramePhase::Draw);
    ResumeEndOfFrameRoutines();
    RunHooks(FramePhase::EndOfFrame);
    RunDestruction();
    RunHooks(FramePhase::PostFrame);
}

void Player::RunFrames(int frames, double fixedStep) {
    for (int i = 0; i < frames && !quitRequested_; ++i)
        Step(fixedStep);
}

void Player::Run(double fixedStep, bool paced) {
    if (fixedStep > 0 && !paced) {
        while (!quitRequested_)
            Step(fixedStep);
        return;
    }
    double last = monotonicClock();
    double deadline = last;
    bool first = true;
    while (!quitRequested_) {
        double now = monotonicClock();
        double frame = targetFrameRate_ > 0 ? 1.0 / targetFrameRate_ : 1.0 / 60.0;
        double dt = fixedStep > 0 ? fixedStep : (first ? frame : now - last);
        first = false;
        last = now;
        Step(dt);
        if (quitRequested_ || targetFrameRate_ <= 0) continue;
        deadline += frame;
        double after = monotonicClock();
        if (deadline > after) {
            sleepFor(deadline - after);
            // A wait may end early (the window heard an event) or run long (its picture stands still):
            // the frames go on from where it ended, without racing to make up a long one.
            deadline = std::max(deadline, monotonicClock());
        } else if (after - deadline > 0.25)
            deadline = after; // far behind (a stall): don't race to catch up
    }
}

void Player::Quit() {
    if (quitDone_) return;
    quitDone_ = true;
    quitRequested_ = true;
    // Leaving by closing the window is how a desktop player leaves: whatever a focus loss does (the
    // reminders scheduled, the support log's entry) happens before the quit step, as on a phone.
    ApplicationFocus(false);
    ForEachLiveComponent(
        [](Component* c) { detail::RunStep(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); }); });
    onApplicationQuit.Raise();
    TearDown();
    onShutdown.Raise();
}

// Hook lists are copy-on-write: a frame runs over the list as it was when the phase began, without
// copying it, and a hook that adds or removes hooks makes a new list.
HookToken Player::AddFrameHook(FramePhase phase, std::function<void()> hook, int order) {
    auto& list = hooks_[static_cast<int>(phase)];
    auto next = list ? std::make_shared<std::vector<Hook>>(*list) : std::make_shared<std::vector<Hook>>();
    HookToken token = ++lastHook_;
    auto at =
        std::upper_bound(next->begin(), next->end(), order, [](int o, const Hook& h) { return o < h.order; });
    next->insert(at, Hook{token, order, std::move(hook)});
    list = std::move(next);
    return token;
}

void Player::RemoveFrameHook(HookToken token) {
    for (auto& list : hooks_) {
        if (!list) continue;
        for (std::size_t i = 0; i < list->size(); ++i)
            if ((*list)[i].token == token) {
                auto next = std::make_shared<std::vector<Hook>>(*list);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                list = std::move(next);
                return;
            }
    }
}

void Player::RunHooks(FramePhase phase) {
    std::shared_ptr<const std::vector<Hook>> snapshot = hooks_[static_cast<int>(phase)];
    if (!snapshot) return;
    for (const auto& h : *snapshot)
        detail::RunHook("a frame hook", h.fn);
}

// ---- Application state ----

template <typename F> void Player::ForEachLiveComponent(F&& f) {
    std::vector<Component*> live;
    for (GameObject* root : detail::AllRoots())
        root->ForEachInSubtree(
            [&](GameObject* o) {
                for (auto& c : o->components_)
                    if (c->live_) live.push_back(c.get());
            },
            false);
    ++passDepth_;
    for (Component* c : live)
        if (c->live_) f(c);
    --passDepth_;
}

void Player::ApplicationPause(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    ForEachLiveComponent([paused](Component* c) {
        detail::RunStep(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    });
    onApplicationPause.Raise(paused);
}

void Player::ApplicationFocus(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    ForEachLiveComponent([focused](Component* c) {
        detail::RunStep(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
    });
    onApplicationFocus.Raise(focused);
}

void Player::AddDeadlineSource(std::function<double()> source) {
    if (source) deadlineSources_.push_back(std::move(source));
}

double Player::NextDeadline() const {
    using detail::WaitKind;
    const double now = Time::UnscaledTime();
    if (UpdateCount() > 0 || lateUpdates_.items.size() > lateUpdates_.holes || !pendingStart_.empty() ||
        !pendingWake_.empty() || !sceneLoads_.empty() || !sceneUnloads_.empty() || !destroyQueue_.empty() ||
        !endOfFrame_.empty())
        return now;
    double due = std::numeric_limits<double>::infinity();
    for (const auto& e : routines_) {
        if (e->stopped) continue;
        if (e->wait == WaitKind::Seconds)
            due = std::min(due, Time::WhenScaledReaches(e->until));
        else if (e->wait == WaitKind::SecondsRealtime)
            due = std::min(due, e->until);
        else
            return now; // asked or resumed every frame
    }
    for (const auto& source : deadlineSources_) {
        double when = now;
        detail::RunHook("a deadline source", [&] { when = source(); });
        due = std::min(due, when);
    }
    return std::max(due, now);
}

std::size_t Player::UpdateCount() const {
    return updates_.items.size() - updates_.holes;
}

// ---- Lifecycle ----

void Player::ComponentAttached(Component* c) {
    c->seq_ = ++nextSeq_;
    c->order_ = c->ExecutionOrder();
    if (!c->gameObject_->activeInHierarchy_) return; // wakes when the object first becomes active
    if (Deferring()) {
        if (!c->queuedWake_) {
            c->queuedWake_ = true;
            pendingWake_.push_back(c);
        }
        return;
    }
    std::vector<Component*> one{c};
    ActivateComponents(one);
}

void Player::ObjectActivated(std::vector<Component*>& components) {
    if (Deferring()) {
        for (Component* c : components)
            if (!c->queuedWake_) {
                c->queuedWake_ = true;
                pendingWake_.push_back(c);
            }
        return;
    }
    ActivateComponents(components);
}

void Player::ObjectDeactivated(const std::vector<Component*>& components) {
    ++passDepth_;
    for (Component* c : components)
        if (c->live_) BecameDead(c);
    // Routines end with their host's activity.
    for (Component* c : components)
        StopAllRoutines(c);
    --passDepth_;
}

void Player::ComponentEnabledChanged(Component* c) {
    GameObject* go = c->gameObject_;
    if (c->destroyed_ || !go->activeInHierarchy_) return;
    if (c->enabled_ && !c->live_) {
        if (!c->awoken_ || Deferring()) {
            if (Deferring() && !c->queuedWake_) {
                c->queuedWake_ = true;
                pendingWake_.push_back(c);
            }
            return;
        }
        ++passDepth_;
        BecameLive(c);
        --passDepth_;
    } else if (!c->enabled_ && c->live_) {
        ++passDepth_;
        BecameDead(c);
        --passDepth_;
    }
}

void Player::EndDeferredWake() {
    if (--deferDepth_ > 0) return;
    std::vector<Component*> list;
    list.swap(pendingWake_);
    for (Component* c : list)
        c->queuedWake_ = false;
    ActivateComponents(list);
}

void Player::ActivateComponents(std::vector<Component*>& components) {
    // Two passes over what arrived: every wake, then every enable, each by execution order.
    std::stable_sort(components.begin(), components.end(),
                     [](const Component* a, const Component* b) { return a->order_ < b->order_; });
    ++passDepth_;
    for (Component* c : components) {
        if (c->awoken_ || c->destroyed_ || !c->gameObject_->activeInHierarchy_) continue;
        c->awoken_ = true;
        detail::RunStep(c, "Awake", [c] { c->Awake(); });
    }
    for (Component* c : components) {
        if (!c->awoken_ || c->destroyed_ || c->live_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_)
            continue;
        BecameLive(c);
    }
    --passDepth_;
}

void Player::BecameLive(Component* c) {
    c->live_ = true;
    detail::RunStep(c, "OnEnable", [c] { c->OnEnable(); });
    if (!c->live_) return; // it turned itself off again
    if (!c->started_)
        QueueStart(c);
    else {
        AddToList(updates_, c, &Component::updateSlot_);
        AddToList(lateUpdates_, c, &Component::lateSlot_);
    }
}

void Player::BecameDead(Component* c) {
    c->live_ = false;
    RemoveFromList(updates_, c, &Component::updateSlot_);
    RemoveFromList(lateUpdates_, c, &Component::lateSlot_);
    detail::RunStep(c, "OnDisable", [c] { c->OnDisable(); });
}

void Player::QueueStart(Component* c) {
    if (c->queuedStart_) return;
    c->queuedStart_ = true;
    pendingStart_.push_back(c);
}

void Player::RunPendingStarts() {
    if (pendingStart_.empty()) return;
    startPass_.swap(pendingStart_);
    std::stable_sort(startPass_.begin(), startPass_.end(),
                     [](const Component* a, const Component* b) { return a->order_ < b->order_; });
    for (Component* c : startPass_)
        c->queuedStart_ = false;
    ++passDepth_;
    for (Component* c : startPass_) {
        // What turned off since it was queued starts at its next enable.
        if (!c->live_ || c->started_) continue;
        c->started_ = true;
        detail::RunStep(c, "Start", [c] { c->Start(); });
        if (c->live_) {
            AddToList(updates_, c, &Component::updateSlot_);
            AddToList(lateUpdates_, c, &Component::lateSlot_);
        }
    }
    --passDepth_;
    startPass_.clear();
}

void Player::AddToList(UpdateList& list, Component* c, int Component::*slot) {
    if (c->*slot >= 0) return;
    const bool update = slot == &Component::updateSlot_;
    if (update ? c->noUpdate_ : c->noLateUpdate_) return;
    if (!list.items.empty() && c->order_ < list.maxOrder) list.unsorted = true;
    list.maxOrder = std::max(list.maxOrder, c->order_);
    c->*slot = static_cast<int>(list.items.size());
    const Component::FrameStep step = update ? c->updateStep_ : c->lateUpdateStep_;
    list.items.push_back({c, step});
    if (step == (update ? &Component::VirtualUpdate : &Component::VirtualLateUpdate)) ++list.virtualSteps;
}

void Player::RemoveFromList(UpdateList& list, Component* c, int Component::*slot) {
    int at = c->*slot;
    if (at < 0) return;
    UpdateEntry& entry = list.items[at];
    if (entry.step == &Component::VirtualUpdate || entry.step == &Component::VirtualLateUpdate)
        --list.virtualSteps;
    entry.component = nullptr;
    ++list.holes;
    c->*slot = -1;
}

void Player::PrepareList(UpdateList& list, int Component::*slot) {
    if (list.holes == 0 && !list.unsorted) return;
    auto& items = list.items;
    std::erase_if(items, [](const UpdateEntry& e) { return !e.component; });
    if (list.unsorted)
        std::stable_sort(items.begin(), items.end(), [](const UpdateEntry& a, const UpdateEntry& b) {
            return a.component->order_ < b.component->order_;
        });
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i].component->*slot = static_cast<int>(i);
    list.holes = 0;
    list.unsorted = false;
    list.maxOrder = items.empty() ? 0 : items.back().component->order_;
}

namespace {
constexpr std::size_t kPrefetchAhead = 16;
} // namespace

template <bool (*Virtual)(Component&)>
void Player::RunList(UpdateList& list, int Component::*slot, const char* name) {
    PrepareList(list, slot);
    ++passDepth_;
    const std::size_t n = list.items.size(); // what is added during the pass runs next frame
    const bool prefetch = list.virtualSteps > 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The list is read afresh each turn: a step that adds a component may move it.
        const UpdateEntry* items = list.items.data();
        // A step called through the virtual call reads the component, and a long list's components are
        // spread over the heap: ask for the ones a few steps on now, so the memory is there when their
        // turn comes. The steps known by class don't read it.
        if (prefetch && i + kPrefetchAhead < n && items[i + kPrefetchAhead].step == Virtual)
            __builtin_prefetch(items[i + kPrefetchAhead].component);
        const UpdateEntry e = items[i];
        if (!e.component) continue;
        bool idle = false;
        try {
            idle = e.step(*e.component);
        } catch (const std::exception& ex) {
            detail::LogStepException(e.component, name, ex.what());
        } catch (...) {
            detail::LogStepException(e.component, name, "unknown exception");
        }
        // The base step marks classes that don't override it; they leave the list.
        if (idle) RemoveFromList(list, e.component, slot);
    }
    --passDepth_;
}

void Player::RunUpdates() {
    RunList<&Component::VirtualUpdate>(updates_, &Component::updateSlot_, "Update");
}

void Player::RunLateUpdates() {
    RunList<&Component::VirtualLateUpdate>(lateUpdates_, &Component::lateSlot_, "LateUpdate");
}

// ---- Destruction ----

void Player::QueueDestroy(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroying_) return;
        go->destroying_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->destroying_) return;
        c->destroying_ = true;
    }
    destroyQueue_.emplace_back(object);
}

void Player::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object))
        DestroyObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(object))
        DestroyComponentNow(c, true);
}

void Player::Unlink(Component* c) {
    RemoveFromList(updates_, c, &Component::updateSlot_);
    RemoveFromList(lateUpdates_, c, &Component::lateSlot_);
    if (c->queuedStart_) {
        std::erase(pendingStart_, c);
        c->queuedStart_ = false;
    }
    if (c->queuedWake_) {
        std::erase(pendingWake_, c);
        c->queuedWake_ = false;
    }
    StopAllRoutines(c);
}

void Player::DestroyObjectNow(GameObject* go) {
    std::vector<GameObject*> subtree;
    go->ForEachInSubtree([&](GameObject* o) { subtree.push_back(o); });
    std::vector<Component*> components;
    for (GameObject* o : subtree) {
        o->destroying_ = true;
        o->MarkEnding();
        for (auto& c : o->components_) {
            c->MarkEnding();
            components.push_back(c.get());
        }
    }
    ++passDepth_;
    // Disable everything first, then destroy: OnDestroy comes last, and sees its siblings still there.
    for (Component* c : components)
        if (c->live_) BecameDead(c);
    for (GameObject* o : subtree)
        o->activeInHierarchy_ = false;
    for (Component* c : components)
        StopAllRoutines(c);
    for (Component* c : components) {
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        if (c->awoken_) detail::RunStep(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
    for (Component* c : components)
        Unlink(c);
    --passDepth_;
    // Free the subtree.
    GameObject* parent = go->parent_;
    auto& list = go->SiblingList();
    auto it = std::find_if(list.begin(), list.end(), [go](const auto& p) { return p.get() == go; });
    if (it == list.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    owned.reset();
    if (parent && !parent->destroying_)
        for (auto& c : parent->components_) {
            Component* pc = c.get();
            detail::RunStep(pc, "OnTransformChildrenChanged", [pc] { pc->OnTransformChildrenChanged(); });
        }
}

void Player::DestroyComponentNow(Component* c, bool detach) {
    if (c->destroyed_) return;
    c->MarkEnding();
    ++passDepth_;
    if (c->live_) BecameDead(c);
    StopAllRoutines(c);
    c->destroyed_ = true;
    if (c->awoken_) detail::RunStep(c, "OnDestroy", [c] { c->OnDestroy(); });
    Unlink(c);
    --passDepth_;
    if (!detach) return;
    GameObject* go = c->gameObject_;
    if (go->transformComponent == c) go->transformComponent = nullptr;
    auto it = std::find_if(go->components_.begin(), go->components_.end(),
                           [c](const auto& p) { return p.get() == c; });
    if (it != go->components_.end()) go->components_.erase(it);
}

void Player::RunDestruction() {
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(destroyQueue_);
        for (auto& r : batch)
            if (Object* o = r.Get()) DestroyNow(o);
    }
    if (!sceneUnloads_.empty()) {
        auto unloads = std::move(sceneUnloads_);
        sceneUnloads_.clear();
        for (auto& u : unloads) {
            UnloadScene(u->scene);
            u->done = true;
        }
    }
}

void Player::UnloadScene(Scene* scene) {
    auto it =
        std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
    if (it == scenes_.end()) return;
    scene->unloading_ = true;
    while (!scene->roots_.empty())
        DestroyObjectNow(scene->roots_.front().get());
    std::string name = scene->name_;
    std::unique_ptr<Scene> owned = std::move(
        *std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; }));
    std::erase_if(scenes_, [](const auto& s) { return !s; });
    if (activeScene_ == scene) activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
    owned.reset();
    SceneManager::sceneUnloaded.Raise(name);
}

void Player::DestroyScene(Scene* scene) {
    if (!scene) return;
    while (!scene->roots_.empty())
        DestroyObjectNow(scene->roots_.front().get());
}

void Player::TearDown() {
    tornDown_ = true;
    // Latest scenes first; the kept objects last, as they outlive the scenes.
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
        (*it)->unloading_ = true;
    while (!scenes_.empty())
        UnloadScene(scenes_.back().get());
    DestroyScene(placeholder_.get());
    DestroyScene(keptScene_.get());
    // Whatever OnDestroy steps made or queued.
    for (int guard = 0;
         guard < 4 && (!destroyQueue_.empty() || (placeholder_ && !placeholder_->roots_.empty())); ++guard) {
        RunDestruction();
        DestroyScene(placeholder_.get());
        DestroyScene(keptScene_.get());
    }
    destroyQueue_.clear();
    for (auto& u : sceneUnloads_)
        u->done = true;
    sceneUnloads_.clear();
    for (auto& l : sceneLoads_)
        l->done = true;
    sceneLoads_.clear();
    if (routinePasses_ > 0) {
        // Torn down by a routine's step: the entries wait until the pass lets go of the one that runs.
        retiredRoutines_.push_back(std::move(routines_));
        retiredRoutines_.push_back(std::move(endOfFrame_));
    }
    routines_.clear();
    endOfFrame_.clear();
    ++routineLists_;
    pendingStart_.clear();
    pendingWake_.clear();
    updates_ = {};
    lateUpdates_ = {};
    activeScene_ = nullptr;
}

// ---- Routines ----

Coroutine Player::StartRoutine(Component* host, Routine routine) {
    if (!routine.Valid()) return {};
    if (!host->gameObject_ || !host->gameObject_->activeInHierarchy_ || host->destroyed_) {
        Debug::LogError("[Component] Coroutine couldn't be started because the game object '" +
                        (host->gameObject_ ? host->gameObject_->Path() : std::string("?")) + "' is inactive");
        return {};
    }
    auto e = std::make_shared<detail::RoutineEntry>();
    e->host = host;
    e->root = routine.Release();
    e->root.promise().entry = e.get();
    e->leaf = e->root;
    host->routines_.push_back(e);
    Coroutine handle(e);
    if (Resume(*e)) Park(std::move(e));
    return handle;
}

void Player::StopRoutine(const std::shared_ptr<detail::RoutineEntry>& e) {
    if (e->stopped) return;
    e->stopped = true;
    if (e->host) std::erase(e->host->routines_, e);
    e->DestroyFrames(); // deferred by the entry itself while it runs
}

void Player::StopAllRoutines(Component* host) {
    if (host->routines_.empty()) return;
    auto list = std::move(host->routines_);
    host->routines_.clear();
    for (auto& e : list) {
        e->stopped = true;
        e->DestroyFrames();
    }
}

void Player::RoutineFinished(detail::RoutineEntry& e) {
    e.stopped = true;
    if (e.host) std::erase_if(e.host->routines_, [&e](const auto& p) { return p.get() == &e; });
    e.DestroyFrames();
}

bool Player::Resume(detail::RoutineEntry& e) {
    e.wait = detail::WaitKind::None;
    e.running = true;
    ++passDepth_;
    e.leaf.resume(); // throws are caught by the routine's promise
    --passDepth_;
    e.running = false;
    if (e.stopped) {
        e.DestroyFrames();
        return false;
    }
    if (e.root.done()) {
        RoutineFinished(e);
        return false;
    }
    return true;
}

void Player::Park(std::shared_ptr<detail::RoutineEntry>&& e) {
    if (e->wait == detail::WaitKind::EndOfFrame)
        endOfFrame_.push_back(std::move(e));
    else
        routines_.push_back(std::move(e));
}

bool Player::RoutineReady(detail::RoutineEntry& e) {
    using detail::WaitKind;
    switch (e.wait) {
    case WaitKind::None:
        return true;
    case WaitKind::NextFrame:
        return Time::FrameCount() > e.frame;
    case WaitKind::EndOfFrame:
        return false;
    case WaitKind::Seconds:
        return Time::FrameCount() > e.frame && Time::ScaledTime() >= e.until;
    case WaitKind::SecondsRealtime:
        return Time::FrameCount() > e.frame && Time::UnscaledTime() >= e.until;
    case WaitKind::Until:
        return (*e.condition)();
    case WaitKind::While:
        return !(*e.condition)();
    case WaitKind::Operation:
        return e.operation->IsDone();
    case WaitKind::Coroutine: {
        auto other = e.other.lock();
        return !other || other->Finished();
    }
    }
    return true;
}

// A wait's test may throw (a condition the game wrote): the routine ends, logged.
bool Player::ReadyOrStop(const std::shared_ptr<detail::RoutineEntry>& e) {
    try {
        return RoutineReady(*e);
    } catch (const std::exception& ex) {
        detail::LogStepException(e->host, "a routine's wait condition", ex.what());
    } catch (...) {
        detail::LogStepException(e->host, "a routine's wait condition", "unknown exception");
    }
    StopRoutine(e);
    return false;
}

// One pass over a list of waiting routines, in place: the ready ones run their next step, the ones
// that end leave, and the ones that now wait in the other list move there. What is added to the list
// during the pass (routines started by a step) waits for the next pass.
template <bool EndOfFrame>
void Player::RunRoutineList(std::vector<std::shared_ptr<detail::RoutineEntry>>& list) {
    using detail::WaitKind;
    const std::size_t n = list.size();
    const std::int64_t frame = Time::FrameCount();
    const std::uint64_t lists = routineLists_;
    // A step may end the game (a tear-down empties the lists): the entries wait until the pass ends, as
    // the one that runs is among them.
    struct Pass {
        Player& player;
        explicit Pass(Player& p) : player(p) { ++player.routinePasses_; }
        ~Pass() {
            if (--player.routinePasses_ == 0) player.retiredRoutines_.clear();
        }
    } pass(*this);
    std::size_t kept = 0;
    struct Spawn {
        std::size_t at, from, count;
    };
    std::vector<Spawn> spawns; // routines started during the pass: where they go, where they are
    for (std::size_t i = 0; i < n; ++i) {
        // No prefetching here: asking for the entries ahead (and their frames through them) measured
        // slower than the hardware's own look-ahead over the list.
        detail::RoutineEntry* e = list[i].get();
        bool stays = !e->stopped;
        if (stays) {
            bool ready = true;
            if constexpr (!EndOfFrame) {
                if (e->wait == WaitKind::NextFrame) [[likely]]
                    ready = frame > e->frame;
                else {
                    const std::size_t before = list.size();
                    ready = ReadyOrStop(list[i]);
                    if (routineLists_ != lists) return; // a condition that ended the game
                    if (list.size() > before) spawns.push_back({kept, before, list.size() - before});
                }
                stays = !e->stopped; // a failed test, or a condition that stopped its own routine
            }
            if (stays && ready) {
                // The entry stays in its place while it runs: a step may start routines (the list grows,
                // the entry doesn't move).
                const std::size_t before = list.size();
                const bool alive = Resume(*e);
                if (routineLists_ != lists) return; // torn down by the step
                if (list.size() > before) spawns.push_back({kept, before, list.size() - before});
                const bool otherList = (e->wait == WaitKind::EndOfFrame) != EndOfFrame;
                if (alive && otherList) (EndOfFrame ? routines_ : endOfFrame_).push_back(std::move(list[i]));
                stays = alive && !otherList;
            }
        }
        if (!stays) continue;
        if (kept != i) list[kept] = std::move(list[i]);
        ++kept;
    }
    if (spawns.empty()) {
        if (kept != n)
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept),
                       list.begin() + static_cast<std::ptrdiff_t>(n));
        return;
    }
    // Routines started by a step wait in front of the routine that started it, as they always have: a
    // routine that awaits one it started sees it end in the same pass.
    std::vector<std::shared_ptr<detail::RoutineEntry>> ordered;
    ordered.reserve(kept + list.size() - n);
    std::size_t s = 0;
    for (std::size_t k = 0; k <= kept; ++k) {
        for (; s < spawns.size() && spawns[s].at == k; ++s)
            for (std::size_t j = spawns[s].from; j < spawns[s].from + spawns[s].count; ++j)
                ordered.push_back(std::move(list[j]));
        if (k < kept) ordered.push_back(std::move(list[k]));
    }
    list = std::move(ordered);
}

void Player::ResumeRoutines() {
    if (!routines_.empty()) RunRoutineList<false>(routines_);
}

void Player::ResumeEndOfFrameRoutines() {
    if (!endOfFrame_.empty()) RunRoutineList<true>(endOfFrame_);
}

// ---- Scenes ----

Scene* Player::NewScene(const std::string& name) {
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(name, nextSceneHandle_++)));
    return scenes_.back().get();
}

Scene* Player::KeptScene() {
    if (!keptScene_) {
        keptScene_.reset(new Scene("DontDestroyOnLoad", 0));
        keptScene_->loaded_ = true;
    }
    return keptScene_.get();
}

Scene* Player::TargetSceneForNewRoot() {
    if (!building_.empty()) return building_.back();
    if (activeScene_) return activeScene_;
    if (!placeholder_) {
        placeholder_.reset(new Scene("", -1));
        placeholder_->loaded_ = true;
    }
    return placeholder_.get();
}

Scene* Player::BuildScene(const std::string& name, bool additive) {
    const std::function<void(Scene&)>* builder = nullptr;
    for (const auto& [n, b] : builders_)
        if (n == name) builder = &b;
    if (!builder) {
        Debug::LogError("[SceneManager] Scene '" + name + "' is not registered");
        return nullptr;
    }
    if (!additive) {
        bool safe = passDepth_ == 0 && deferDepth_ == 0;
        std::vector<Scene*> old;
        for (auto& s : scenes_)
            if (!s->unloading_) old.push_back(s.get());
        for (Scene* s : old) {
            if (safe)
                UnloadScene(s);
            else {
                // Called from inside a step: the old scenes go at the end of the frame.
                s->unloading_ = true;
                auto op = std::make_shared<SceneUnload>();
                op->scene = s;
                sceneUnloads_.push_back(op);
            }
        }
        if (activeScene_ && activeScene_->unloading_) activeScene_ = nullptr;
    }
    // Copy: the builder may register scenes.
    std::function<void(Scene&)> build = *builder;
    Scene* scene = NewScene(name);
    // Objects made before any scene existed belong to the first one.
    if (placeholder_ && !placeholder_->roots_.empty()) {
        for (auto& r : placeholder_->roots_) {
            r->SetSceneRecursive(scene);
            scene->roots_.push_back(std::move(r));
        }
        placeholder_->roots_.clear();
    }
    if (!activeScene_ || !additive) activeScene_ = scene;
    BeginDeferredWake();
    building_.push_back(scene);
    detail::RunHook(("the builder of scene '" + name + "'").c_str(), [&] { build(*scene); });
    building_.pop_back();
    scene->loaded_ = true;
    EndDeferredWake();
    SceneManager::sceneLoaded.Raise(scene);
    return scene;
}

AsyncOperationPtr Player::QueueSceneLoad(const std::string& name, bool additive) {
    if (!SceneManager::IsRegistered(name)) {
        Debug::LogError("[SceneManager] Scene '" + name + "' is not registered");
        return nullptr;
    }
    auto op = std::make_shared<SceneLoad>();
    op->name = name;
    op->additive = additive;
    sceneLoads_.push_back(op);
    return op;
}

AsyncOperationPtr Player::QueueSceneUnload(const std::string& name) {
    Scene* scene = SceneManager::GetSceneByName(name);
    if (!scene) {
        Debug::LogWarning("[SceneManager] Scene '" + name + "' is not loaded");
        return nullptr;
    }
    scene->unloading_ = true;
    if (activeScene_ == scene) {
        activeScene_ = nullptr;
        for (auto& s : scenes_)
            if (!s->unloading_) {
                activeScene_ = s.get();
                break;
            }
    }
    auto op = std::make_shared<SceneUnload>();
    op->scene = scene;
    sceneUnloads_.push_back(op);
    return op;
}

void Player::RunSceneLoads() {
    if (sceneLoads_.empty()) return;
    auto loads = std::move(sceneLoads_);
    sceneLoads_.clear();
    for (auto& load : loads) {
        BuildScene(load->name, load->additive);
        load->done = true;
    }
}

} // namespace engine
