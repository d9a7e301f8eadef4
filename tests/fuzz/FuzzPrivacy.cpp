// The privacy flow's downloaded configuration and the geo-location service's answer, and the rules that
// turn the two into the flow's location flags.
#include "FuzzSupport.h"

#include "telemetry/PrivacyFlowConfig.h"
#include "telemetry/PrivacyFlowLocation.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    if (size == 0) return 0;
    const std::string text(fuzz::Text(data + 1, size - 1));
    if (data[0] % 2 == 0) {
        // A configuration, tried against itself as the current one.
        auto config = PrivacyFlowConfig::Parse(text, "fuzz");
        (void)PrivacyFlowConfig::ParseVersion(text);
        if (config && PrivacyFlowConfig::Adopts(config.get(), *config))
            fuzz::Fail("a configuration replaces itself");
        // Kept as read: what it writes reads back the same.
        fuzz::ReadWriteRead<PrivacyFlowConfig>(text);
        return 0;
    }
    // A location answer, then (after a NUL) the configuration its rules run against.
    const std::size_t cut = text.find('\0');
    const auto reply = PrivacyFlowLocation::Parse(text.substr(0, cut));
    const auto config =
        cut == std::string::npos ? nullptr : PrivacyFlowConfig::Parse(text.substr(cut + 1), "fuzz");
    PrivacyFlowLocation location;
    location.Apply(reply, config.get());
    if (reply && !location.countryCode) fuzz::Fail("a usable answer gave no country");
    return 0;
}
