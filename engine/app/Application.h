#pragma once
// Facts about the running game and the few things it asks of its host: the version and kind of build,
// the system language, whether a network is reachable, links that open the game, opening web pages,
// and quitting. On the desktop a link arrives with --link at start, or, while the game runs, from a
// second start with --link (handed over through a control file in the persistent-data folder).
#include "engine/app/SystemLanguage.h"
#include "engine/core/Event.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class InstallMode { Unknown, Store, DeveloperBuild, Adhoc, Enterprise, Editor };
// The member's name: "Store", "DeveloperBuild"...
const char* ToString(InstallMode mode);
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    // ---- The build ----
    static std::string Version();    // "1.4.0", from the build settings
    static std::string Identifier(); // "com.pictogrid.game"
    static bool IsDevelopmentBuild();
    // Installed from a store: a build setting; desktop builds are not.
    static bool IsStoreInstall();
    static engine::InstallMode InstallMode();
    // The store that installed the game; empty when none did.
    static std::string InstallerName();
    static std::string Platform(); // "Linux"

    // ---- The device ----
    // From the locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); tests set it.
    static engine::SystemLanguage SystemLanguage();
    static void SystemLanguage(std::optional<engine::SystemLanguage> language);

    // The setting when one is made, else a probe of the machine's network interfaces (any interface
    // up besides loopback counts as a local network). Only says whether a network is there, not
    // whether a server answers.
    static NetworkReachability InternetReachability();
    static void InternetReachability(std::optional<NetworkReachability> setting);
    static NetworkReachability ProbeReachability();
    // --offline: nothing is reachable, whatever the setting or the probe says.
    static bool Offline();
    static void Offline(bool offline);

    // ---- Links ----
    // The link that opened the game (--link), or the last deep link; empty when none.
    static const std::string& AbsoluteURL();
    static void AbsoluteURL(std::string url);
    // Raised with the link when one arrives while the game runs.
    static Event<const std::string&> deepLinkActivated;
    // A link arriving now: it becomes AbsoluteURL and deepLinkActivated is raised.
    static void ActivateDeepLink(const std::string& url);
    // The control file a second start writes its link into.
    static std::filesystem::path LinkControlFile();
    // Hands a link to the running game; false when it couldn't be written.
    static bool PostLink(const std::string& url);
    // Takes the links handed over since the last call (the desktop game calls it four times a second).
    static void PollLinks();
    // True when this is the only running game on this data folder (held until the process ends).
    // False too when the lock can't be taken at all; then SingleInstanceError says why.
    static bool ClaimSingleInstance();
    // Why the last claim failed other than by another game holding the lock; empty otherwise.
    static const std::string& SingleInstanceError();

    // ---- Leaving the game ----
    // Records the address; http and https addresses are also opened in the browser when that is
    // switched on (the desktop player does, tests don't). Other schemes are refused with a log line.
    static bool OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedURLs();
    static void LaunchBrowser(bool enabled);
    // Asks the player to quit at the end of the frame.
    static void Quit();
    static bool QuitRequested();
    static Event<> quitRequested;

    // Back to a fresh run's state (tests).
    static void Reset();
};

} // namespace engine
