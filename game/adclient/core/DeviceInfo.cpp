#include "adclient/core/DeviceInfo.h"

#include <algorithm>

std::string DeviceInfo::GetSystemLanguage() {
    // The language source of this build answers English.
    std::string code = "en";
    std::replace(code.begin(), code.end(), '_', '-');
    return code;
}
