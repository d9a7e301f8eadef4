#pragma once
// The app store as the game uses it: opening the game's page (to rate it, or another game's page), and
// the other apps of the label on this device: whether one is installed, and launching it.
//
// Two implementations: LocalStoreService (the desktop game: each page and launch is appended to
// "store.jsonl" in the data folder, an https page opens in the system browser in a windowed run, and the
// apps listed in "InstalledApps.json" there count as installed) and ScriptedStoreService (tests: every
// call recorded, the answers set by the test). Calls come on the main thread.
#include <memory>
#include <string>

namespace platform {

class StoreService {
public:
    virtual ~StoreService() = default;

    // Opens the store page at the address; false when it was refused or could not be opened.
    virtual bool OpenStorePage(const std::string& address) = 0;
    // Whether the app with this package id is installed; false for an id that isn't one.
    virtual bool IsInstalled(const std::string& packageId) = 0;
    // Starts the installed app; false when it isn't installed or couldn't be started.
    virtual bool Launch(const std::string& packageId) = 0;

    // A package id: two or more dot-separated parts, each a letter then letters, digits or "_", at most
    // 255 characters ("net.pictogrid.wordgrove").
    static bool IsPackageId(const std::string& id);

    // The installed service, or null while none is installed.
    static StoreService* Instance();
    // Replaces the installed service (null: none).
    static void Install(std::unique_ptr<StoreService> service);
};

} // namespace platform
