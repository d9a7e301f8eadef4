#include "engine/app/Application.h"

#include "engine/core/Debug.h"
#include "engine/core/Player.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace engine {

const char* ToString(InstallMode mode) {
    switch (mode) {
    case InstallMode::Store:
        return "Store";
    case InstallMode::DeveloperBuild:
        return "DeveloperBuild";
    case InstallMode::Adhoc:
        return "Adhoc";
    case InstallMode::Enterprise:
        return "Enterprise";
    case InstallMode::Editor:
        return "Editor";
    case InstallMode::Unknown:
        break;
    }
    return "Unknown";
}

Event<const std::string&> Application::deepLinkActivated;
Event<> Application::quitRequested;

namespace {

constexpr const char* kTag = "[Application] ";

struct State {
    std::optional<engine::SystemLanguage> language;
    std::optional<NetworkReachability> reachability;
    bool offline = false;
    std::string url;
    std::vector<std::string> opened;
    bool launchBrowser = false;
    bool quit = false;
    int instanceLock = -1;
    std::string instanceError;
    bool linksRefused = false;
};

State& S() {
    static State state;
    return state;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// An address the browser may be handed: http(s), and nothing that could pass for a second argument.
bool IsWebAddress(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8))
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!StartsWith(lower, "http://") && !StartsWith(lower, "https://")) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

} // namespace

// ---- The build ----

std::string Application::Version() {
    return PICTOGRID_APP_VERSION;
}
std::string Application::Identifier() {
    return PICTOGRID_APP_IDENTIFIER;
}
bool Application::IsDevelopmentBuild() {
    return PICTOGRID_DEVELOPMENT_BUILD;
}
bool Application::IsStoreInstall() {
    return PICTOGRID_STORE_INSTALL;
}

engine::InstallMode Application::InstallMode() {
    if (IsStoreInstall()) return InstallMode::Store;
    return IsDevelopmentBuild() ? InstallMode::DeveloperBuild : InstallMode::Unknown;
}

std::string Application::InstallerName() {
    return IsStoreInstall() ? "store" : "";
}
std::string Application::Platform() {
    return "Linux";
}

// ---- The device ----

engine::SystemLanguage Application::SystemLanguage() {
    if (S().language) return *S().language;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string_view first(value);
        first = first.substr(0, first.find(':')); // LANGUAGE is a list; the first is preferred
        return SystemLanguageFromLocale(first);
    }
    return engine::SystemLanguage::Unknown;
}

void Application::SystemLanguage(std::optional<engine::SystemLanguage> language) {
    S().language = language;
}

NetworkReachability Application::InternetReachability() {
    if (S().offline) return NetworkReachability::NotReachable;
    if (S().reachability) return *S().reachability;
    return ProbeReachability();
}

void Application::InternetReachability(std::optional<NetworkReachability> setting) {
    S().reachability = setting;
}

bool Application::Offline() {
    return S().offline;
}

void Application::Offline(bool offline) {
    S().offline = offline;
}

