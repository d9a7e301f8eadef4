#pragma once
// The privacy flow's settings, a data asset at "PrivacyFlow/Settings" (Resources/TextAsset): whether its
// developer log writes, and the two addresses it downloads from (empty: no download). Loaded once.
#include <optional>
#include <string>

struct PrivacyFlowSettings {
    struct DevelopmentSettings {
        bool logging = true;
        template <class V> void Fields(V& v) { v("logging", logging); }
    };
    DevelopmentSettings developmentSettings;
    // The content server's folder of "PrivacyFlow.json" (https), and the geo-location service (https).
    std::string configBaseUrl;
    std::string locationUrl;
    template <class V> void Fields(V& v) {
        v("developmentSettings", developmentSettings);
        v("configBaseUrl", configBaseUrl);
        v("locationUrl", locationUrl);
    }

    static constexpr const char* PathForResourcesLoad = "PrivacyFlow/Settings";
    // The asset, read on the first call; none when it doesn't exist or can't be read.
    static const std::optional<PrivacyFlowSettings>& GetSettings();
    // Forgets what was read (tests).
    static void Forget();
};
