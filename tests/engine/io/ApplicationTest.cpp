/*
 * Checks the application's static state: language, reachability, links, opened addresses, quit
 * requests and the device id. The fixture gives each of its tests a data folder of its own, where
 * the instance lock and the id file live, and resets the state before and after. Listeners are
 * unsubscribed before the locals they capture go out of scope.
 */
#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "tests/engine/io/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using engine::Application;
using engine::SystemLanguage;

namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Folders::SetPersistentDataPath(tmp / "data");
        Application::Reset();
    }
    void TearDown() override { Application::Reset(); }
    iotest::TempFolder tmp;
};

TEST(SystemLanguage, FromLocaleAndByName) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // Encoding and modifier don't matter (es_MX.utf8@euro is Spanish), and among these cases the
    // region decides only for Chinese, where CN and TW differ. The C and POSIX locales, an empty
    // one and an unlisted language give Unknown.
    const Case cases[] = {
        {"de_DE.UTF-8", SystemLanguage::German},
        {"en_US", SystemLanguage::English},
        {"fr", SystemLanguage::French},
        {"es_MX.utf8@euro", SystemLanguage::Spanish},
        {"it_IT", SystemLanguage::Italian},
        {"ja_JP.UTF-8", SystemLanguage::Japanese},
        {"pt_BR", SystemLanguage::Portuguese},
        {"nb_NO", SystemLanguage::Norwegian},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::SystemLanguageFromLocale(c.locale), c.language) << c.locale;

    // Walks the enum by number, so it relies on values that run from 0 without gaps and on Unknown
    // being last: an enumerator placed after it would go unchecked.
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
        auto language = static_cast<SystemLanguage>(i);
        EXPECT_EQ(engine::ParseSystemLanguage(engine::ToString(language)), language);
    }
    EXPECT_EQ(engine::ParseSystemLanguage("german"), SystemLanguage::German);
    // Case is ignored by default; false asks for the exact spelling.
    EXPECT_EQ(engine::ParseSystemLanguage("german", false), std::nullopt);
    EXPECT_EQ(engine::ParseSystemLanguage("Klingon"), std::nullopt);
}

TEST_F(ApplicationTest, LanguageComesFromTheEnvironmentUnlessSet) {
    // LANGUAGE may list several locales parted by colons; the first one, fr_FR, wins.
    setenv("LANGUAGE", "fr_FR:en_GB", 1);
    EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::French);
    unsetenv("LANGUAGE");
    // An empty LC_ALL counts as unset, and with LC_MESSAGES gone the lookup reaches LANG.
    setenv("LC_ALL", "", 1);
    unsetenv("LC_MESSAGES");
    setenv("LANG", "de_AT.UTF-8", 1);
    EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::German);
    Application::SystemLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::Japanese);
}

TEST_F(ApplicationTest, ReachabilitySettingWinsOverTheProbe) {
    Application::InternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(Application::InternetReachability(), engine::NetworkReachability::NotReachable);
    Application::InternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Application::InternetReachability(), engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // An empty optional removes the setting. The answer is compared with a probe rather than a
    // fixed value, so the test doesn't depend on the machine having a network.
    Application::InternetReachability(std::nullopt);
    EXPECT_EQ(Application::InternetReachability(), Application::ProbeReachability());
}

TEST_F(ApplicationTest, LinksHandedOverWhileRunningArriveInOrderOnce) {
    Application::AbsoluteURL("pictogrid://launch");
    std::vector<std::string> heard;
    auto token =
        Application::deepLinkActivated.Subscribe([&](const std::string& url) { heard.push_back(url); });
    Application::PollLinks(); // nothing handed over yet
    ASSERT_TRUE(Application::PostLink("pictogrid://puzzle/12"));
    ASSERT_TRUE(Application::PostLink("pictogrid://shop"));
    // A link with a line break is refused whole, so neither half shows up in heard.
    EXPECT_FALSE(Application::PostLink("pictogrid://a\npictogrid://b"));
    Application::PollLinks();
    // The second poll must find nothing: if delivered links stayed queued, heard would hold four
    // entries.
    Application::PollLinks();
    Application::deepLinkActivated.Unsubscribe(token);
    EXPECT_EQ(heard, (std::vector<std::string>{"pictogrid://puzzle/12", "pictogrid://shop"}));
    EXPECT_EQ(Application::AbsoluteURL(), "pictogrid://shop");

    ASSERT_TRUE(Application::ClaimSingleInstance());
    // A flock belongs to the open file, not to the process, so a second open here conflicts just
    // as another process would. LOCK_NB makes the attempt fail instead of waiting.
    int other = open((engine::Folders::PersistentDataPath() / "instance.lock").c_str(), O_RDWR);
    EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0); // a second start would see the game running
    close(other);
}

TEST_F(ApplicationTest, OnlyWebAddressesAreOpenedAndEveryRequestIsRecorded) {
    iotest::LogCapture log;
    EXPECT_TRUE(Application::OpenURL("https://pictogrid.example/privacy"));
    EXPECT_TRUE(Application::OpenURL("HTTP://pictogrid.example/terms"));
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    // A web scheme alone isn't enough: an address with spaces is refused too.
    EXPECT_FALSE(Application::OpenURL("https://x.example/a b --new-window"));
    EXPECT_FALSE(Application::OpenURL("javascript:alert(1)"));
    // The two accepted and the three refused requests are all recorded, but only the refused ones
    // warn.
    EXPECT_EQ(Application::OpenedURLs().size(), 5u);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 3);
}

TEST_F(ApplicationTest, QuitIsRequestedAndAnnounced) {
    int heard = 0;
    auto token = Application::quitRequested.Subscribe([&] { ++heard; });
    EXPECT_FALSE(Application::QuitRequested());
    Application::Quit();
    Application::quitRequested.Unsubscribe(token);
    EXPECT_TRUE(Application::QuitRequested());
    // No frame is stepped after Quit, so the listener has to be called within it.
    EXPECT_EQ(heard, 1);
}

TEST_F(ApplicationTest, DeviceIdIsMadeOnceAndKept) {
    const std::string id = engine::SystemInfo::DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(engine::SystemInfo::DeviceUniqueIdentifier(), id);
    EXPECT_EQ(engine::Files::ReadText(engine::Folders::PersistentDataPath() / "device-id"), id + "\n");

    // Another installation (another data folder) with a damaged id file gets a fresh id.
    engine::Folders::SetPersistentDataPath(tmp / "other");
    // This text is 7 characters where an id has 32, so the file is rejected with one logged error
    // and a new id is made.
    engine::Files::WriteText(engine::Folders::PersistentDataPath() / "device-id", "garbage");
    iotest::LogCapture log;
    const std::string fresh = engine::SystemInfo::DeviceUniqueIdentifier();
    EXPECT_NE(fresh, id);
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);

    EXPECT_FALSE(engine::SystemInfo::DeviceModel().empty());
    EXPECT_FALSE(engine::SystemInfo::OperatingSystem().empty());
    EXPECT_EQ(Application::Version(), PICTOGRID_APP_VERSION);
    EXPECT_FALSE(Application::IsStoreInstall());
    EXPECT_EQ(Application::InstallerName(), "");
}

} // namespace
