/*
 * Turns a JSON text file into the numbers that steer the pretend adverts, and prints them as one
 * line. Reading is all or nothing: each member is range-checked by a shared helper that throws,
 * and the throw is caught once, in Read, which then falls back to the untouched defaults.
 */
#include "platform/nativeads/NativeAdsSettings.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {

// A number member in [low, high]; absent keeps the value. Throws on a wrong type or range.
void Number(const nlohmann::json& object, const char* key, double& value, double low, double high) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_number()) throw std::runtime_error(std::string("\"") + key + "\" is not a number");
    const double read = it->get<double>();
    // Written as a negated "in range" test so that a NaN would fail as well. Both ends are
    // allowed: a banner fill of 1 passes, 1.5 throws.
    if (!(read >= low && read <= high))
        throw std::runtime_error(std::string("\"") + key + "\" is out of range");
    value = read;
}

} // namespace

std::filesystem::path NativeAdsSettings::DefaultFile() {
    return engine::Folders::PersistentDataPath() / "NativeAds.json";
}

NativeAdsSettings NativeAdsSettings::Read(const std::filesystem::path& file, bool* fromFile) {
    if (fromFile) *fromFile = false;
    NativeAdsSettings settings;
    auto text = engine::Files::ReadText(file);
    // A missing file is normal, so the defaults go back without a log line.
    if (!text) return settings;
    try {
        const nlohmann::json tree = nlohmann::json::parse(*text);
        if (!tree.is_object()) throw std::runtime_error("not a JSON object");
        // Filled apart from `settings`, so a late failure leaves no half-read mix: with a valid
        // "fillRate" but "loadSeconds" at 4000, the fill values are dropped too.
        NativeAdsSettings read;
        if (auto fill = tree.find("fillRate"); fill != tree.end()) {
            if (!fill->is_object()) throw std::runtime_error("\"fillRate\" is not an object");
            Number(*fill, "banner", read.bannerFill, 0, 1);
            Number(*fill, "interstitial", read.interstitialFill, 0, 1);
            Number(*fill, "rewardedVideo", read.rewardedVideoFill, 0, 1);
        }
        Number(tree, "loadSeconds", read.loadSeconds, 0, 3600);
        Number(tree, "advertSeconds", read.advertSeconds, 0, 3600);
        Number(tree, "failedShowShare", read.failedShowShare, 0, 1);
        Number(tree, "bannerRefreshSeconds", read.bannerRefreshSeconds, 1, 3600);
        // Set only once every member has passed.
        if (fromFile) *fromFile = true;
        return read;
    } catch (const std::exception& ex) {
        engine::Debug::LogWarning("[NativeAdsSettings] " + file.string() + " can't be used (" + ex.what() +
                                  "): the pretend adverts use their defaults");
        return settings;
    }
}

std::string NativeAdsSettings::Describe() const {
    return engine::Format(
        "fill {0}/{1}/{2} (banner/interstitial/rewarded), load {3} s, advert {4} s, failed shows {5}, "
        "banner refresh {6} s",
        bannerFill, interstitialFill, rewardedVideoFill, loadSeconds, advertSeconds, failedShowShare,
        bannerRefreshSeconds);
}

} // namespace platform
