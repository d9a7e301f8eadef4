/*
 * Exercises the picture and page a player shares after a puzzle, from address building to the
 * files on disk. A completed puzzle starts a download; if it succeeds its bytes become the shared
 * picture, and if it fails the default picture copied by StartCR is used, or nothing when that
 * copy failed too. Settings and pictures come from temporary folders and a loopback server, whose
 * replies are polled for once a frame. The settings are cached, so a test that rewrites them has
 * to reset the caches before they count.
 */
#include "online/SocialShare.h"

#include "foundation/config/AWS.h"
#include "foundation/text/Localisation.h"
#include "telemetry/CrashReporting.h"

#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/KeyValueStore.h"
#include "engine/net/LoopbackServer.h"
#include "engine/net/WebTransport.h"

#include "game/LogCapture.h"
#include "game/support/ScopedCrashReporter.h"
#include "game/support/TempAssets.h"
#include "game/support/World.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

using engine::SystemLanguage;

namespace {

const SystemLanguage kLanguages[] = {SystemLanguage::English, SystemLanguage::German, SystemLanguage::French,
                                     SystemLanguage::Spanish, SystemLanguage::Italian};

// Different shades give different bytes, so a test can tell which picture it got. The data is PNG
// even where the name served ends in .jpg.
std::vector<std::uint8_t> PictureBytes(std::uint8_t shade) {
    engine::Texture picture;
    picture.SetPixels(2, 2, std::vector<std::uint8_t>(2 * 2 * 4, shade));
    return engine::ImageCodec::EncodeToPNG(picture);
}

class SocialShareTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse, so the world and its frame hook go before the transport
    // the hook polls, and the server and temporary folders go last.
    TempAssets assets;
    TempFolder data;
    // Read here, before the constructor body points the folder elsewhere, so the destructor can
    // put it back.
    std::filesystem::path previousData = engine::Folders::PersistentDataPath();
    testnet::LoopbackServer server;
    engine::WebTransport transport;
    ScopedCrashReporter crashes;
    World world;
    SocialShare* share = nullptr;

    SocialShareTest() {
        engine::Folders::SetPersistentDataPath(data.path);
        // The transport belongs to the test and moves on when polled, so each frame does that
        // early, ahead of the frame's later work.
        world.player.AddFrameHook(engine::FramePhase::EarlyUpdate, [this] { transport.Poll(); });
        nlohmann::json languages = nlohmann::json::array();
        for (SystemLanguage l : kLanguages)
            languages.push_back(static_cast<int>(l));
        // The settings are written before SocialShare is added, so its first read finds them.
        assets.Write("Localisation", "Localisation", {{"supportedLanguages", languages}});
        // The loopback server stands in for both sites: everything lives under its /files/.
        assets.Write("Settings", "AWSSettings", {{"cloudfrontBucket", server.Url("/files/cdn")}});
        assets.Write("Settings", "SocialShareSettings", {{"shareSite", server.Url("/files/site")}});
        Common::AWS::Reset();
        world.Add<CrashReporting>("CrashReporting");
        share = world.Add<SocialShare>("SocialShare");
        world.Frames(1);
        UseLanguage(SystemLanguage::English);
    }
    ~SocialShareTest() override {
        Common::AWS::Reset();
        // The stored choice is removed first, or it would win over the English asked for here; the
        // second delete clears the key in case the load stored one.
        engine::KeyValueStore::Instance()->DeleteKey(Localisation::PreferredLanguageKey);
        Localisation::Load(SystemLanguage::English);
        engine::KeyValueStore::Instance()->DeleteKey(Localisation::PreferredLanguageKey);
        engine::Folders::SetPersistentDataPath(previousData);
    }

