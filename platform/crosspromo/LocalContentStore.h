#pragma once
// The desktop game's content store: without a base address the catalogue and icons are the files that
// ship in assets/MoreGames/ (read with a frame's delay, like a download); with an https base they are
// fetched from there. Click tracking goes out only to an https tracking base; without one it is logged.
// The bases come from Resources/Settings/MoreGamesSettings.json ({"contentBase": "", "trackingBase": ""}).
#include "platform/crosspromo/ContentStore.h"

#include <filesystem>

namespace platform {

class LocalContentStore : public ContentStore {
public:
    struct Settings {
        std::string contentBase;
        std::string trackingBase;
        template <class V> void Fields(V& v) {
            v("contentBase", contentBase);
            v("trackingBase", trackingBase);
        }
    };
    // The settings asset, or empty bases when it is missing or unreadable (logged).
    static Settings LoadSettings();

    LocalContentStore(std::filesystem::path folder, Settings settings);

    Poll Fetch(const std::string& file, const std::string& query, std::size_t maxBytes) override;
    Poll Track(const std::string& query) override;

private:
    std::filesystem::path folder_;
    Settings settings_;
};

} // namespace platform
