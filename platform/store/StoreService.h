#pragma once
// The app store as the game uses it: opening the game's page (to rate it, or another game's page).
//
// Two implementations: LocalStoreService (the desktop game: each page is appended to "store.jsonl" in the
// data folder, and an https page opens in the system browser in a windowed run) and ScriptedStoreService
// (tests: every call recorded, the answer set by the test). Calls come on the main thread.
#include <memory>
#include <string>

namespace platform {

class StoreService {
public:
    virtual ~StoreService() = default;

    // Opens the store page at the address; false when it was refused or could not be opened.
    virtual bool OpenStorePage(const std::string& address) = 0;

    // The installed service, or null while none is installed.
    static StoreService* Instance();
    // Replaces the installed service (null: none).
    static void Install(std::unique_ptr<StoreService> service);
};

} // namespace platform
