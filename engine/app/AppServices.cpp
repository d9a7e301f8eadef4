#include "engine/app/AppServices.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/SqliteKeyValueStore.h"

namespace engine {

AppServices::Outcome AppServices::Start(Player& player, const Settings& settings) {
    if (!settings.dataDir.empty()) Folders::SetPersistentDataPath(settings.dataDir);
    if (!settings.assetsDir.empty()) Folders::SetAssetsPath(settings.assetsDir);

    // A link given to a second start goes to the game already running, like tapping a link on a phone.
    // Two games on one data folder would each save over the other: a second start only hands on its link.
    const bool alone = Application::ClaimSingleInstance();
    if (!alone && !Application::SingleInstanceError().empty()) {
        Debug::LogError("[AppServices] Not starting: " + Application::SingleInstanceError());
        return Outcome::LockFailed;
    }
    if (!alone) {
        if (!settings.link.empty() && Application::PostLink(settings.link)) {
            Debug::Log("[AppServices] The game is already running; handed it the link " + settings.link);
            return Outcome::HandedOver;
        }
        Debug::LogError("[AppServices] The game is already running on " +
                        Folders::PersistentDataPath().string() +
                        (settings.link.empty() ? "" : "; its link could not be handed over"));
        return Outcome::AlreadyRunning;
    }
    Application::AbsoluteURL(settings.link);
    Application::LaunchBrowser(settings.launchBrowser);
    Application::Offline(settings.offline);

    KeyValueStore::Install(
        std::make_unique<SqliteKeyValueStore>(Folders::PersistentDataPath() / "prefs.sqlite"));
    // Links written while no game was running are old news: only those of this run count.
    if (alone) Files::Delete(Application::LinkControlFile());
    // A second start's link waits at most a quarter of a second, and a steady frame makes no system call.
    player.AddFrameHook(FramePhase::Input, [last = -1.0]() mutable {
        constexpr double kLinkCheckSeconds = 0.25;
        double now = Time::RealtimeSinceStartup();
        if (last >= 0 && now >= last && now - last < kLinkCheckSeconds) return;
        last = now;
        Application::PollLinks();
    });
    // A normal quit keeps everything set so far.
    player.onShutdown.Subscribe([] {
        KeyValueStore::FlushInstalled();
        Files::FlushWrites();
    });
    return Outcome::Run;
}

} // namespace engine
