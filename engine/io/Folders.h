#pragma once
// The game's folders: persistent data (saves, device id, logs), and the assets shipped beside the
// program (StreamingAssets for clue pictures and texts, Resources for data assets).
#include <filesystem>

namespace engine {

class Folders {
public:
    // --data-dir, else $XDG_DATA_HOME/pictogrid, else ~/.local/share/pictogrid; created on first use.
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);

    // --assets-dir, else the assets folder beside the executable (or beside a parent of its folder,
    // which is where test programs in the build tree find the build's copy).
    static const std::filesystem::path& AssetsPath();
    static void SetAssetsPath(std::filesystem::path path);

    static std::filesystem::path StreamingAssetsPath() { return AssetsPath() / "StreamingAssets"; }
    static std::filesystem::path ResourcesPath() { return AssetsPath() / "Resources"; }

    // Folder of the running executable.
    static std::filesystem::path ExecutableFolder();
};

} // namespace engine
