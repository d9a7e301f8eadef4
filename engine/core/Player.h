#pragma once
// The engine's player: owns the loaded scenes, the lifecycle queues, the routine scheduler and the frame.
// One Player is current at a time (main makes it; a test makes its own, and its destructor tears the
// world down: every object gets OnDisable/OnDestroy). A player made while another runs takes over until
// it is destroyed.
//
// One frame, Step(dt):
//   1. Input hooks            (the front end's event pump, injected input)
//   2. Time                   (delta clamped to 1/3 s, scaled by the time scale)
//   3. Scene loads            (builders of LoadSceneAsync requests; their objects wake)
//   4. EarlyUpdate hooks      (web transfers are polled here)
//   5. Pending starts         (by execution order)
//   6. Updates
//   7. Routines resumed on the frame
//   8. PreLateUpdate hooks
//   9. Late updates
//  10. Tween hooks
//  11. Draw hooks
//  12. End-of-frame routines
//  13. EndOfFrame hooks
//  14. Destruction           (what Destroy named this frame; scene unloads)
//  15. PostFrame hooks
#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;
class Scene;
class SceneManager;

namespace detail {
std::vector<GameObject*> AllRoots();
}

enum class FramePhase { Input, EarlyUpdate, PreLateUpdate, Tween, Draw, EndOfFrame, PostFrame };
enum class StartupStage { BeforeFirstScene, AfterFirstScene };

using HookToken = std::uint64_t;

class Player {
public:
    Player();
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The live player, or null.
    static Player* Current() { return current_; }

    // While one lives, the components added wake and enable together when it ends (as clones do), so a
    // builder sets every field before the first wake.
    class WakeBatch {
    public:
        explicit WakeBatch(Player& player) : player_(player) { player_.BeginDeferredWake(); }
        ~WakeBatch() { player_.EndDeferredWake(); }
        WakeBatch(const WakeBatch&) = delete;
        WakeBatch& operator=(const WakeBatch&) = delete;

    private:
        Player& player_;
    };

    // ---- Start-up ----
    // Start-up hooks: run once by Boot, each on its own (none relies on another), in registration order.
    void AddStartupHook(StartupStage stage, std::function<void()> hook);
    // Runs the before-first-scene hooks, loads the first scene at once, runs the after-first-scene hooks.
    // False when the scene isn't registered.
    bool Boot(const std::string& firstScene);

    // ---- Frames ----
    // One frame with this raw duration (seconds).
    void Step(double deltaSeconds);
    // n frames on a fixed step (a virtual clock: no sleeping). Stops early when quit is requested.
    void RunFrames(int frames, double fixedStep = 1.0 / 60.0);
    // Loop until RequestQuit: frames paced to the target frame rate. With fixedStep > 0 the frame time
    // is that step (a virtual clock); `paced` false then runs the frames back to back, as fast as they go.
    void Run(double fixedStep = 0, bool paced = true);
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // The quit step, once: a focus loss first (when focused), OnApplicationQuit to every active component,
    // onApplicationQuit, then the world is torn down (OnDisable, OnDestroy), then onShutdown (services flush
    // there: the key-value store). Later calls do nothing.
    void Quit();

    int TargetFrameRate() const { return targetFrameRate_; }
    // Frames per second the real-time loop sleeps to; 0 or less: as fast as possible.
    void TargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // The real-time loop's monotonic clock in seconds and its wait between frames (tests may replace them;
    // the window waits on its events, and may end the wait early or make it longer).
    std::function<double()> monotonicClock;
    std::function<void(double)> sleepFor;

    // ---- Frame hooks for engine services ----
    // Lower order runs first within a phase; equal orders run in registration order.
    HookToken AddFrameHook(FramePhase phase, std::function<void()> hook, int order = 0);
    void RemoveFrameHook(HookToken token);

    // ---- Resting ----
    // When something the game knows of is next due, on the unscaled clock (Time::UnscaledTime): no later
    // than now while anything runs every frame (an update, a start, a load or a destruction pending, a
    // routine waiting for a frame, a condition or an operation), the end of the first timed wait
    // otherwise, or what a service's source tells (the tweens); infinity when nothing is due. A window
    // whose picture stands still may rest until then.
    double NextDeadline() const;
    // Services with timers of their own tell the player when the next is due (same clock and rules).
    void AddDeadlineSource(std::function<double()> source);

    // ---- Application state ----
    // Tell every active, enabled component (OnApplicationPause / OnApplicationFocus) and the events below.
    void ApplicationPause(bool paused);
    void ApplicationFocus(bool focused);
    bool IsPaused() const { return paused_; }
    bool IsFocused() const { return focused_; }

    Event<bool> onApplicationPause;
    Event<bool> onApplicationFocus;
    Event<> onApplicationQuit;
    Event<> onShutdown;

    // ---- Counts, for tools and benchmarks ----
    std::size_t UpdateCount() const;
    std::size_t RoutineCount() const { return routines_.size() + endOfFrame_.size(); }

private:
    friend class GameObject;
    friend class Component;
    friend class Object;
    friend class SceneManager;
    friend class Scene;
    friend std::vector<GameObject*> detail::AllRoots();

