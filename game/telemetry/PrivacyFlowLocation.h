#pragma once
// The geo-location service's reply and the rules that turn it, with the configuration, into the
// privacy flow's location flags. A rule whose inputs are missing leaves its flag as it was.
#include "telemetry/PrivacyFlowConfig.h"

#include <optional>
#include <string>

struct PrivacyFlowLocation {
    struct Country {
        std::optional<std::string> code;
        std::optional<std::string> region;
        template <class V> void Fields(V& v) {
            v("code", code);
            v("region", region);
        }
    };
    // The reply as the service sends it.
    struct Reply {
        std::optional<Country> country;
        template <class V> void Fields(V& v) { v("country", country); }
    };

    // The reply, or none when it has no usable country code (a missing region becomes "").
    static std::optional<Reply> Parse(const std::string& text);

    // What the rules work out; empty until known.
    std::optional<std::string> countryCode, countryRegion;
    std::optional<bool> optInLocation, ccpaLocation, ignoredLocation;

    // Runs the four rules in order against the reply (none: unknown) and the configuration.
    void Apply(const std::optional<Reply>& reply, const PrivacyFlowConfig* config);
};
