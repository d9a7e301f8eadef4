#pragma once
// What the game asks of the operating system beyond the engine: runtime permissions, the system's SDK
// level and the advertising identifier. Main thread only; callbacks arrive on the main thread.
//
// LocalOsServices keeps permissions in "os-permissions.json" (no dialog: a request grants unless the
// file says "deny" for it); ScriptedOsServices answers what the test sets and records the requests.
#include "platform/records/ServiceSlot.h"
#include <functional>

#include <memory>
#include <string>

namespace platform {

enum class PermissionStatus { NotAsked, Granted, Denied };

class OsServices {
public:
    virtual ~OsServices() = default;

    virtual PermissionStatus CheckPermission(const std::string& permission) const = 0;
    virtual void RequestPermission(const std::string& permission,
                                   std::function<void(PermissionStatus)> done) = 0;
    virtual int SdkLevel() const = 0;
    // (identifier, tracking enabled, error text)
    virtual void
    RequestAdvertisingId(std::function<void(const std::string&, bool, const std::string&)> done) = 0;

    // The zero identifier a device without advertising id answers.
    static constexpr const char* ZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";
    static OsServices* Instance() { return ServiceSlot<OsServices>::Get(); }
    // Replaces the installed one (null: none).
    static void Install(std::unique_ptr<OsServices> service) {
        ServiceSlot<OsServices>::Set(std::move(service));
    }
};

} // namespace platform
