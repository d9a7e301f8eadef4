#pragma once
// The privacy flow's configuration: built into the game, cached in the data folder and refreshed from
// the content server. Members the JSON lacks keep these defaults; members it has that we don't know are
// skipped. A candidate replaces the current configuration only by the adoption rule (Adopts).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct PrivacyFlowConfig {
    // One popup's gate for one app (or for any app, under the key "").
    struct PlatformConfig {
        bool on = true;
        std::uint32_t maxShowCount = 0;          // 0: unlimited
        std::uint32_t interSessionFrequency = 1; // every n-th start
        std::uint32_t intraSessionFrequency = 1; // every n-th request in a run
        template <class V> void Fields(V& v) {
            v("on", on);
            v("maxShowCount", maxShowCount);
            v("interSessionFrequency", interSessionFrequency);
            v("intraSessionFrequency", intraSessionFrequency);
        }
    };
    struct Localisation {
        std::optional<std::vector<std::string>> strings;
        // The text at the index, or none past the end.
        std::optional<std::string> GetString(std::size_t index) const;
        template <class V> void Fields(V& v) { v("strings", strings); }
    };
    struct ATTConfig {
        bool on = true;
        std::uint32_t wait = 0;
        template <class V> void Fields(V& v) {
            v("on", on);
            v("wait", wait);
        }
    };
    struct PopupConfig {
        std::string id;
        std::optional<std::map<std::string, PlatformConfig>> ios, google, amazon;
        std::optional<std::map<std::string, Localisation>> localisations;
        // Gate checks that reached the intra-session step in this run; not part of the file.
        std::uint32_t intraSessionCounter = 0;
        template <class V> void Fields(V& v) {
            v("id", id);
            v("ios", ios);
            v("google", google);
            v("amazon", amazon);
            v("localisations", localisations);
        }
    };

    bool cmp = true;
    bool killSwitch = false;
    std::string version;
    std::string privacyPolicyUrl;
    std::string termsAndConditionsUrl;
    std::optional<std::map<std::string, ATTConfig>> attRequest;
    std::optional<std::vector<std::string>> optInCountries;
    std::optional<std::vector<std::string>> optOutStates;
    std::optional<std::map<std::string, std::string>> ignoredLocations;
    std::optional<PopupConfig> privacyPolicyPopupConfig;
    std::optional<PopupConfig> privacyPolicyAndTargetedAdsPopupConfig;
    std::optional<PopupConfig> viewPopupConfig;
    std::optional<PopupConfig> revokePopupConfig;

    template <class V> void Fields(V& v) {
        v("cmp", cmp);
        v("killSwitch", killSwitch);
        v("version", version);
        v("privacyPolicyUrl", privacyPolicyUrl);
        v("termsAndConditionsUrl", termsAndConditionsUrl);
        v("attRequest", attRequest);
        v("optInCountries", optInCountries);
        v("optOutStates", optOutStates);
        v("ignoredLocations", ignoredLocations);
        v("privacyPolicyPopupConfig", privacyPolicyPopupConfig);
        v("privacyPolicyAndTargetedAdsPopupConfig", privacyPolicyAndTargetedAdsPopupConfig);
        v("viewPopupConfig", viewPopupConfig);
        v("revokePopupConfig", revokePopupConfig);
    }

    // Text slots of each popup: the "english" texts must fill at least these.
    static constexpr std::size_t PrivacyPolicySlots = 5;
    static constexpr std::size_t PrivacyPolicyAndTargetedAdsSlots = 7;
    static constexpr std::size_t ViewSlots = 6;
    static constexpr std::size_t RevokeSlots = 4;

    // A parsed configuration that passes Check, or null (one logged line says why).
    static std::shared_ptr<PrivacyFlowConfig> Parse(const std::string& text, const std::string& source);
    // Why the configuration can't be used (empty when it can): a valid version, the four popups each
    // with an id and enough "english" texts, https pages.
    std::string Check() const;

    // Version components (2 to 4 non-negative integers), or none when the text is not a version.
    static std::optional<std::vector<std::uint32_t>> ParseVersion(const std::string& text);
    // The adoption rule: the candidate replaces the current one only with a higher version of the same
    // major number. An absent component counts lower than any present one (1.2 < 1.2.0).
    static bool Adopts(const PrivacyFlowConfig* current, const PrivacyFlowConfig& candidate);
};
