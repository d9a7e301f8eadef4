#pragma once
// How the desktop's pretend adverts behave, read from "NativeAds.json" in the data folder:
//     { "fillRate": { "banner": 1, "interstitial": 0.5, "rewardedVideo": 1 },
//       "loadSeconds": 1, "advertSeconds": 5, "failedShowShare": 0, "bannerRefreshSeconds": 30 }
// Every member is optional. Without the file everything fills, loads in 1 s and runs 5 s; a file that
// can't be read as these settings gives the defaults and one log line.
#include <filesystem>
#include <string>

namespace platform {

struct NativeAdsSettings {
    // Share of loads that fill, per format (0 to 1).
    double bannerFill = 1;
    double interstitialFill = 1;
    double rewardedVideoFill = 1;
    double loadSeconds = 1;
    // How long a full-screen advert runs before it can be closed.
    double advertSeconds = 5;
    // Share of shows that fail (0 to 1).
    double failedShowShare = 0;
    double bannerRefreshSeconds = 30;

    // "NativeAds.json" in the persistent-data folder.
    static std::filesystem::path DefaultFile();
    // The file's settings; the defaults when it is missing or malformed (logged). `fromFile` tells
    // whether the file's values are used.
    static NativeAdsSettings Read(const std::filesystem::path& file, bool* fromFile = nullptr);
    // One line for the log: "fill 1/1/1, load 1 s, advert 5 s, failed shows 0, banner refresh 30 s".
    std::string Describe() const;
};

} // namespace platform
