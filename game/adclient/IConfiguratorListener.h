#pragma once
// Told, on the main thread, how the start of the ad client ended; the error only on failure.
#include <optional>
#include <string>

class IConfiguratorListener {
public:
    virtual ~IConfiguratorListener() = default;
    virtual void OnQadsInitialized(bool isInitialized, const std::optional<std::string>& error) = 0;
};