    // A list of per-frame steps: each entry holds the step to call, so a frame of components whose steps
    // are known by class reads the list alone, not the components spread over the heap.
    struct UpdateEntry {
        Component* component;
        bool (*step)(Component&);
    };
    struct UpdateList {
        std::vector<UpdateEntry> items;
        std::size_t holes = 0;
        std::size_t virtualSteps = 0; // entries whose step is the virtual call
        int maxOrder = 0;
        bool unsorted = false;
    };
    struct Hook {
        HookToken token;
        int order;
        std::function<void()> fn;
    };
    struct SceneLoad;
    struct SceneUnload;

    // lifecycle
    void ComponentAttached(Component* c);
    void ObjectActivated(std::vector<Component*>& components);
    void ObjectDeactivated(const std::vector<Component*>& components);
    void ComponentEnabledChanged(Component* c);
    void ActivateComponents(std::vector<Component*>& components);
    void BecameLive(Component* c);
    void BecameDead(Component* c);
    void Unlink(Component* c);
    void QueueStart(Component* c);
    void RunPendingStarts();
    void BeginDeferredWake() { ++deferDepth_; }
    void EndDeferredWake();
    bool Deferring() const { return deferDepth_ > 0; }

    static void AddToList(UpdateList& list, Component* c, int Component::*slot);
    static void RemoveFromList(UpdateList& list, Component* c, int Component::*slot);
    static void PrepareList(UpdateList& list, int Component::*slot);
    template <bool (*Virtual)(Component&)>
    void RunList(UpdateList& list, int Component::*slot, const char* name);
    void RunUpdates();
    void RunLateUpdates();

    // destruction
    void QueueDestroy(Object* object);
    void DestroyNow(Object* object);
    void DestroyObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c, bool detach);
    void RunDestruction();
    void TearDown();
    void DestroyScene(Scene* scene);

    // routines
    Coroutine StartRoutine(Component* host, Routine routine);
    void StopRoutine(const std::shared_ptr<detail::RoutineEntry>& entry);
    void StopAllRoutines(Component* host);
    void ResumeRoutines();
    void ResumeEndOfFrameRoutines();
    template <bool EndOfFrame> void RunRoutineList(std::vector<std::shared_ptr<detail::RoutineEntry>>& list);
    bool RoutineReady(detail::RoutineEntry& e);
    bool ReadyOrStop(const std::shared_ptr<detail::RoutineEntry>& e);
    // Runs the entry's next step; false when the routine ended in it.
    bool Resume(detail::RoutineEntry& e);
    void Park(std::shared_ptr<detail::RoutineEntry>&& e);
    void RoutineFinished(detail::RoutineEntry& e);

    // scenes
    Scene* BuildScene(const std::string& name, bool additive);
    AsyncOperationPtr QueueSceneLoad(const std::string& name, bool additive);
    AsyncOperationPtr QueueSceneUnload(const std::string& name);
    void UnloadScene(Scene* scene);
    void RunSceneLoads();
    Scene* NewScene(const std::string& name);
    Scene* TargetSceneForNewRoot();
    Scene* KeptScene();
    void RunHooks(FramePhase phase);
    template <typename F> void ForEachLiveComponent(F&& f);

    static Player* current_;
    Player* previous_ = nullptr;

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> keptScene_;
    std::unique_ptr<Scene> placeholder_; // roots made before any scene loaded
    Scene* activeScene_ = nullptr;
    std::vector<Scene*> building_;
    int nextSceneHandle_ = 1;
    std::vector<std::pair<std::string, std::function<void(Scene&)>>> builders_;
    std::vector<std::shared_ptr<SceneLoad>> sceneLoads_;
    std::vector<std::shared_ptr<SceneUnload>> sceneUnloads_;

    std::vector<std::function<void()>> startupHooks_[2];
    std::shared_ptr<const std::vector<Hook>> hooks_[7];
    std::vector<std::function<double()>> deadlineSources_;
    HookToken lastHook_ = 0;

    int deferDepth_ = 0;
    int passDepth_ = 0;
    std::vector<Component*> pendingWake_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startPass_;
    UpdateList updates_;
    UpdateList lateUpdates_;
    std::vector<Ref<Object>> destroyQueue_;
    std::uint64_t nextSeq_ = 0;

    // Waiting routines, kept in place from frame to frame; the entries that end leave in the pass.
    std::vector<std::shared_ptr<detail::RoutineEntry>> routines_;
    std::vector<std::shared_ptr<detail::RoutineEntry>> endOfFrame_;
    std::uint64_t routineLists_ = 0; // counts the times the lists were emptied (tear-down)
    int routinePasses_ = 0;          // passes over the lists running
    std::vector<std::vector<std::shared_ptr<detail::RoutineEntry>>> retiredRoutines_;

    double realtime_ = 0;
    int targetFrameRate_ = 60;
    bool quitRequested_ = false;
    bool quitDone_ = false;
    bool tornDown_ = false;
    bool paused_ = false;
    bool focused_ = true;
};

} // namespace engine