    // The player's stored choice wins over the device's language (and an earlier test's launches would
    // choose English), so the language is stored as the choice.
    void UseLanguage(SystemLanguage language) {
        engine::KeyValueStore::Instance()->SetString(Localisation::PreferredLanguageKey,
                                                     engine::ToString(language));
        Localisation::Load(language);
        EXPECT_EQ(Localisation::Language(), language);
    }
    void WriteDefaultPicture(const std::string& name, std::vector<std::uint8_t> bytes) {
        ASSERT_TRUE(engine::Files::WriteBytes(engine::Folders::StreamingAssetsPath() / name, bytes));
    }
    // Frames, with a real pause so the loopback server can answer, until the predicate holds.
    bool FramesUntil(const std::function<bool()>& done) {
        // The wait has an upper limit, so a reply that never comes fails the test instead of
        // hanging it; the predicate is asked once more at the end.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            world.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // The default picture copied, and one completed puzzle's download ended.
    void CopyDefault() {
        bool ended = false;
        struct Host : engine::Component {};
        auto* host = world.Add<Host>("Host");
        // The lambda captures nothing and takes its pointers as parameters: those are copied into
        // the coroutine's frame, while captures would die with the temporary lambda at the end of
        // this statement, with the coroutine still waiting.
        host->StartCoroutine([](SocialShare* s, bool* flag) -> engine::Routine {
            co_await s->StartCR();
            *flag = true;
        }(share, &ended));
        ASSERT_TRUE(FramesUntil([&] { return ended; }));
    }
    // A completed puzzle, and frames until its download has ended: a success keeps a picture, every
    // failure says so in a line.
    void Complete(int number) {
        // Made before the call, because a failure may be logged right away.
        LogCapture log;
        share->OnCompletedPuzzle(number, false);
        // The wait relies on OnCompletedPuzzle emptying path: a picture kept from the puzzle
        // before would otherwise end it at once.
        EXPECT_TRUE(FramesUntil([&] { return share->path.has_value() || log.Contains("[SocialShare]"); }));
    }
};

TEST_F(SocialShareTest, AddressesCarryTheLanguageFolderAndAtLeastThreeDigits) {
    LogCapture quiet;
    const std::string cdn = server.Url("/files/cdn"), site = server.Url("/files/site");
    const std::pair<SystemLanguage, std::string> folders[] = {{SystemLanguage::English, ""},
                                                              {SystemLanguage::German, "german/"},
                                                              {SystemLanguage::French, "french/"},
                                                              {SystemLanguage::Spanish, "spanish/"},
                                                              {SystemLanguage::Italian, "italian/"}};
    const std::pair<int, std::string> numbers[] = {{5, "005"}, {42, "042"}, {100, "100"}, {1234, "1234"}};
    for (const auto& [language, folder] : folders) {
        UseLanguage(language);
        for (const auto& [number, digits] : numbers) {
            SCOPED_TRACE(std::string(engine::ToString(language)) + " " + std::to_string(number));
            // One number gives both addresses. For German and 5 they end in german/005.jpg and
            // german/005.php; English has no folder, and 1234 keeps its four digits because the
            // padding is only a minimum.
            share->BuildUrls(number);
            EXPECT_EQ(share->GetImageUrl(), cdn + "/images/puzzle_completed/" + folder + digits + ".jpg");
            EXPECT_EQ(share->GetFacebookShareUrl(), site + "/redirects/" + folder + digits + ".php");
        }
    }
}

TEST_F(SocialShareTest, WithoutAnHttpsBaseNoAddressIsMadeAndNothingIsFetched) {
    LogCapture log;
    // The last base has a loopback host, as the test server does, but the scheme still rules it
    // out.
    for (const char* base : {"", "http://cdn.example.com", "ftp://127.0.0.1"}) {
        SCOPED_TRACE(base);
        assets.Write("Settings", "AWSSettings", {{"cloudfrontBucket", base}});
        assets.Write("Settings", "SocialShareSettings", {{"shareSite", base}});
        // The constructor's settings may already have been loaded, so both caches are dropped, or
        // the old addresses would still be used.
        engine::Resources::ClearCache();
        Common::AWS::Reset();
        share->OnCompletedPuzzle(5, false);
        EXPECT_EQ(share->GetImageUrl(), "");
        EXPECT_EQ(share->GetFacebookShareUrl(), "");
        world.Frames(3);
        EXPECT_FALSE(share->path);
    }
    EXPECT_TRUE(log.Contains("[SocialShare] No https storage address"));
    EXPECT_TRUE(log.Contains("[SocialShare] No https share site"));
}

TEST_F(SocialShareTest, ADownloadReplacesThePictureAndAReplayChangesNothing) {
    UseLanguage(SystemLanguage::German);
    server.Serve("cdn/images/puzzle_completed/german/005.jpg", PictureBytes(40), "image/png");
    server.Serve("cdn/images/puzzle_completed/german/006.jpg", PictureBytes(200), "image/png");
    // Each download goes to this one name, so puzzle 6 overwrites the file of puzzle 5.
    const auto file = data.path / SocialShare::DownloadFileName;

    Complete(5);
    ASSERT_EQ(share->GetPath(), file.string());
    ASSERT_TRUE(share->GetBytes());
    EXPECT_EQ(engine::Files::ReadBytes(file), *share->GetBytes());
    auto first = *share->GetBytes();

    Complete(6);
    auto second = *share->GetBytes();
    EXPECT_NE(second, first);
    EXPECT_EQ(engine::Files::ReadBytes(file), second);

    const std::string image = share->GetImageUrl(), page = share->GetFacebookShareUrl();
    // The replay names puzzle 5 while puzzle 6 is current, so a rebuilt address or a new download
    // would show as a difference.
    share->OnCompletedPuzzle(5, true);
    world.Frames(10);
    EXPECT_EQ(share->GetImageUrl(), image);
    EXPECT_EQ(share->GetFacebookShareUrl(), page);
    EXPECT_EQ(share->GetPath(), file.string());
    EXPECT_EQ(share->GetBytes(), second);
    EXPECT_EQ(engine::Files::ReadBytes(file), second);
    // No temporary file is left beside it.
    for (const auto& entry : std::filesystem::directory_iterator(data.path)) {
        const std::string name = entry.path().filename().string();
        // Passes the file itself and names that don't begin with its name; a leftover made by
        // adding a suffix to it would fail. rfind with position 0 tests only the start.
        EXPECT_TRUE(name == SocialShare::DownloadFileName ||
                    name.rfind(SocialShare::DownloadFileName, 0) != 0)
            << name;
    }
}

TEST_F(SocialShareTest, EachLanguageCopiesItsOwnDefaultPicture) {
    const std::pair<SystemLanguage, const char*> sources[] = {
        {SystemLanguage::English, "SocialShareDefaultEnglish.jpg"},
        {SystemLanguage::German, "SocialShareDefaultGerman.jpg"},
        {SystemLanguage::French, "SocialShareDefaultFrench.jpg"},
        {SystemLanguage::Spanish, "SocialShareDefaultSpanish.jpg"},
        {SystemLanguage::Italian, "SocialShareDefaultItalian.jpg"}};
    // Every language's picture is there, each with its own bytes: the copy must take its language's.
    for (const auto& [language, source] : sources)
        WriteDefaultPicture(source, PictureBytes(static_cast<std::uint8_t>(language)));
    for (const auto& [language, source] : sources) {
        SCOPED_TRACE(source);
        UseLanguage(language);
        // The enum value served as the shade when the files were written, so the expected bytes
        // can be made again here.
        const auto bytes = PictureBytes(static_cast<std::uint8_t>(language));
        CopyDefault();
        const auto destination = data.path / SocialShare::DefaultFileName;
        EXPECT_EQ(share->GetPath(), destination.string());
        EXPECT_EQ(share->GetBytes(), bytes);
        EXPECT_EQ(engine::Files::ReadBytes(destination), bytes);
    }
}

TEST_F(SocialShareTest, AFailedDownloadFallsBackToTheDefaultAndAFailedCopyToNothing) {
    LogCapture quiet;
    const auto defaultBytes = PictureBytes(90);
    WriteDefaultPicture("SocialShareDefaultEnglish.jpg", defaultBytes);
    CopyDefault();
    const std::string defaultFile = (data.path / SocialShare::DefaultFileName).string();

    // Puzzle 7's picture is served, puzzle 8's is missing (404), puzzle 9's isn't a picture.
    server.Serve("cdn/images/puzzle_completed/007.jpg", PictureBytes(10), "image/png");
    server.Serve("cdn/images/puzzle_completed/009.jpg", {'<', 'h', 't', 'm', 'l', '>'}, "image/jpeg");
    Complete(7);
    ASSERT_NE(share->GetPath(), defaultFile);
    for (int failing : {8, 9}) {
        SCOPED_TRACE(failing);
        Complete(failing);
        EXPECT_EQ(share->GetPath(), defaultFile);
        EXPECT_EQ(share->GetBytes(), defaultBytes);
    }

    // A download that can't be written falls back as well: a folder stands where the picture goes.
    std::filesystem::remove(data.path / SocialShare::DownloadFileName);
    // The file had to go before a folder could take its name. The folder inside keeps it from
    // being empty, so a plain delete can't clear the way.
    std::filesystem::create_directories(data.path / SocialShare::DownloadFileName / "in-the-way");
    // Puzzle 7 downloaded well before, so only keeping the picture can fail this time.
    Complete(7);
    EXPECT_EQ(share->GetPath(), defaultFile);
    EXPECT_EQ(share->GetBytes(), defaultBytes);
    EXPECT_TRUE(quiet.Contains("[SocialShare] The puzzle's picture could not be kept"));

    // The default copy can't be written either: nothing to share, and the crash reporter hears of it.
    std::filesystem::remove(defaultFile);
    std::filesystem::create_directories(std::filesystem::path(defaultFile) / "in-the-way");
    // Earlier reports are cleared, so the one found below comes from this failed copy.
    crashes.Calls().clear();
    // StartCR still runs to its end when the copy fails, so the wait returns.
    CopyDefault();
    EXPECT_FALSE(share->GetPath());
    EXPECT_FALSE(share->GetBytes());
    bool reported = false;
    for (const auto& call : crashes.Calls())
        reported |= call.call == "LogException";
    EXPECT_TRUE(reported);
}

} // namespace
