#pragma once
// Which phone the game runs on, for layouts that must dodge a notch or a camera island. The table knows
// one outside maker's phones only; on this platform nothing is detected, so the model is Unknown and
// every flag stays false.
#include <string_view>

namespace Toolbox {

class DeviceHelper {
public:
    // Release order.
    enum class DeviceId {
        Unknown = 0,
        iPhone5C,
        iPhone5S,
        iPhone6,
        iPhone6Plus,
        iPhone6S,
        iPhone6SPlus,
        iPhoneSE,
        iPhone7,
        iPhone7Plus,
        iPhone8,
        iPhone8Plus,
        iPhoneX,
        iPhoneXR,
        iPhoneXS,
        iPhoneXSMax,
        iPhone11,
        iPhone11Pro,
        iPhone11ProMax,
        iPhoneSE2,
        iPhone12Mini,
        iPhone12,
        iPhone12Pro,
        iPhone12ProMax,
        iPhone13Mini,
        iPhone13,
        iPhone13Pro,
        iPhone13ProMax,
        iPhoneSE3,
        iPhone14,
        iPhone14Plus,
        iPhone14Pro,
        iPhone14ProMax,
        iPhone15,
        iPhone15Plus,
        iPhone15Pro,
        iPhone15ProMax,
        iPhone16,
        iPhone16Plus,
        iPhone16Pro,
        iPhone16ProMax,
        iPhone16e,
        iPhone17,
        iPhoneAir,
        iPhone17Pro,
        iPhone17ProMax,
    };
    static constexpr int DeviceIdCount = 46;

    struct Flags {
        bool IsXFamily = false;
        // Index n - 11 for the family of model number n (11 to 19).
        bool IsFamily[9] = {};
        bool IsiOS12OrHigher = false, IsiOS13OrHigher = false, IsiOS14OrHigher = false,
             IsiOS14Point5OrHigher = false, IsiOS15OrHigher = false, IsiOS16OrHigher = false,
             IsiOS17OrHigher = false, IsiOS18OrHigher = false, IsiOS26OrHigher = false;
    };

    // Detected on first use.
    static DeviceId Device();
    static const Flags& GetFlags();
    static bool IsXFamily() { return GetFlags().IsXFamily; }
    // Family of model number 11 to 19; false for any other number.
    static bool IsFamily(int number);

    static bool HasNotch() { return false; }
    static bool HasDynamicIsland() { return false; }
    static bool IsDeviceSimulator() { return false; }

    // The family flags a model sets (the version flags come from the operating system, none here).
    static Flags FlagsFor(DeviceId model);
    static std::string_view Name(DeviceId model);

private:
    struct Detected {
        DeviceId device = DeviceId::Unknown;
        Flags flags;
    };
    static const Detected& Detection();
};

// Never inside a device simulator on this platform.
class DeviceSimulatorHelper {
public:
    static bool IsRunningInDeviceSimulator() { return false; }
};

} // namespace Toolbox
