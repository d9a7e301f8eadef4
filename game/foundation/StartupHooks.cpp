#include "foundation/StartupHooks.h"

#include "adclient/core/MainThreadDispatcher.h"
#include "adclient/core/MainThreadDispatcherRuntime.h"
#include "adclient/core/SingletonEngineObjectHelpers.h"
#include "foundation/device/AndroidBackButton.h"
#include "foundation/device/App.h"
#include "foundation/text/Localisation.h"
#include "telemetry/CrashReporting.h"
#include "telemetry/Frbs.h"

#include <array>

namespace {

std::array<std::function<void()>, StartupHooks::HookCount> MakeDefaults() {
    std::array<std::function<void()>, StartupHooks::HookCount> slots;
    // Every component may read the build's facts and the language from its wake step on.
    slots[static_cast<int>(StartupHooks::Hook::AppFacts)] = [] {
        App::Load();
        Localisation::Load();
    };
    slots[static_cast<int>(StartupHooks::Hook::CrashReporting)] = [] { CrashReporting::BeforeSceneLoad(); };
    slots[static_cast<int>(StartupHooks::Hook::AnalyticsPlatform)] = [] { Common::Frbs::App::Initialise(); };
    // The back key has no other way into the game than this object.
    slots[static_cast<int>(StartupHooks::Hook::AndroidBackButton)] = [] {
        AndroidBackButton::CreateIfMissing();
    };
    // The main thread is known and the dispatcher runs before any scene: code on any thread can then
    // reach the main thread. A new run in the same process starts without the last run's singletons.
    slots[static_cast<int>(StartupHooks::Hook::CoreLibrary)] = [] {
        SingletonEngineObjectHelpers::ResetAll();
        MainThreadDispatcherRuntime::InitializeOnLoad();
        MainThreadDispatcher::Initialize();
    };
    return slots;
}

std::array<std::function<void()>, StartupHooks::HookCount>& Slots() {
    static auto slots = MakeDefaults();
    return slots;
}

} // namespace

std::function<void()>& StartupHooks::Slot(Hook hook) {
    return Slots()[static_cast<std::size_t>(hook)];
}

engine::StartupStage StartupHooks::StageOf(Hook hook) {
    return hook == Hook::AndroidBackButton ? engine::StartupStage::AfterFirstScene
                                           : engine::StartupStage::BeforeFirstScene;
}

void StartupHooks::Set(Hook hook, std::function<void()> action) {
    Slot(hook) = std::move(action);
}

bool StartupHooks::IsSet(Hook hook) {
    return static_cast<bool>(Slot(hook));
}

void StartupHooks::Install(engine::Player& player) {
    for (int i = 0; i < HookCount; ++i) {
        auto hook = static_cast<Hook>(i);
        player.AddStartupHook(StageOf(hook), [hook] {
            if (auto& action = Slot(hook)) action();
        });
    }
}

void StartupHooks::Reset() {
    Slots() = MakeDefaults();
}
