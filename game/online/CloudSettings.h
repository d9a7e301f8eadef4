#pragma once
// The ids the game gives the game backend and the social network, kept as an asset rather than in code.
#include <memory>
#include <string>

struct CloudSettings {
    static constexpr const char* AssetType = "CloudSettings";
    static constexpr const char* Path = "CloudSettings";

    std::string titleId;
    std::string socialAppId;

    template <class V> void Fields(V& v) {
        v("titleId", titleId);
        v("socialAppId", socialAppId);
    }

    // The shipped settings; empty ids (and one log line) when the asset is missing.
    static std::shared_ptr<const CloudSettings> Load();
};
