/*
 * Runs the services through a whole life in this process and starts the built game twice more
 * beside it on the same data folder. The second start passes its link to the first, which hears it
 * at its next Step; the third has no link and must fail. After Quit and the end of the player's
 * scope the store's file is opened afresh.
 */
#include "engine/app/AppServices.h"
#include "engine/app/Application.h"
#include "engine/core/Player.h"
#include "engine/io/Folders.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/SqliteKeyValueStore.h"
#include "tests/engine/io/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>

namespace {

TEST(AppServices, StoreIsFlushedAtShutdownAndASecondStartHandsOverItsLink) {
    iotest::TempFolder tmp;
    engine::Application::Reset();
    std::vector<std::string> links;
    auto token = engine::Application::deepLinkActivated.Subscribe(
        [&](const std::string& url) { links.push_back(url); });
    {
        engine::Player player;
        ASSERT_EQ(engine::AppServices::Start(player, {(tmp / "data").string(), (tmp / "assets").string(),
                                                      "pictogrid://first", false}),
                  engine::AppServices::Outcome::Run);
        EXPECT_EQ(engine::Application::AbsoluteURL(), "pictogrid://first");
        EXPECT_EQ(engine::Folders::ResourcesPath(), tmp / "assets" / "Resources");
        // Nothing here asks for a save, so finding this value at the end rests on shutdown writing
        // it.
        engine::KeyValueStore::Instance()->SetString("GameSave.Settings.3", "{}");

        // The game itself started a second time with a link: it hands the link over and ends at once.
        std::string second = std::string(PICTOGRID_BINARY_DIR) +
                             "/pictogrid --headless --frames 100000 --data-dir " + (tmp / "data").string() +
                             " --link pictogrid://second >/dev/null 2>&1";
        ASSERT_EQ(std::system(second.c_str()), 0);
        // The link comes from another process; the subscriber hears it when this one steps.
        player.Step(1.0 / 60);
        EXPECT_EQ(links, std::vector<std::string>{"pictogrid://second"});
        EXPECT_EQ(engine::Application::AbsoluteURL(), "pictogrid://second");

        // Without a link it refuses to run beside the first: it says so and fails, saving nothing.
        std::string third = std::string(PICTOGRID_BINARY_DIR) +
                            "/pictogrid --headless --frames 100000 --data-dir " + (tmp / "data").string() +
                            " 2>&1";
        std::string said;
        FILE* out = popen(third.c_str(), "r");
        ASSERT_NE(out, nullptr);
        char buffer[512];
        // Reads to the end before pclose. The command joins stderr to the pipe, so the refusal is
        // caught whichever stream carries it.
        while (std::fgets(buffer, sizeof buffer, out))
            said += buffer;
        int status = pclose(out);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << said;
        EXPECT_NE(said.find("already running on this data folder"), std::string::npos) << said;
        player.Step(1.0 / 60);
        // Still one: the refused start posted nothing, and the first link isn't delivered again.
        EXPECT_EQ(links.size(), 1u);
        player.Quit();
    }
    engine::Application::deepLinkActivated.Unsubscribe(token);
    // The installed store is dropped before the same file is opened again, so the value is read
    // back from the disk.
    engine::KeyValueStore::Install(nullptr);
    engine::SqliteKeyValueStore reopened(tmp / "data" / "prefs.sqlite");
    EXPECT_EQ(reopened.GetString("GameSave.Settings.3"), "{}");
}

} // namespace
