/*
 * Reads the location reply and derives the opt-in, CCPA and ignored flags from it and the
 * configuration. Parse guarantees a country code and a region, which Apply stores in upper case
 * and matches against the configuration's lists.
 */
#include "telemetry/PrivacyFlowLocation.h"

#include "engine/core/Debug.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <cctype>

namespace {

// Changes ASCII letters only, whatever the locale. The configuration's entries are not converted,
// so they must be in upper case to match.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace

std::optional<PrivacyFlowLocation::Reply> PrivacyFlowLocation::Parse(const std::string& text) {
    Reply reply;
    if (engine::JsonResult read = engine::Json::Read(text, reply); !read) {
        engine::Debug::LogWarning("[PrivacyFlow] The location reply can't be read: " + read.message);
        return std::nullopt;
    }
    if (!reply.country || !reply.country->code || reply.country->code->empty()) return std::nullopt;
    // Apply skips a reply without a region, so an empty one lets the country still count.
    if (!reply.country->region) reply.country->region = "";
    return reply;
}

void PrivacyFlowLocation::Apply(const std::optional<Reply>& reply, const PrivacyFlowConfig* config) {
    if (reply && reply->country && reply->country->code && reply->country->region) {
        countryCode = Upper(*reply->country->code);
        countryRegion = Upper(*reply->country->region);
    }
    // The codes are already stored, so a later call with a configuration but no reply can still
    // set the flags.
    if (!config) return;
    if (countryCode && config->optInCountries) {
        const auto& list = *config->optInCountries;
        optInLocation = std::find(list.begin(), list.end(), *countryCode) != list.end();
    }
    if (countryCode && countryRegion && config->optOutStates) {
        const auto& list = *config->optOutStates;
        ccpaLocation =
            *countryCode == "US" && std::find(list.begin(), list.end(), *countryRegion) != list.end();
    }
    if (countryCode && countryRegion && config->ignoredLocations) {
        bool ignored = false;
        // An entry with an empty region covers the whole country; {"US", "TX"} covers only that
        // region.
        for (const auto& [country, region] : *config->ignoredLocations)
            if (country == *countryCode && (region.empty() || region == *countryRegion)) ignored = true;
        ignoredLocation = ignored;
    }
}
