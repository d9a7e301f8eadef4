#pragma once
// The work the game does before its first scene loads (and once right after it), one named hook per
// feature. Each hook stands on its own: none relies on another having run. Features fill their hook
// (Set) before the player boots; a hook nobody filled does nothing.
#include "engine/core/Player.h"

#include <functional>

class StartupHooks {
public:
    enum class Hook {
        AppFacts,             // the build's facts and the run's language
        CrashReporting,       // log forwarding level and the fixed custom keys
        InternetReachability, // its own scene object when none exists
        PrivacyFlow,          // consent status, the privacy configuration and the location fetches
        AnalyticsPlatform,    // dependency check, then installation id and token
        CoreLibrary,          // the main thread and the dispatcher
        AndroidBackButton,    // after the first scene: its own scene object
    };
    static constexpr int HookCount = 7;

    static engine::StartupStage StageOf(Hook hook);
    // Fills (or replaces) a hook's work.
    static void Set(Hook hook, std::function<void()> action);
    static bool IsSet(Hook hook);
    // Registers every hook with the player in the order above. A hook is looked up when it runs, so one
    // filled after Install still counts.
    static void Install(engine::Player& player);
    // Back to the game's own defaults (tests).
    static void Reset();

private:
    static std::function<void()>& Slot(Hook hook);
};
