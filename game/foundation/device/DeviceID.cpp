#include "foundation/device/DeviceID.h"

#include "foundation/helpers/Sha1.h"

#include "engine/app/SystemInfo.h"

#include <ifaddrs.h>
#include <netpacket/packet.h>
#include <sys/socket.h>

#include <cstdio>

namespace Toolbox {

const std::string& DeviceID::GetID() {
    static const std::string id = engine::SystemInfo::DeviceUniqueIdentifier();
    return id;
}

std::string DeviceID::HashAddress(const std::vector<unsigned char>& address) {
    std::string text;
    for (std::size_t i = 0; i < address.size(); ++i) {
        char part[4];
        std::snprintf(part, sizeof part, "%02X", address[i]);
        if (i) text += ':';
        text += part;
    }
    return Sha1::HexUpper(text);
}

std::string DeviceID::SetMACAddresses(const std::vector<std::vector<unsigned char>>& addresses) {
    MacAddresses.clear();
    for (const auto& address : addresses)
        if (!address.empty()) MacAddresses.push_back(HashAddress(address));
    m_currentMacAddress = 0;
    return MacAddresses.empty() ? std::string() : MacAddresses.front();
}

std::string DeviceID::GetActiveMACAddresses() {
    std::vector<std::vector<unsigned char>> addresses;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) == 0) {
        for (ifaddrs* it = list; it; it = it->ifa_next) {
            if (!it->ifa_addr || it->ifa_addr->sa_family != AF_PACKET) continue;
            const auto* link = reinterpret_cast<const sockaddr_ll*>(it->ifa_addr);
            std::vector<unsigned char> address(link->sll_addr, link->sll_addr + link->sll_halen);
            bool allZero = true;
            for (unsigned char b : address)
                allZero = allZero && b == 0;
            addresses.push_back(allZero ? std::vector<unsigned char>{} : address);
        }
        freeifaddrs(list);
    }
    return SetMACAddresses(addresses);
}

std::string DeviceID::GetNextMacAddress() {
    ++m_currentMacAddress;
    return m_currentMacAddress < MacAddresses.size() ? MacAddresses[m_currentMacAddress] : std::string();
}

} // namespace Toolbox
