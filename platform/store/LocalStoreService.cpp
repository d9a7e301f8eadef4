/*
 * Answers store requests from local files and writes a JSON line for each page or launch it
 * handles. Launch rests on IsInstalled, which reads the installed list afresh on each call, so an
 * edited list counts without a restart. Launching starts no process: true means the package id was
 * listed.
 */
#include "platform/store/LocalStoreService.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <vector>

#include <fstream>
#include <string_view>

namespace platform {

namespace {

// Fields gives the JSON keys, so renaming one changes the format of the lines in the store file.
struct StorePageLine {
    std::string page;
    bool opened = false;
    template <class V> void Fields(V& v) {
        v("page", page);
        v("opened", opened);
    }
};

struct LaunchLine {
    std::string launch;
    bool launched = false;
    template <class V> void Fields(V& v) {
        v("launch", launch);
        v("launched", launched);
    }
};

struct InstalledApps {
    std::vector<std::string> installed;
    template <class V> void Fields(V& v) { v("installed", installed); }
};

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

} // namespace

std::filesystem::path LocalStoreService::DefaultFile() {
    return engine::Folders::PersistentDataPath() / "store.jsonl";
}

std::filesystem::path LocalStoreService::DefaultInstalledFile() {
    return engine::Folders::PersistentDataPath() / "InstalledApps.json";
}

LocalStoreService::LocalStoreService(std::filesystem::path file, std::filesystem::path installedFile)
    : file_(std::move(file)), installedFile_(std::move(installedFile)) {}

// The file is opened for each line and closed on return. A failure is logged and goes no further:
// the callers' answers don't depend on the line being written.
void LocalStoreService::Append(const std::string& line) {
    std::ofstream out(file_, std::ios::app);
    if (!out) {
        engine::Debug::LogError("[LocalStoreService] Could not write " + file_.string());
        return;
    }
    out << line << '\n';
}

bool LocalStoreService::IsInstalled(const std::string& packageId) {
    // Checked before the file is read, so a one-part id such as "wordgrove" is never installed,
    // even when listed.
    if (!IsPackageId(packageId)) return false;
    std::optional<std::string> text = engine::Files::ReadText(installedFile_, 64 * 1024);
    // Having no text simply means no installed apps, without a warning; the warning is for text
    // that fails to parse.
    if (!text) return false;
    InstalledApps apps;
    if (engine::JsonResult r = engine::Json::Read(*text, apps); !r) {
        engine::Debug::LogWarning("[LocalStoreService] " + installedFile_.filename().string() +
                                  " is unreadable; no app counts as installed: " + r.message);
        return false;
    }
    return std::find(apps.installed.begin(), apps.installed.end(), packageId) != apps.installed.end();
}

bool LocalStoreService::Launch(const std::string& packageId) {
    bool launched = IsInstalled(packageId);
    if (launched)
        engine::Debug::Log("[LocalStoreService] App launched: " + packageId);
    else
        engine::Debug::LogWarning("[LocalStoreService] No launch intent found for package: " + packageId);
    // Failed launches are recorded too, with `launched` false.
    Append(engine::Json::Write(LaunchLine{packageId, launched}));
    return launched;
}

bool LocalStoreService::OpenStorePage(const std::string& address) {
    bool web = StartsWith(address, "https://");
    // The prefixes are case-sensitive, and a refused address returns here without leaving a line
    // in the file.
    if (!web && !StartsWith(address, "market://")) {
        engine::Debug::LogWarning(
            "[LocalStoreService] Refused a store page that is neither https nor market: \"" + address + "\"");
        return false;
    }
    // OpenURL checks the address once more and opens the browser only in a windowed run.
    bool opened = web ? engine::Application::OpenURL(address) : true;
    // A market page is recorded as opened though nothing is shown for it; an https page has
    // OpenURL's answer.
    Append(engine::Json::Write(StorePageLine{address, opened}));
    return opened;
}

} // namespace platform