NetworkReachability Application::ProbeReachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next)
        up = a->ifa_addr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) &&
             !(a->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

// ---- Links ----

const std::string& Application::AbsoluteURL() {
    return S().url;
}
void Application::AbsoluteURL(std::string url) {
    S().url = std::move(url);
}

void Application::ActivateDeepLink(const std::string& url) {
    S().url = url;
    Debug::Log(std::string(kTag) + "Deep link " + url);
    deepLinkActivated.Raise(url);
}

std::filesystem::path Application::LinkControlFile() {
    return Folders::PersistentDataPath() / "incoming-links";
}

bool Application::PostLink(const std::string& url) {
    if (url.find('\n') != std::string::npos) {
        Debug::LogError(std::string(kTag) + "Refused a link holding a line break");
        return false;
    }
    // Appended under a lock, so two quick starts don't lose one another's link.
    // Never through a link planted there, never into a FIFO.
    int fd = Files::OpenRegular(LinkControlFile(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0) {
        Debug::LogError(std::string(kTag) + "Could not hand the link over");
        return false;
    }
    ::flock(fd, LOCK_EX);
    std::string line = url + "\n";
    bool ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    ::flock(fd, LOCK_UN);
    ::close(fd);
    return ok;
}

void Application::PollLinks() {
    const std::filesystem::path file = LinkControlFile();
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) return; // the usual case: one cheap check per frame
    if (!S_ISREG(st.st_mode)) {
        // A link, a FIFO or a folder planted there: said once, then left alone until it is gone.
        if (!S().linksRefused)
            Debug::LogError(std::string(kTag) + "Ignoring " + file.string() + ": not a regular file");
        S().linksRefused = true;
        return;
    }
    S().linksRefused = false;
    // A link or a FIFO there is refused (logged once, then quietly: it stays until someone removes it),
    // so nothing outside is truncated and the frame never waits on a read.
    int fd = Files::OpenRegular(file, O_RDWR);
    if (fd < 0) return;
    ::flock(fd, LOCK_EX);
    // Links are short and come a few at a time: a file grown beyond that is dropped, not read.
    constexpr std::size_t kMaxBytes = 64 * 1024;
    std::string text;
    char buf[4096];
    for (ssize_t n; text.size() <= kMaxBytes && (n = ::read(fd, buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    if (text.size() > kMaxBytes) {
        Debug::LogError(std::string(kTag) + "Dropped the handed-over links: " + file.string() +
                        " is larger than " + std::to_string(kMaxBytes) + " bytes");
        text.clear();
    }
    if (::ftruncate(fd, 0) != 0) Debug::LogError(std::string(kTag) + "Could not clear the handed-over links");
    ::flock(fd, LOCK_UN);
    ::close(fd);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) ActivateDeepLink(text.substr(start, end - start));
        start = end + 1;
    }
}

const std::string& Application::SingleInstanceError() {
    return S().instanceError;
}

bool Application::ClaimSingleInstance() {
    State& s = S();
    if (s.instanceLock >= 0) return true;
    s.instanceError.clear();
    std::filesystem::path file = Folders::PersistentDataPath() / "instance.lock";
    // Fails closed: a lock that can't be taken (a folder, a link or a FIFO in its place, no rights)
    // can't tell another game from none, and two games on one data folder would spoil its files.
    int fd = Files::OpenRegular(file, O_RDWR | O_CREAT, 0600);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR || errno == EACCES || errno == EROFS)) {
        // No lock can be made because the folder itself can't be written: nothing is saved there
        // either (the store keeps this run in memory), so there is nothing two games could spoil.
        Debug::LogError(std::string(kTag) + "No single-instance lock in " + file.parent_path().string() +
                        ": the folder can't be written");
        return true;
    }
    if (fd < 0) {
        s.instanceError = "the lock file " + file.string() + " can't be opened";
        Debug::LogError(std::string(kTag) + "The single-instance lock " + file.string() + " can't be opened");
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        s.instanceError =
            errno == EWOULDBLOCK ? std::string() : "the lock file " + file.string() + " can't be locked";
        ::close(fd);
        return false;
    }
    s.instanceLock = fd;
    return true;
}

// ---- Leaving the game ----

bool Application::OpenURL(const std::string& url) {
    S().opened.push_back(url);
    if (!IsWebAddress(url)) {
        Debug::LogWarning(std::string(kTag) + "Not opening \"" + url +
                          "\": only http and https addresses are opened");
        return false;
    }
    if (!S().launchBrowser) return true;
    // Straight to the program with the address as its one argument: no shell sees it. Started from
    // a short-lived middle process, so the game never has to reap it.
    std::string address = url;
    char program[] = "xdg-open";
    char* argv[] = {program, address.data(), nullptr};
    pid_t middle = ::fork();
    if (middle < 0) {
        Debug::LogError(std::string(kTag) + "Could not start xdg-open: " + std::strerror(errno));
        return false;
    }
    if (middle == 0) {
        pid_t pid = 0;
        _exit(posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) == 0 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(middle, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Debug::LogError(std::string(kTag) + "Could not start xdg-open");
        return false;
    }
    return true;
}

const std::vector<std::string>& Application::OpenedURLs() {
    return S().opened;
}
void Application::LaunchBrowser(bool enabled) {
    S().launchBrowser = enabled;
}

void Application::Quit() {
    S().quit = true;
    if (Player* player = Player::Current()) player->RequestQuit();
    quitRequested.Raise();
}

bool Application::QuitRequested() {
    return S().quit;
}

void Application::Reset() {
    State& s = S();
    s.language.reset();
    s.reachability.reset();
    s.offline = false;
    s.url.clear();
    s.opened.clear();
    s.quit = false;
}

} // namespace engine
