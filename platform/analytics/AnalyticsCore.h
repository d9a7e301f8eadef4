#pragma once
// The analytics platform's core, as the game uses it: the dependency check that must pass before any of
// the platform's services may be used, and the installation's id and auth token. Every answer arrives
// on the core's own thread, never on the caller's.
//
// Two implementations: LocalAnalyticsCore (the desktop game) and ScriptedAnalyticsCore (tests).
#include "platform/records/ServiceSlot.h"
#include <functional>

#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

const char* ToString(DependencyStatus status);

class AnalyticsCore {
public:
    using StatusCallback = std::function<void(DependencyStatus)>;
    // None: the request failed or was cancelled.
    using TextCallback = std::function<void(std::optional<std::string>)>;

    virtual ~AnalyticsCore() = default;

    virtual void CheckAndFixDependenciesAsync(StatusCallback done) = 0;
    virtual void GetInstallationIdAsync(TextCallback done) = 0;
    virtual void GetInstallationTokenAsync(bool forceRefresh, TextCallback done) = 0;
    static AnalyticsCore* Instance() { return ServiceSlot<AnalyticsCore>::Get(); }
    // Replaces the installed one (null: none).
    static void Install(std::unique_ptr<AnalyticsCore> service) {
        ServiceSlot<AnalyticsCore>::Set(std::move(service));
    }
};

} // namespace platform
