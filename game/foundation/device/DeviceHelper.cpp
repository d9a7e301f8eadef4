#include "foundation/device/DeviceHelper.h"

#include <array>
#include <cctype>
#include <string>

namespace Toolbox {

namespace {

constexpr std::array<std::string_view, DeviceHelper::DeviceIdCount> Names = {
    "Unknown",        "iPhone5C",    "iPhone5S",       "iPhone6",        "iPhone6Plus",    "iPhone6S",
    "iPhone6SPlus",   "iPhoneSE",    "iPhone7",        "iPhone7Plus",    "iPhone8",        "iPhone8Plus",
    "iPhoneX",        "iPhoneXR",    "iPhoneXS",       "iPhoneXSMax",    "iPhone11",       "iPhone11Pro",
    "iPhone11ProMax", "iPhoneSE2",   "iPhone12Mini",   "iPhone12",       "iPhone12Pro",    "iPhone12ProMax",
    "iPhone13Mini",   "iPhone13",    "iPhone13Pro",    "iPhone13ProMax", "iPhoneSE3",      "iPhone14",
    "iPhone14Plus",   "iPhone14Pro", "iPhone14ProMax", "iPhone15",       "iPhone15Plus",   "iPhone15Pro",
    "iPhone15ProMax", "iPhone16",    "iPhone16Plus",   "iPhone16Pro",    "iPhone16ProMax", "iPhone16e",
    "iPhone17",       "iPhoneAir",   "iPhone17Pro",    "iPhone17ProMax",
};

} // namespace

std::string_view DeviceHelper::Name(DeviceId model) {
    auto index = static_cast<std::size_t>(model);
    return index < Names.size() ? Names[index] : Names[0];
}

DeviceHelper::Flags DeviceHelper::FlagsFor(DeviceId model) {
    Flags result;
    std::string_view name = Name(model);
    if (name.starts_with("iPhoneX")) result.IsXFamily = true;
    // The number in the name ("iPhone14ProMax" -> 14); the SE models belong to no family.
    constexpr std::string_view prefix = "iPhone";
    if (name.starts_with(prefix) && name.size() > prefix.size() + 1 && std::isdigit(name[prefix.size()]) &&
        std::isdigit(name[prefix.size() + 1])) {
        int number = std::stoi(std::string(name.substr(prefix.size(), 2)));
        if (number >= 11 && number <= 19) result.IsFamily[number - 11] = true;
    }
    if (model == DeviceId::iPhoneAir) result.IsFamily[17 - 11] = true;
    return result;
}

const DeviceHelper::Detected& DeviceHelper::Detection() {
    // Nothing on this platform tells these models apart.
    static const Detected detected{DeviceId::Unknown, FlagsFor(DeviceId::Unknown)};
    return detected;
}

DeviceHelper::DeviceId DeviceHelper::Device() {
    return Detection().device;
}

const DeviceHelper::Flags& DeviceHelper::GetFlags() {
    return Detection().flags;
}

bool DeviceHelper::IsFamily(int number) {
    return number >= 11 && number <= 19 && GetFlags().IsFamily[number - 11];
}

} // namespace Toolbox
