#pragma once
// Data assets by type and path, from the Resources folder:
//   Resources/<AssetType>/<path>.json   a record filled by the JSON reader
//   Resources/TextAsset/<path>.<ext>    a text asset
// The same path can hold assets of several types ("english" is a puzzle catalogue and a string table).
// A missing or unreadable asset gives none and one log line. Loaded assets are kept for the run.
//
// An asset class names its folder and may finish itself once read:
//     struct StringTableAsset {
//         static constexpr const char* AssetType = "StringTable";
//         std::vector<std::string> ids;
//         template <class V> void Fields(V& v) { v("ids", ids); }
//         void OnLoaded() { count = int(ids.size()); }   // optional
//     };
#include "engine/io/TextAsset.h"
#include "engine/json/Json.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

template <class T>
concept DataAsset = JsonRecord<T> && requires {
    std::string_view(T::AssetType);
};

class Resources {
public:
    template <DataAsset T> static std::shared_ptr<const T> Load(std::string_view path);

    // The parsed JSON of an asset, for callers that read it without a record class.
    static std::shared_ptr<const nlohmann::json> LoadJson(std::string_view type, std::string_view path);

    static std::shared_ptr<const TextAsset> LoadText(std::string_view path);

    // The file an asset of this type and path would come from; none when the path is refused.
    static std::optional<std::filesystem::path> AssetFile(std::string_view type, std::string_view path);

    // Drops the cached assets that nobody holds any more; returns how many.
    static std::size_t UnloadUnusedAssets();
    // Forgets everything (tests switch the assets folder between cases).
    static void ClearCache();

private:
    static std::optional<std::string> ReadAssetText(std::string_view type, std::string_view path);
    static std::shared_ptr<const void> Cached(std::string_view type, std::string_view path);
    static void Keep(std::string_view type, std::string_view path, std::shared_ptr<const void> asset);
    static void LogBad(std::string_view type, std::string_view path, std::string_view why);
};

template <DataAsset T> std::shared_ptr<const T> Resources::Load(std::string_view path) {
    const std::string_view type(T::AssetType);
    if (auto hit = Cached(type, path)) return std::static_pointer_cast<const T>(hit);
    auto text = ReadAssetText(type, path);
    if (!text) return nullptr;
    auto asset = std::make_shared<T>();
    if (JsonResult r = Json::Read(*text, *asset); !r) {
        LogBad(type, path, r.message);
        return nullptr;
    }
    if constexpr (requires(T & t) { t.OnLoaded(); }) asset->OnLoaded();
    Keep(type, path, asset);
    return asset;
}

} // namespace engine
