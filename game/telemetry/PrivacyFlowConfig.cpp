/*
 * Turns configuration text into a usable PrivacyFlowConfig and decides whether one configuration
 * may replace another. Parse reads the JSON and then runs Check, so a caller gets either a fully
 * checked object or null. Adopts compares the versions of two configurations through the same
 * ParseVersion that Check uses. Nothing here keeps state between calls.
 */
#include "telemetry/PrivacyFlowConfig.h"

#include "engine/core/Debug.h"
#include "engine/json/Json.h"

#include <charconv>

// None both when the localisation has no list at all and when the index is past its end, so
// callers need no range check of their own.
std::optional<std::string> PrivacyFlowConfig::Localisation::GetString(std::size_t index) const {
    if (!strings || index >= strings->size()) return std::nullopt;
    return (*strings)[index];
}

std::shared_ptr<PrivacyFlowConfig> PrivacyFlowConfig::Parse(const std::string& text,
                                                            const std::string& source) {
    auto config = std::make_shared<PrivacyFlowConfig>();
    if (engine::JsonResult read = engine::Json::Read(text, *config); !read) {
        engine::Debug::LogWarning("[PrivacyFlow] The configuration from " + source +
                                  " can't be read: " + read.message);
        return nullptr;
    }
    // Members absent from the JSON keep their defaults without a read error, so an empty version
    // or a missing popup is only caught here.
    if (std::string why = config->Check(); !why.empty()) {
        engine::Debug::LogWarning("[PrivacyFlow] The configuration from " + source + " is refused: " + why);
        return nullptr;
    }
    return config;
}

namespace {

bool IsHttps(const std::string& url) {
    return url.rfind("https://", 0) == 0 && url.size() > 8;
}

// Returns the reason for refusal, or an empty string when the popup is usable. Only the "english"
// texts are counted, because they are the fallback for other languages; a shorter list in another
// language passes.
std::string CheckPopup(const std::optional<PrivacyFlowConfig::PopupConfig>& popup, const char* name,
                       std::size_t slots) {
    if (!popup) return std::string(name) + " is missing";
    if (popup->id.empty()) return std::string(name) + " has no id";
    const PrivacyFlowConfig::Localisation* english = nullptr;
    if (popup->localisations) {
        auto found = popup->localisations->find("english");
        if (found != popup->localisations->end()) english = &found->second;
    }
    if (!english || !english->strings || english->strings->size() < slots)
        return std::string(name) + " needs at least " + std::to_string(slots) + " english texts";
    return {};
}

} // namespace

std::string PrivacyFlowConfig::Check() const {
    if (!ParseVersion(version)) return "the version \"" + version + "\" is not a version number";
    if (!IsHttps(privacyPolicyUrl)) return "the privacy policy page is not an https address";
    if (!IsHttps(termsAndConditionsUrl)) return "the terms page is not an https address";
    // Reports the first failing popup in this order, so a configuration with several faults names
    // one at a time.
    for (std::string why :
         {CheckPopup(privacyPolicyPopupConfig, "privacyPolicyPopupConfig", PrivacyPolicySlots),
          CheckPopup(privacyPolicyAndTargetedAdsPopupConfig, "privacyPolicyAndTargetedAdsPopupConfig",
                     PrivacyPolicyAndTargetedAdsSlots),
          CheckPopup(viewPopupConfig, "viewPopupConfig", ViewSlots),
          CheckPopup(revokePopupConfig, "revokePopupConfig", RevokeSlots)})
        if (!why.empty()) return why;
    return {};
}

// Splits at the dots and needs each part to be a plain number: "1.2.0" gives {1, 2, 0}, while "1",
// "1..2", "1.2b" and "1.-2" give none.
std::optional<std::vector<std::uint32_t>> PrivacyFlowConfig::ParseVersion(const std::string& text) {
    std::vector<std::uint32_t> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = text.find('.', start);
        std::string_view part(text.data() + start, (dot == std::string::npos ? text.size() : dot) - start);
        std::uint32_t value = 0;
        auto r = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first non-digit without an error, so the end pointer must be
        // compared too. A part too large for 32 bits sets the error code and is refused.
        if (part.empty() || r.ec != std::errc() || r.ptr != part.data() + part.size()) return std::nullopt;
        parts.push_back(value);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    return parts;
}

bool PrivacyFlowConfig::Adopts(const PrivacyFlowConfig* current, const PrivacyFlowConfig& candidate) {
    auto next = ParseVersion(candidate.version);
    if (!next) return false;
    // With nothing to compare against, a valid candidate of any major number is taken.
    if (!current) return true;
    auto now = ParseVersion(current->version);
    if (!now) return true; // the current one can't be compared: any valid candidate is better
    if ((*next)[0] != (*now)[0]) return false;
    // Component by component; an absent one is lower than any present one.
    for (std::size_t i = 1; i < 4; ++i) {
        bool hasNext = i < next->size(), hasNow = i < now->size();
        if (!hasNext && !hasNow) return false;
        if (hasNext != hasNow) return hasNext;
        if ((*next)[i] != (*now)[i]) return (*next)[i] > (*now)[i];
    }
    return false;
}
