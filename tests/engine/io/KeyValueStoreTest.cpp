#include "engine/io/MemoryKeyValueStore.h"
#include "engine/io/SqliteKeyValueStore.h"
#include "tests/engine/io/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sqlite3.h>

using engine::KeyValueStore;
using engine::LogType;
using engine::MemoryKeyValueStore;
using engine::SqliteKeyValueStore;

namespace {

// The same behaviour from both backends.
class StoreContract : public ::testing::TestWithParam<bool> {
protected:
    std::unique_ptr<KeyValueStore> Make() {
        if (GetParam()) return std::make_unique<SqliteKeyValueStore>(folder / "prefs.db");
        return std::make_unique<MemoryKeyValueStore>();
    }
    iotest::TempFolder folder;
};

TEST_P(StoreContract, KeysHoldTheirKindAndDeleteWorks) {
    auto store = Make();
    EXPECT_FALSE(store->HasKey("GameSave.Progress.8"));
    EXPECT_EQ(store->GetString("GameSave.Progress.8", "none"), "none");

    store->SetString("GameSave.Progress.8", "{\"a\":1}");
    store->SetInt("count", -7);
    store->SetFloat("volume", 0.25f);
    store->SetString("empty", "");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("GameSave.Progress.8"), "{\"a\":1}");
    EXPECT_EQ(store->GetInt("count"), -7);
    EXPECT_EQ(store->GetFloat("volume"), 0.25f);
    // A key read as another kind gives the default, as the game expects.
    EXPECT_EQ(store->GetInt("GameSave.Progress.8", 3), 3);
    EXPECT_EQ(store->GetString("count", "d"), "d");
    EXPECT_EQ(store->GetFloat("count", 1.5f), 1.5f);

    store->SetString("count", "now text");
    EXPECT_EQ(store->GetString("count"), "now text");
    store->DeleteKey("count");
    store->DeleteKey("never there");
    EXPECT_FALSE(store->HasKey("count"));
    EXPECT_TRUE(store->Flush());
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("volume"));
    EXPECT_FALSE(store->HasKey("GameSave.Progress.8"));
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreContract, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

TEST(SqliteKeyValueStore, OnlyFlushedChangesSurviveReopening) {
    iotest::TempFolder folder;
    auto file = folder / "prefs.db";
    {
        SqliteKeyValueStore store(file);
        store.SetString("kept", "one");
        store.SetString("gone", "x");
        store.SetInt("n", 42);
        store.SetFloat("f", 0.5f);
        store.SetString("nul", std::string("a\0b", 3));
        ASSERT_TRUE(store.Flush());
        store.SetString("kept", "two (never flushed)");
        store.SetString("unflushed", "lost");
    }
    {
        SqliteKeyValueStore store(file);
        EXPECT_EQ(store.GetString("kept"), "one");
        EXPECT_FALSE(store.HasKey("unflushed"));
        EXPECT_EQ(store.GetInt("n"), 42);
        EXPECT_EQ(store.GetFloat("f"), 0.5f);
        EXPECT_EQ(store.GetString("nul"), std::string("a\0b", 3));
        store.DeleteKey("gone");
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(store.PendingCount(), 0u);
    }
    {
        SqliteKeyValueStore store(file);
        EXPECT_FALSE(store.HasKey("gone"));
        EXPECT_TRUE(store.HasKey("kept"));
        // Delete everything, then set one key again before the flush: only that key remains.
        store.DeleteAll();
        store.SetString("after", "clear");
        ASSERT_TRUE(store.Flush());
    }
    SqliteKeyValueStore store(file);
    EXPECT_EQ(store.Count(), 1u);
    EXPECT_EQ(store.GetString("after"), "clear");
    EXPECT_FALSE(store.MovedAside().has_value());
}

TEST(SqliteKeyValueStore, UnreadableDatabaseIsMovedAsideAndTheGameStartsEmpty) {
    iotest::TempFolder folder;
    auto file = folder / "prefs.db";
    const std::string garbage = "this is not a database, just some bytes that happen to be here";

    // A file of garbage where the database should be.
    { std::ofstream(file, std::ios::binary) << garbage; }
    iotest::LogCapture log;
    {
        SqliteKeyValueStore store(file);
        EXPECT_TRUE(store.IsOpen());
        EXPECT_EQ(store.Count(), 0u);
        ASSERT_TRUE(store.MovedAside().has_value());
        std::ifstream in(*store.MovedAside(), std::ios::binary);
        std::string kept((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(kept, garbage); // the damaged file is kept as it was, for whoever wants to look
        store.SetString("fresh", "yes");
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_GE(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Has("Moved the unreadable database aside"));

    {
        // Damage the fresh database's pages; a second move must not overwrite the first one.
        std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(0);
        f << std::string(100, 'Z');
    }
    SqliteKeyValueStore again(file);
    EXPECT_EQ(again.Count(), 0u);
    ASSERT_TRUE(again.MovedAside().has_value());
    EXPECT_NE(*again.MovedAside(), file.string() + ".corrupt-1");
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".corrupt-1"));
}

TEST(SqliteKeyValueStore, DatabaseHeldByAnotherRunIsLeftAlone) {
    iotest::TempFolder folder;
    auto file = folder / "prefs.db";
    {
        SqliteKeyValueStore store(file);
        store.SetString("progress", "kept");
        ASSERT_TRUE(store.Flush());
    }
    // Another run holding the file for itself.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    {
        iotest::LogCapture log;
        SqliteKeyValueStore store(file, {true, 50});
        EXPECT_FALSE(store.IsOpen());
        EXPECT_FALSE(store.MovedAside().has_value());
        EXPECT_TRUE(log.Has("in use by another run"));
    }
    sqlite3_close(other);
    SqliteKeyValueStore store(file);
    EXPECT_EQ(store.GetString("progress"), "kept");
}

TEST(SqliteKeyValueStore, RefusedFlushKeepsItsChangesForTheNextOne) {
    iotest::TempFolder folder;
    auto file = folder / "prefs.db";
    SqliteKeyValueStore store(file, {true, 50});
    store.SetString("coins", "10");
    store.DeleteKey("never");
    // Another writer holds the database, so this flush can't commit.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        iotest::LogCapture log;
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(log.Count(LogType::Error), 1);
    }
    EXPECT_EQ(store.PendingCount(), 1u);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store.Flush());
    SqliteKeyValueStore reopened(file);
    EXPECT_EQ(reopened.GetString("coins"), "10");
}

TEST(KeyValueStore, InstalledStoreIsFlushedWhenReplacedAndAtQuit) {
    auto first = std::make_unique<MemoryKeyValueStore>();
    MemoryKeyValueStore* firstRaw = first.get();
    KeyValueStore::Install(std::move(first));
    EXPECT_EQ(KeyValueStore::Instance(), firstRaw);
    KeyValueStore::FlushInstalled();
    EXPECT_EQ(firstRaw->FlushCount(), 1);
    auto second = std::make_unique<MemoryKeyValueStore>();
    MemoryKeyValueStore* secondRaw = second.get();
    KeyValueStore::Install(std::move(second)); // flushes the first, which is then gone
    EXPECT_EQ(KeyValueStore::Instance(), secondRaw);
    KeyValueStore::Install(nullptr);
}

} // namespace
