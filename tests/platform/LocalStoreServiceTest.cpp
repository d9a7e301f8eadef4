// The desktop store: which pages it records and opens.
#include "platform/store/LocalStoreService.h"

#include "engine/app/Application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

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
    EXPECT_EQ(text.str(), "{\"page\":\"https://store.example/app\",\"opened\":true}\n"
                          "{\"page\":\"market://details?id=com.pictogrid.game\",\"opened\":true}\n");
    EXPECT_EQ(engine::Application::OpenedURLs(), std::vector<std::string>{"https://store.example/app"})
        << "only the web page goes to the browser";
    std::filesystem::remove(file);
    engine::Application::Reset();
}

} // namespace
