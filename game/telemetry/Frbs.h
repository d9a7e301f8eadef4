#pragma once
// Start-up of the analytics platform. Frbs::App runs before the first scene: it asks the platform's core
// for its dependency check and, once that passed, fetches the installation id and token. Wrappers of the
// platform's services wait on its state. The scene component exposes the same state to the control
// panel.
#include "devtools/DevLogger.h"
#include "devtools/IControlPanelDrawer.h"
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Object.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

namespace Common {

class Frbs : public BaseSceneComponent, public IControlPanelDrawer {
public:
    // The module's developer log (written only in development builds).
    static inline const DevLogger DL{"Frbs.App"};
    class App {
    public:
        // Written once a run, by whichever thread the check answers on. One value instead of two flags,
        // so a reader between "no longer starting" and "available" can't see the platform as gone.
        enum class State { Initialising, Available, Unavailable };

        // The start-up hook: asks the installed core and returns at once.
        static void Initialise();
        static State CurrentState() { return state.load(std::memory_order_acquire); }
        static bool IsInitialising() { return CurrentState() == State::Initialising; }
        static bool IsInitialised() { return CurrentState() == State::Available; }
        // None until fetched (or when the request failed).
        static std::optional<std::string> InstallationsId();
        static std::optional<std::string> InstallationsToken();

        // Back to a run's beginning (tests); answers of an earlier start are ignored from then on.
        static void Reset();

    private:
        static void Store(std::optional<std::string>& slot, std::optional<std::string> value,
                          unsigned generation);
        static inline std::atomic<State> state{State::Initialising};
        static inline std::atomic<unsigned> generation{0};
        static inline std::mutex mutex;
        static inline std::optional<std::string> id, token;
    };

    static Frbs* Instance() { return instance.Get(); }
    bool IsInitialising() const { return App::IsInitialising(); }
    bool IsInitialised() const { return App::IsInitialised(); }

    void Awake() override;
    void OnDestroy() override;

    // ---- Debug page ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;

private:
    static inline engine::Ref<Frbs> instance;
};

} // namespace Common
