#pragma once
// The desktop's operating system as a phone would answer: SDK level 34, the zero advertising id, and
// permissions kept in "os-permissions.json" in the data folder, {"PERMISSION": "granted" | "deny"}.
#include "platform/os/OsServices.h"

#include <filesystem>
#include <map>

namespace platform {

class LocalOsServices : public OsServices {
public:
    static constexpr int Level = 34;

    explicit LocalOsServices(std::filesystem::path file = {});

    PermissionStatus CheckPermission(const std::string& permission) const override;
    void RequestPermission(const std::string& permission,
                           std::function<void(PermissionStatus)> done) override;
    int SdkLevel() const override { return Level; }
    void
    RequestAdvertisingId(std::function<void(const std::string&, bool, const std::string&)> done) override;

private:
    std::map<std::string, std::string> Read() const;

    std::filesystem::path file_;
};

} // namespace platform
