#pragma once
// The device's identifiers: its id, and hashed hardware addresses of its network interfaces handed out
// one after another.
#include <string>
#include <vector>

namespace Toolbox {

class DeviceID {
public:
    // The device's id, read once on first use (this installation's id on the desktop).
    static const std::string& GetID();

    // Rebuilds the list from the machine's interfaces and returns its first entry ("" when no interface
    // has a hardware address).
    static std::string GetActiveMACAddresses();
    // The same from given addresses (raw bytes each); interfaces without an address are skipped.
    static std::string SetMACAddresses(const std::vector<std::vector<unsigned char>>& addresses);
    // The next entry, or "" past the end.
    static std::string GetNextMacAddress();
    // "AA:BB:..." upper-case, hashed with SHA-1, as 40 upper-case hexadecimal digits.
    static std::string HashAddress(const std::vector<unsigned char>& address);

    static inline std::vector<std::string> MacAddresses;

private:
    static inline std::size_t m_currentMacAddress = 0;
};

} // namespace Toolbox
