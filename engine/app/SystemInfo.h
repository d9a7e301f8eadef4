#pragma once
// Facts about the machine the game runs on.
#include <string>

namespace engine {

class SystemInfo {
public:
    static std::string DeviceModel(); // the maker's product name, or "PC"
    static std::string DeviceName();  // the host name
    // Made once per installation and kept in the persistent-data folder ("device-id").
    static std::string DeviceUniqueIdentifier();
    static std::string OperatingSystem(); // "Debian GNU/Linux 12 (bookworm), Linux 6.1.0 x86_64"
};

} // namespace engine
