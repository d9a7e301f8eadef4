/*
 * Describes the machine from system files and calls, falling back to "PC", "localhost" or "Linux"
 * where a source gives nothing. The device id alone keeps state: it is looked up in an in-process
 * map, then in the persistent-data folder, and generated last. The folder has to be set before the
 * id is asked for, or the id belongs to another folder.
 */
#include "engine/app/SystemInfo.h"

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <sys/utsname.h>
#include <unistd.h>

namespace engine {

namespace {

std::string Trim(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ' || s.back() == '\r'))
        s.pop_back();
    return s;
}

bool IsDeviceId(const std::string& s) {
    // Accepts just the form the generator below produces, so an upper-case or shortened id counts
    // as damaged and is replaced.
    return s.size() == 32 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

} // namespace

std::string SystemInfo::DeviceModel() {
    auto name = Files::ReadText("/sys/devices/virtual/dmi/id/product_name");
    std::string model = name ? Trim(*name) : std::string();
    return model.empty() ? "PC" : model;
}

std::string SystemInfo::DeviceName() {
    char host[256] = {};
    // One byte is held back so that a name filling the buffer still ends in a zero.
    if (gethostname(host, sizeof host - 1) != 0 || !*host) return "localhost";
    return host;
}

std::string SystemInfo::DeviceUniqueIdentifier() {
    // Per data folder, so tests that switch folders each see their own installation.
    static std::map<std::filesystem::path, std::string> known;
    const std::filesystem::path file = Folders::PersistentDataPath() / "device-id";
    if (auto it = known.find(file); it != known.end()) return it->second;

    std::string id;
    if (auto stored = Files::ReadText(file)) id = Trim(*stored);
    if (!IsDeviceId(id)) {
        if (!id.empty()) Debug::LogError("[SystemInfo] The stored device id is damaged; making a new one");
        // A one-off identity, not game randomness: the machine's entropy is the right source.
        std::random_device entropy;
        static const char* hex = "0123456789abcdef";
        id.clear();
        // Each digit takes the low four bits of one draw, so 32 digits carry 128 bits.
        for (int i = 0; i < 32; ++i)
            id += hex[entropy() & 15];
        Files::WriteTextLater(file, id + "\n");
    }
    known[file] = id;
    return id;
}

std::string SystemInfo::OperatingSystem() {
    std::string pretty;
    // The system's own file is usually a link (to /usr/lib/os-release): read where it leads, since
    // file reads refuse links.
    std::error_code ec;
    const std::filesystem::path osRelease = std::filesystem::canonical("/etc/os-release", ec);
    if (auto release = ec ? std::nullopt : Files::ReadText(osRelease)) {
        std::size_t at = release->find("PRETTY_NAME=");
        if (at != std::string::npos) {
            std::size_t end = release->find('\n', at);
            // 12 is the length of "PRETTY_NAME=". For PRETTY_NAME="Arch Linux" at 0 the line ends
            // at 24, so 24 - 0 - 12 = 12 characters are taken, and removing the quotes leaves Arch
            // Linux.
            pretty = release->substr(at + 12, end == std::string::npos ? std::string::npos : end - at - 12);
            pretty.erase(std::remove(pretty.begin(), pretty.end(), '"'), pretty.end());
        }
    }
    utsname u{};
    std::string kernel =
        uname(&u) == 0 ? std::string(u.sysname) + " " + u.release + " " + u.machine : "Linux";
    return pretty.empty() ? kernel : pretty + ", " + kernel;
}

} // namespace engine
