#pragma once
// One value of the remote-config service as the service keeps it: text, read as the type the caller
// asks for. A key the service doesn't hold reads as its static default: "" (false, 0, 0.0).
#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

enum class RemoteConfigValueSource { Static, Default, Remote };

// A value that can't be read as the asked-for type.
class RemoteConfigValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RemoteConfigValue {
    std::string text;
    RemoteConfigValueSource source = RemoteConfigValueSource::Static;

    // "true", "1", "yes", "on" (any case) are true; "false", "0", "no", "off" and "" are false.
    bool BooleanValue() const;
    std::int64_t LongValue() const;
    double DoubleValue() const;
    const std::string& StringValue() const { return text; }
};

} // namespace platform
