/*
 * Brings up the analytics platform in a chain of callbacks: the dependency check settles the
 * state, then the installation id is asked for, then the token. The state, id and token are shared
 * by the whole program. Each Initialise notes the current generation and Reset raises it, so
 * answers from before a Reset are dropped. A small panel draws the result.
 */
#include "telemetry/Frbs.h"

#include "platform/analytics/AnalyticsCore.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/gui/Gui.h"

#include <exception>

namespace Common {

using platform::AnalyticsCore;
using platform::DependencyStatus;

void Frbs::App::Initialise() {
    // Captured by value in each callback below. If this run is 3 and Reset makes the generation 4,
    // a late answer still carries 3 and is ignored.
    const unsigned run = generation.load();
    AnalyticsCore* core = AnalyticsCore::Instance();
    // The shared way to fail: it logs the reason every time, but changes the state only while its
    // run is current.
    auto unavailable = [run](const std::string& why) {
        engine::Debug::LogWarning("[Frbs.App] The analytics platform is unavailable: " + why);
        if (generation.load() == run) state.store(State::Unavailable, std::memory_order_release);
    };
    if (!core) {
        unavailable("no core installed");
        return;
    }
    try {
        core->CheckAndFixDependenciesAsync([core, run, unavailable](DependencyStatus status) {
            if (generation.load() != run) return;
            if (status != DependencyStatus::Available) {
                unavailable(platform::ToString(status));
                return;
            }
            // The state turns Available before the id and token are requested, so a reader can see
            // it with both still empty.
            state.store(State::Available, std::memory_order_release);
            // The token is asked for once the id's answer is in, whatever it was.
            try {
                // The callbacks may run after the outer try block has been left, so each request
                // has its own handler. A failure here is only logged: the state stays Available.
                core->GetInstallationIdAsync([core, run](std::optional<std::string> value) {
                    Store(id, std::move(value), run);
                    try {
                        core->GetInstallationTokenAsync(true, [run](std::optional<std::string> value) {
                            Store(token, std::move(value), run);
                        });
                    } catch (const std::exception& ex) {
                        engine::Debug::LogError(std::string("[Frbs.App] Installation token: ") + ex.what());
                    }
                });
            } catch (const std::exception& ex) {
                engine::Debug::LogError(std::string("[Frbs.App] Installation id: ") + ex.what());
            }
        });
    } catch (const std::exception& ex) {
        // A check that can't even be asked would leave every wrapper waiting for good.
        unavailable(ex.what());
    }
}

// Keeps one answer from the platform. A missing value leaves the slot as it was rather than
// emptying it.
void Frbs::App::Store(std::optional<std::string>& slot, std::optional<std::string> value, unsigned run) {
    if (!value) return;
    std::lock_guard<std::mutex> lock(mutex);
    // Compared under the same lock that Reset holds. Either the value is stored first and Reset
    // then clears it, or Reset comes first and the number no longer matches.
    if (generation.load() == run) slot = std::move(value);
}

std::optional<std::string> Frbs::App::InstallationsId() {
    // The optional is copied while the lock is held, so the caller's copy is unaffected by a later
    // Store or Reset.
    std::lock_guard<std::mutex> lock(mutex);
    return id;
}

std::optional<std::string> Frbs::App::InstallationsToken() {
    std::lock_guard<std::mutex> lock(mutex);
    return token;
}

void Frbs::App::Reset() {
    std::lock_guard<std::mutex> lock(mutex);
    // Raised before the slots are emptied and inside the lock, so no answer from the earlier run
    // can refill them afterwards.
    ++generation;
    state.store(State::Initialising);
    id.reset();
    token.reset();
}

void Frbs::Awake() {
    BaseSceneComponent::Awake();
    instance = this;
}

void Frbs::OnDestroy() {
    BaseSceneComponent::OnDestroy();
    // A later component may have taken over the registration; only its current holder clears it.
    if (instance.Get() == this) instance.Reset();
}

void Frbs::Draw(const engine::Rect& rect) {
    using engine::Gui;
    using engine::GuiOptions;
    Gui::BeginArea(rect);
    Gui::Label(engine::Format("IsInitialising: {0}", IsInitialising() ? "True" : "False"),
               GuiOptions::Width(rect.width));
    Gui::Label(engine::Format("IsInitialised: {0}", IsInitialised() ? "True" : "False"),
               GuiOptions::Width(rect.width));
    // An id that hasn't arrived shows as an empty string after the label.
    Gui::Label("App.InstallationsId: " + App::InstallationsId().value_or(""), GuiOptions::Width(rect.width));
    // Only whether one is held: the token is a credential.
    Gui::Label(std::string("App.InstallationsToken: ") + (App::InstallationsToken() ? "True" : "False"),
               GuiOptions::Width(rect.width));
    Gui::EndArea();
}

} // namespace Common
