/*
 * Works out the data and assets folders and keeps both in one static State. A getter fills its
 * path at the first ask unless a setter gave one before. Getters answer references into that
 * State, so a later setter also changes what earlier callers hold by reference.
 */
#include "engine/io/Folders.h"

#include "engine/core/Debug.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace engine {

namespace {

struct State {
    std::optional<std::filesystem::path> data;
    bool dataCreated = false;
    bool dataFailureLogged = false;
    std::optional<std::filesystem::path> assets;
};

State& S() {
    static State state;
    return state;
}

std::filesystem::path DefaultDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules let only absolute paths count, so an empty or relative value falls through to
    // HOME.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "pictogrid";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "pictogrid";
    // No home at all (a bare service account): keep the data beside the program rather than nowhere.
    return Folders::ExecutableFolder() / "userdata";
}

std::filesystem::path DefaultAssetsPath() {
    std::error_code ec;
    std::filesystem::path dir = Folders::ExecutableFolder();
    // Looks in the program's folder and at most three parents: from /a/b/build/bin it tries bin,
    // build, b and a. The root is its own parent, which ends the climb early.
    for (int up = 0; up < 4 && !dir.empty(); ++up) {
        if (std::filesystem::is_directory(dir / "assets", ec)) return dir / "assets";
        if (dir == dir.parent_path()) break;
        dir = dir.parent_path();
    }
    return Folders::ExecutableFolder() / "assets";
}

} // namespace

std::filesystem::path Folders::ExecutableFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

const std::filesystem::path& Folders::PersistentDataPath() {
    State& s = S();
    if (!s.data) s.data = DefaultDataPath();
    // Until creation succeeds each call tries again, so a disk that comes back is picked up
    // without a restart.
    if (!s.dataCreated) {
        std::error_code ec;
        std::filesystem::create_directories(*s.data, ec);
        if (!ec)
            s.dataCreated = true;
        else if (!s.dataFailureLogged) // asked for every frame; once in the log is enough
            Debug::LogError("[Folders] Could not create the data folder " + s.data->string() + ": " +
                            ec.message());
        s.dataFailureLogged = s.dataFailureLogged || ec;
    }
    return *s.data;
}

void Folders::SetPersistentDataPath(std::filesystem::path path) {
    std::error_code ec;
    State& s = S();
    s.data = std::filesystem::absolute(path, ec);
    if (ec) s.data = std::move(path);
    // The new folder has yet to be created, and a failure there earns its own log line.
    s.dataCreated = false;
    s.dataFailureLogged = false;
}

const std::filesystem::path& Folders::AssetsPath() {
    State& s = S();
    if (!s.assets) s.assets = DefaultAssetsPath();
    return *s.assets;
}

void Folders::SetAssetsPath(std::filesystem::path path) {
    std::error_code ec;
    State& s = S();
    s.assets = std::filesystem::absolute(path, ec);
    if (ec) s.assets = std::move(path);
}

} // namespace engine
