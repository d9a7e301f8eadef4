#pragma once
// What a post about a completed puzzle would carry: the address of the puzzle's share page, the address
// of its completion picture, and a local copy of that picture (with the language's default picture as
// the fallback). Nothing in the game posts yet, so nothing calls it beyond registering the manager.
#include "foundation/Singleton.h"

#include "engine/app/SystemLanguage.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SocialShare : public Singleton<SocialShare> {
public:
    // The share site's base address (the pages that carry a post's preview), kept as an asset. Empty
    // when none is shipped.
    struct Settings {
        static constexpr const char* AssetType = "Settings";
        static constexpr const char* Path = "SocialShareSettings";

        std::string shareSite;

        template <class V> void Fields(V& v) { v("shareSite", shareSite); }
    };

    static constexpr const char* DownloadFileName = "SocialShare.png";
    static constexpr const char* DefaultFileName = "SocialShareDefault.jpg";

    // "spanish/", "french/", "italian/", "german/"; nothing for English.
    static std::string LanguageFolder(engine::SystemLanguage language);
    // "SocialShareDefault<Language>.jpg" in the streaming assets; English for any other language.
    static std::string DefaultSourceName(engine::SystemLanguage language);
    // At least three digits: 7 is "007".
    static std::string PuzzleNumberText(int number);

    const std::string& GetFacebookShareUrl() const { return facebookShareUrl; }
    const std::string& GetImageUrl() const { return imageUrl; }
    // The downloaded picture when there is one, else the default copy; none when both are missing.
    const std::optional<std::string>& GetPath() const { return path ? path : defaultPath; }
    const std::optional<std::vector<std::uint8_t>>& GetBytes() const { return bytes ? bytes : defaultBytes; }

    // A puzzle was completed: its addresses are built and its picture fetched (replays change nothing).
    void OnCompletedPuzzle(int number, bool replaying);
    // Copies the language's default picture into the data folder.
    engine::Routine StartCR();

    // Builds both addresses for the puzzle in the run's language, from the storage bucket (AWS) and the
    // share site. An address whose base is missing or not https (AWSConfig::IsAllowedAddress) stays
    // empty, with one log line a run.
    void BuildUrls(int number);

    std::optional<std::string> defaultPath;
    std::optional<std::vector<std::uint8_t>> defaultBytes;
    std::optional<std::string> path;
    std::optional<std::vector<std::uint8_t>> bytes;
    std::string imageUrl;
    std::string facebookShareUrl;

private:
    engine::Routine DownloadCR(std::string url);
    static std::shared_ptr<const Settings> LoadSettings();

    bool warnedNoBucket_ = false;
    bool warnedNoShareSite_ = false;
};
