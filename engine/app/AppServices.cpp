#include "engine/app/AppServices.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Player.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/SqliteKeyValueStore.h"

namespace engine {

bool AppServices::Start(Player& player, const Settings& settings) {
    if (!settings.dataDir.empty()) Folders::SetPersistentDataPath(settings.dataDir);
    if (!settings.assetsDir.empty()) Folders::SetAssetsPath(settings.assetsDir);

    // A link given to a second start goes to the game already running, like tapping a link on a phone.
    const bool alone = Application::ClaimSingleInstance();
    if (!alone && !settings.link.empty()) {
        if (Application::PostLink(settings.link)) {
            Debug::Log("[AppServices] The game is already running; handed it the link " + settings.link);
            return false;
        }
    }
    Application::AbsoluteURL(settings.link);
    Application::LaunchBrowser(settings.launchBrowser);
    Application::Offline(settings.offline);

    KeyValueStore::Install(
        std::make_unique<SqliteKeyValueStore>(Folders::PersistentDataPath() / "prefs.sqlite"));
    // Links written while no game was running are old news: only those of this run count.
    if (alone) Files::Delete(Application::LinkControlFile());
    player.AddFrameHook(FramePhase::Input, [] { Application::PollLinks(); });
    // A normal quit keeps everything set so far.
    player.onShutdown.Subscribe([] { KeyValueStore::FlushInstalled(); });
    return true;
}

} // namespace engine
