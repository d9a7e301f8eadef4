#pragma once
#include <string>

class DeviceInfo {
public:
    // The device's language code with "-" between its parts ("en", "pt-BR").
    static std::string GetSystemLanguage();
};
