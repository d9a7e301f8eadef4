/*
 * Turns a completed puzzle into two addresses and a local picture. Completing a puzzle drops the
 * last picture, rebuilds the addresses and starts a download that fills path and bytes once the
 * file is written; until then, or after a failure, the getters fall back to the default pair that
 * StartCR fills. Both coroutines set a file's path and its bytes together, since a post may use
 * either.
 */
#include "online/SocialShare.h"

#include "foundation/config/AWS.h"
#include "foundation/config/AWSConfig.h"
#include "foundation/config/WebRequestExtensions.h"
#include "foundation/text/Localisation.h"
#include "telemetry/CrashReporting.h"

#include "engine/core/Debug.h"
#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Resources.h"
#include "engine/net/WebRequest.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>

using engine::SystemLanguage;

// The share site keeps English at its root and each other language in a folder of its table's name.
std::string SocialShare::LanguageFolder(SystemLanguage language) {
    // The table's name doubles as the folder name, so renaming a string table would also change
    // the addresses built here.
    std::string name = Localisation::TableName(language);
    return name == "english" ? "" : name + "/";
}

std::string SocialShare::DefaultSourceName(SystemLanguage language) {
    std::string name = Localisation::TableName(language);
    // The cast keeps toupper defined for a negative char. "english" becomes "English", giving
    // "SocialShareDefaultEnglish.jpg".
    name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    return "SocialShareDefault" + name + ".jpg";
}

std::string SocialShare::PuzzleNumberText(int number) {
    char text[16];
    // The width is a minimum, so 5001 stays "5001"; 16 characters hold any 32-bit int with its
    // sign and terminator.
    std::snprintf(text, sizeof text, "%03d", number);
    return text;
}

std::shared_ptr<const SocialShare::Settings> SocialShare::LoadSettings() {
    return engine::Resources::Load<Settings>(Settings::Path);
}

// For puzzle 7 in Spanish the picture address ends in "/images/puzzle_completed/spanish/007.jpg"
// and the share page in "/redirects/spanish/007.php". Both are cleared first, so a base that is
// missing now cannot leave the previous puzzle's address behind.
void SocialShare::BuildUrls(int number) {
    const std::string folder = LanguageFolder(Localisation::Language());
    const std::string digits = PuzzleNumberText(number);
    imageUrl.clear();
    facebookShareUrl.clear();

    // A missing base is a matter of the build, so it is said once a run, not at every puzzle.
    if (auto bucket = Common::AWS::Bucket(); bucket && AWSConfig::IsAllowedAddress(*bucket))
        imageUrl = *bucket + "/images/puzzle_completed/" + folder + digits + ".jpg";
    else if (!warnedNoBucket_) {
        warnedNoBucket_ = true;
        engine::Debug::LogWarning("[SocialShare] No https storage address: puzzles have no picture address "
                                  "and the default picture is shared");
    }

    auto settings = LoadSettings();
    if (settings && AWSConfig::IsAllowedAddress(settings->shareSite))
        facebookShareUrl = settings->shareSite + "/redirects/" + folder + digits + ".php";
    else if (!warnedNoShareSite_) {
        warnedNoShareSite_ = true;
        engine::Debug::LogWarning("[SocialShare] No https share site: puzzles have no share page");
    }
}

void SocialShare::OnCompletedPuzzle(int number, bool replaying) {
    if (replaying) return;
    // Dropped before the download starts, so that the getters give the default picture meanwhile
    // and not the previous puzzle's.
    path.reset();
    bytes.reset();
    BuildUrls(number);
    if (imageUrl.empty()) return; // the default picture stays the one to share
    StartCoroutine(DownloadCR(imageUrl));
}

// The address is taken by value because the coroutine outlives the call, and imageUrl may be
// rebuilt while the request is under way.
engine::Routine SocialShare::DownloadCR(std::string url) {
    auto request = engine::WebRequest::GetTexture(url);
    co_await request->SendWebRequest();
    if (WebRequestExtensions::IsAnyError(*request)) {
        engine::Debug::LogWarning("[SocialShare] " + url + ": " + request->Error());
        co_return;
    }
    auto texture = WebRequestExtensions::GetTexture(*request);
    // A texture that could not be decoded gives an empty vector, which takes the same failure
    // branch as a failed write.
    std::vector<std::uint8_t> png =
        texture ? engine::ImageCodec::EncodeToPNG(*texture) : std::vector<std::uint8_t>{};
    const std::string file = (engine::Folders::PersistentDataPath() / DownloadFileName).string();
    // Written to a temporary file and renamed over the old picture, so a crash leaves one or the other.
    if (png.empty() || !engine::Files::WriteBytes(file, png)) {
        engine::Debug::LogError("[SocialShare] The puzzle's picture could not be kept in " + file);
        // Path and bytes go together, so a post never pairs one picture's file with another's bytes.
        path.reset();
        bytes.reset();
        co_return;
    }
    path = file;
    bytes = std::move(png);
}

engine::Routine SocialShare::StartCR() {
    const std::string source =
        (engine::Folders::StreamingAssetsPath() / DefaultSourceName(Localisation::Language())).string();
    const std::filesystem::path& data = engine::Folders::PersistentDataPath();
    // Joined to an empty folder, the file name alone would be a path relative to the working
    // directory.
    if (data.empty()) throw std::runtime_error("Application.persistentDataPath=" + data.string());
    const std::string destination = (data / DefaultFileName).string();

    auto request = engine::WebRequest::Get(source);
    co_await request->SendWebRequest();
    if (WebRequestExtensions::IsAnyError(*request)) {
        engine::Debug::LogWarning("[SocialShare] The default picture " + source +
                                  " could not be read: " + request->Error());
        // Only a failed write clears the default pair; a failed read leaves it as it was.
        co_return;
    }
    const std::vector<std::uint8_t>& read = request->Bytes();
    if (!engine::Files::WriteBytes(destination, read)) {
        // The error is built to be reported, not thrown: crash reporting gets it when there is an
        // instance, and the log gets it either way.
        std::runtime_error error("[SocialShare] The default picture could not be written to " + destination);
        if (CrashReporting* reporting = CrashReporting::Instance()) reporting->ReportException(error);
        engine::Debug::LogError(error.what());
        defaultPath.reset();
        defaultBytes.reset();
        co_return;
    }
    defaultPath = destination;
    // Copied, because the bytes belong to the request, which ends with this coroutine.
    defaultBytes = read;
}
