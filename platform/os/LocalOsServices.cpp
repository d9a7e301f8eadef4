/*
 * Answers permission questions from a small JSON file that is read again on each check or request,
 * so an edit made by hand counts from the next call. A request writes its grant back to the file,
 * where later checks find it. Callbacks run before the requesting call returns.
 */
#include "platform/os/LocalOsServices.h"

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace platform {

LocalOsServices::LocalOsServices(std::filesystem::path file)
    : file_(file.empty() ? engine::Folders::PersistentDataPath() / "os-permissions.json" : std::move(file)) {}

std::map<std::string, std::string> LocalOsServices::Read() const {
    std::map<std::string, std::string> entries;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return entries;
    auto text = engine::Files::ReadText(file_);
    // Parsing without exceptions yields a discarded value for bad JSON, and a failed read yields
    // null. Neither is an object, so both end in the warning below and an empty map.
    nlohmann::json tree = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!tree.is_object()) {
        engine::Debug::LogWarning("[LocalOsServices] " + file_.string() +
                                  " is not a JSON object; no permissions");
        return entries;
    }
    for (const auto& [key, value] : tree.items())
        if (value.is_string()) entries[key] = value.get<std::string>();
    return entries;
}

PermissionStatus LocalOsServices::CheckPermission(const std::string& permission) const {
    auto entries = Read();
    auto it = entries.find(permission);
    if (it == entries.end()) return PermissionStatus::NotAsked;
    // Any stored text other than "granted" counts as denied.
    return it->second == "granted" ? PermissionStatus::Granted : PermissionStatus::Denied;
}

void LocalOsServices::RequestPermission(const std::string& permission,
                                        std::function<void(PermissionStatus)> done) {
    auto entries = Read();
    // A permission new to the file gets an empty entry here, which is not "deny" and so becomes
    // "granted". A stored "deny" skips the write and leaves the file as it is.
    auto& entry = entries[permission];
    if (entry != "deny") {
        entry = "granted";
        std::error_code ec;
        std::filesystem::create_directories(file_.parent_path(), ec);
        std::ofstream(file_) << nlohmann::json(entries).dump(2) << "\n";
    }
    if (done) done(entry == "granted" ? PermissionStatus::Granted : PermissionStatus::Denied);
}

void LocalOsServices::RequestAdvertisingId(
    std::function<void(const std::string&, bool, const std::string&)> done) {
    if (done) done(ZeroAdvertisingId, false, "");
}

} // namespace platform
