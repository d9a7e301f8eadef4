#pragma once
// The operating system for tests: permission answers set by the test, requests recorded.
#include "platform/os/OsServices.h"

#include <map>
#include <vector>

namespace platform {

class ScriptedOsServices : public OsServices {
public:
    std::map<std::string, PermissionStatus> permissions;
    // What a request answers for a permission not in `answers`: granted.
    std::map<std::string, PermissionStatus> answers;
    std::vector<std::string> requests;
    int sdkLevel = 34;
    std::string advertisingId = ZeroAdvertisingId;

    PermissionStatus CheckPermission(const std::string& permission) const override {
        auto it = permissions.find(permission);
        return it == permissions.end() ? PermissionStatus::NotAsked : it->second;
    }
    void RequestPermission(const std::string& permission,
                           std::function<void(PermissionStatus)> done) override {
        requests.push_back(permission);
        auto it = answers.find(permission);
        PermissionStatus status = it == answers.end() ? PermissionStatus::Granted : it->second;
        permissions[permission] = status;
        if (done) done(status);
    }
    int SdkLevel() const override { return sdkLevel; }
    void
    RequestAdvertisingId(std::function<void(const std::string&, bool, const std::string&)> done) override {
        if (done) done(advertisingId, false, "");
    }
};

} // namespace platform
