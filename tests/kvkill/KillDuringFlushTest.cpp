#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/SqliteKeyValueStore.h"
#include "tests/kvkill/FlushPattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

int LastLoggedRound(const std::filesystem::path& log) {
    auto text = engine::Files::ReadText(log);
    if (!text || text->empty()) return 0;
    std::size_t end = text->find_last_of('\n');
    std::size_t start = text->find_last_of('\n', end - 1);
    start = start == std::string::npos ? 0 : start + 1;
    return std::stoi(text->substr(start, end - start));
}

TEST(KeyValueStore, SurvivesKillDuringFlush) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pictogrid-kvkill-XXXXXX").string();
    std::filesystem::path folder = mkdtemp(pattern.data());
    struct Cleanup {
        std::filesystem::path path;
        ~Cleanup() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    } cleanup{folder};
    const std::filesystem::path db = folder / "prefs.db";
    const std::filesystem::path log = folder / "rounds.log";

    unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, 20000);

    constexpr int kKills = 40;
    int previous = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            execl(KVKILL_CHILD, KVKILL_CHILD, db.c_str(), log.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // Most kills land while the loop is flushing: wait for it to get going, then a random moment
        // later. Every fourth lands at a random moment of its start (opening and recovering the file).
        // A loaded machine (and its busy disk, as every flush waits for the data to reach it) can keep
        // the loop from its first flush for a long while; only a loop that never gets there fails.
        if (kill % 4 != 0) {
            const int before = LastLoggedRound(log);
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (LastLoggedRound(log) == before && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (LastLoggedRound(log) == before) {
                ::kill(child, SIGKILL);
                waitpid(child, nullptr, 0);
                FAIL() << "the flush loop flushed nothing in a minute before kill " << kill;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "the flush loop stopped by itself, exit code " << WEXITSTATUS(status);

        const int logged = LastLoggedRound(log);
        engine::SqliteKeyValueStore store(db);
        ASSERT_TRUE(store.IsOpen());
        ASSERT_FALSE(store.MovedAside().has_value()) << "the database did not open after kill " << kill;
        const int round = store.GetInt("round", 0);
        // The logged round, and the round found after the last kill, were flushed for certain; the two
        // after it (handed over without waiting, then waited for) may have committed before the kill
        // could be logged.
        const int certain = std::max(logged, previous);
        ASSERT_TRUE(round >= certain && round <= certain + 2)
            << "round " << round << ", logged " << logged << ", previous " << previous;
        for (int k = 0; k < kvkill::kKeys && round > 0; ++k)
            ASSERT_EQ(store.GetString(kvkill::Key(k), "<missing>"), kvkill::Value(round, k))
                << "key " << k << " after kill " << kill;
        ASSERT_EQ(store.HasKey("odd"), round % 2 == 1);
        previous = round;
    }
    // The kills must have landed among real flushes, not all during start-up.
    EXPECT_GE(previous, kKills * 3 / 4);
    std::printf("%d kills, %d rounds flushed\n", kKills, previous);
}

} // namespace
