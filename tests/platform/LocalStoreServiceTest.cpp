// The desktop store: which pages it records and opens.
#include "platform/store/LocalStoreService.h"

#include "engine/app/Application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The test compares the whole file at the end, so it checks two things at once: accepted pages are
// written in call order, and the refused addresses leave no line. Application::Reset runs at both
// ends because the list of opened URLs is static and would carry over between tests.
TEST(LocalStoreServiceTest, RecordsHttpsAndMarketPagesAndRefusesAnythingElse) {
    engine::Application::Reset();
    auto file = std::filesystem::temp_directory_path() / "pictogrid-store-test.jsonl";
    std::filesystem::remove(file);
    platform::LocalStoreService store(file);
    EXPECT_TRUE(store.OpenStorePage("https://store.example/app"));
    EXPECT_TRUE(store.OpenStorePage("market://details?id=com.pictogrid.game"));
    for (const char* refused : {"http://store.example/app", "file:///etc/passwd", "javascript:alert(1)", ""})
        EXPECT_FALSE(store.OpenStorePage(refused)) << refused;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // A market page gets a record just as a web page does; the two part ways in OpenedURLs below,
    // where it is absent.
    EXPECT_EQ(text.str(), "{\"page\":\"https://store.example/app\",\"opened\":true}\n"
                          "{\"page\":\"market://details?id=com.pictogrid.game\",\"opened\":true}\n");
    EXPECT_EQ(engine::Application::OpenedURLs(), std::vector<std::string>{"https://store.example/app"})
        << "only the web page goes to the browser";
    std::filesystem::remove(file);
    engine::Application::Reset();
}

TEST(LocalStoreServiceTest, AppsListedInTheDataFolderAreInstalledAndLaunchesAreRecorded) {
    auto folder = std::filesystem::temp_directory_path() / "pictogrid-store-apps-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    platform::LocalStoreService store(folder / "store.jsonl", folder / "InstalledApps.json");
    EXPECT_FALSE(store.IsInstalled("net.pictogrid.wordgrove")) << "no file: nothing installed";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next check. The store was built before this file existed and still sees it, so the list has
    // to be looked up on each question and not once at construction.
    std::ofstream(folder / "InstalledApps.json") << R"({"installed": ["net.pictogrid.wordgrove"]})";
    EXPECT_TRUE(store.IsInstalled("net.pictogrid.wordgrove"));
    EXPECT_FALSE(store.IsInstalled("net.pictogrid.letterfall"));
    EXPECT_TRUE(store.Launch("net.pictogrid.wordgrove"));
    // A launch that fails is still recorded, with launched false, unlike a refused page, which
    // leaves no line.
    EXPECT_FALSE(store.Launch("net.pictogrid.letterfall"));
    std::ofstream(folder / "InstalledApps.json") << "not json";
    EXPECT_FALSE(store.IsInstalled("net.pictogrid.wordgrove")) << "an unreadable file lists nothing";
    std::ifstream in(folder / "store.jsonl");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "{\"launch\":\"net.pictogrid.wordgrove\",\"launched\":true}\n"
                          "{\"launch\":\"net.pictogrid.letterfall\",\"launched\":false}\n");
    std::filesystem::remove_all(folder);
}

TEST(LocalStoreServiceTest, PackageIds) {
    // An id needs at least two parts joined by dots. Capitals, digits and underscores are accepted
    // after a part's first letter, as in Example_1.
    for (const char* good : {"net.pictogrid.wordgrove", "a.b", "Com.Example_1.App2"})
        EXPECT_TRUE(platform::StoreService::IsPackageId(good)) << good;
    // The parts must not be empty, which rules out leading, trailing and doubled dots, and must
    // not begin with a digit (1b). Slashes, semicolons and spaces are refused wherever they stand.
    for (const char* bad : {"", "single", ".a.b", "a..b", "a.b.", "a.1b", "a.b/../c", "a.b;rm", "a.b c"})
        EXPECT_FALSE(platform::StoreService::IsPackageId(bad)) << bad;
}

} // namespace
