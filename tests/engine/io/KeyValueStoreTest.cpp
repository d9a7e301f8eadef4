#include "engine/io/Files.h"
#include "engine/io/MemoryKeyValueStore.h"
#include "engine/io/SqliteKeyValueStore.h"
#include "tests/engine/io/FaultVfs.h"
#include "tests/engine/io/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <thread>
#include <vector>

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

// The save pass hands its written records over with TakeString and writes the next one into the same
// string.
TEST_P(StoreContract, ATakenTextIsStoredAndTheCallersStringStaysUsable) {
    auto store = Make();
    std::string text(3000, 'a');
    store->TakeString("record", text);
    EXPECT_EQ(store->GetString("record"), std::string(3000, 'a'));
    text.assign("short");
    store->TakeString("record", text);
    EXPECT_EQ(store->GetString("record"), "short");
    std::string roomy(5000, 'b');
    roomy.resize(10);
    store->TakeString("small", roomy);
    EXPECT_EQ(store->GetString("small"), std::string(10, 'b'));
    store->SetInt("record", 3);
    EXPECT_EQ(store->GetString("record", "d"), "d");
    EXPECT_EQ(store->GetInt("record"), 3);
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
        std::string taken = "first";
        store.TakeString("taken", taken);
        ASSERT_TRUE(store.Flush());
        // Replaced while the worker may still be writing the first: the flushed text is what it writes.
        taken = "second (never flushed)";
        store.TakeString("taken", taken);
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
        EXPECT_EQ(store.GetString("taken"), "first");
        store.DeleteKey("gone");
        ASSERT_TRUE(store.FlushAndWait());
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

// The file is made (journal, table), opened and closed on the worker: none of its syncs is the game
// thread's, and the first read after a reopen sees what was stored.
TEST(SqliteKeyValueStore, OpensAndCreatesItsFileOnTheWorker) {
    iotest::TempFolder folder;
    auto file = folder / "prefs.db";
    SqliteKeyValueStore::Options options;
    options.vfs = iotest::FaultVfs::Name();
    iotest::FaultVfs::TakeSyncThreads();
    {
        SqliteKeyValueStore store(file, options);
        store.SetString("coins", "350");
        ASSERT_TRUE(store.FlushAndWait());
    }
    {
        SqliteKeyValueStore store(file, options);
        EXPECT_EQ(store.GetString("coins"), "350");
    }
    const auto syncs = iotest::FaultVfs::TakeSyncThreads();
    EXPECT_FALSE(syncs.empty());
    for (const auto& id : syncs)
        EXPECT_NE(id, std::this_thread::get_id());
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
        SqliteKeyValueStore store(file, {true, 50, std::chrono::milliseconds(2000), {}});
        EXPECT_FALSE(store.IsOpen());
        EXPECT_FALSE(store.MovedAside().has_value());
        EXPECT_TRUE(log.Has("in use by another run"));
    }
    sqlite3_close(other);
    SqliteKeyValueStore store(file);
    EXPECT_EQ(store.GetString("progress"), "kept");
}

TEST(SqliteKeyValueStore, RefusedCommitKeepsItsChangesForTheNextOne) {
    iotest::TempFolder folder;
    auto file = folder / "prefs.db";
    SqliteKeyValueStore store(file, {true, 50, std::chrono::hours(1), {}});
    store.SetString("coins", "10");
    store.DeleteKey("never");
    // Another writer holds the database, so this commit can't go through.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        iotest::LogCapture log;
        EXPECT_FALSE(store.FlushAndWait());
        engine::Debug::DeliverQueued();
        EXPECT_EQ(log.Count(LogType::Error), 1);
        EXPECT_FALSE(store.KeepsProgress());
    }
    EXPECT_EQ(store.PendingCount(), 1u);
    // A change made meanwhile goes with the retried one.
    store.SetString("gems", "3");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store.FlushAndWait());
    EXPECT_TRUE(store.KeepsProgress());
    EXPECT_EQ(store.PendingCount(), 0u);
    SqliteKeyValueStore reopened(file);
    EXPECT_EQ(reopened.GetString("coins"), "10");
    EXPECT_EQ(reopened.GetString("gems"), "3");
}

// The store writes a key's next text into its old one's memory, but never while the worker may still
// write the old one: here a refused commit keeps it, and the retry must write what was flushed.
TEST(SqliteKeyValueStore, ATextTheWorkerStillHoldsIsNotOverwritten) {
    iotest::TempFolder folder;
    auto file = folder / "prefs.db";
    {
        SqliteKeyValueStore store(file, {true, 50, std::chrono::milliseconds(20), {}});
        ASSERT_TRUE(store.KeepsProgress()); // opened on its worker before the other connection locks it
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        std::string text(3000, 'f');
        store.TakeString("record", text);
        iotest::LogCapture log;
        EXPECT_FALSE(store.FlushAndWait());
        text.assign(3000, 's'); // never flushed
        store.TakeString("record", text);
        EXPECT_EQ(store.GetString("record"), std::string(3000, 's'));
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // The worker retries the refused batch on its own, with only what the first flush handed over.
        for (int i = 0; i < 1000 && !store.KeepsProgress(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(store.KeepsProgress());
        engine::Debug::DeliverQueued();
    }
    SqliteKeyValueStore reopened(file);
    EXPECT_EQ(reopened.GetString("record"), std::string(3000, 'f'));
}

// The worker commits what each flush handed over in order, and quit waits for it.
TEST(SqliteKeyValueStore, CommitsInOrderAndQuitWaitsForThem) {
    iotest::TempFolder folder;
    auto file = folder / "prefs.db";
    struct Case {
        const char* name;
        std::function<void(SqliteKeyValueStore&)> flushes;
        std::map<std::string, std::string> expected; // "" means the key is gone
    };
    const std::vector<Case> cases = {
        {"two flushes in a row: the second wins",
         [](SqliteKeyValueStore& s) {
             s.SetString("a", "first");
             s.SetString("b", "first");
             s.Flush();
             s.SetString("a", "second");
             s.Flush();
         },
         {{"a", "second"}, {"b", "first"}}},
        {"a delete after a set",
         [](SqliteKeyValueStore& s) {
             s.SetString("a", "set");
             s.Flush();
             s.DeleteKey("a");
             s.Flush();
         },
         {{"a", ""}}},
        {"everything deleted, then one key set, then another flush",
         [](SqliteKeyValueStore& s) {
             s.SetString("a", "old");
             s.SetString("b", "old");
             s.Flush();
             s.DeleteAll();
             s.SetString("b", "new");
             s.Flush();
             s.SetString("c", "newer");
             s.Flush();
         },
         {{"a", ""}, {"b", "new"}, {"c", "newer"}}},
        {"many flushes while the worker is busy",
         [](SqliteKeyValueStore& s) {
             for (int i = 0; i < 200; ++i) {
                 s.SetString("n", std::to_string(i));
                 s.SetString("k" + std::to_string(i % 7), std::to_string(i));
                 s.Flush();
             }
         },
         {{"n", "199"}, {"k0", "196"}, {"k6", "195"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file);
        {
            SqliteKeyValueStore store(file);
            c.flushes(store);
            // The store closes right after the last flush, as at quit: it must not drop the commit.
        }
        SqliteKeyValueStore reopened(file);
        for (const auto& [key, value] : c.expected)
            EXPECT_EQ(reopened.GetString(key, ""), value) << key;
    }

    // Through the installed store, as the player quits.
    std::filesystem::remove(file);
    auto installed = std::make_unique<SqliteKeyValueStore>(file);
    installed->SetString("quit", "kept");
    KeyValueStore::Install(std::move(installed));
    KeyValueStore::FlushInstalled();
    {
        sqlite3* reader = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &reader), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(reader, "SELECT value FROM prefs WHERE key = 'quit'", -1, &st, nullptr);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW) << "the quit flush returned before its commit";
        sqlite3_finalize(st);
        sqlite3_close(reader);
    }
    KeyValueStore::Install(nullptr);
}

// Damage is moved aside; trouble around an intact file leaves it untouched and keeps the progress.
TEST(SqliteKeyValueStore, TellsDamageFromTrouble) {
    using iotest::DiskFault;
    struct Case {
        const char* name;
        DiskFault fault;
        std::function<void(const std::filesystem::path&)> harm; // done to the intact file
        bool movedAside;
        bool progressKept; // the player's values are read
    };
    auto noHarm = [](const std::filesystem::path&) {};
    const std::vector<Case> cases = {
        {"not a database", DiskFault::None,
         [](const std::filesystem::path& f) { std::ofstream(f, std::ios::binary) << "just some bytes"; },
         true, false},
        {"malformed", DiskFault::None,
         [](const std::filesystem::path& f) {
             std::fstream out(f, std::ios::binary | std::ios::in | std::ios::out);
             out.seekp(4096 + 8); // the table's page, past the file's header
             out << std::string(200, '\x7f');
         },
         true, false},
        {"disk full", DiskFault::Full, noHarm, false, true},
        {"read-only file system", DiskFault::ReadOnly, noHarm, false, true},
        {"permission denied", DiskFault::Permission, noHarm, false, false},
        {"I/O error", DiskFault::IoError, noHarm, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        iotest::TempFolder folder;
        auto file = folder / "prefs.db";
        SqliteKeyValueStore::Options options;
        options.vfs = iotest::FaultVfs::Name();
        options.retryDelay = std::chrono::hours(1);
        {
            SqliteKeyValueStore store(file, options);
            for (int i = 0; i < 50; ++i)
                store.SetString("GameSave.Progress." + std::to_string(i), std::string(100, 'p'));
            store.SetInt("coins", 350);
            ASSERT_TRUE(store.FlushAndWait());
        }
        c.harm(file);
        const std::string before = *engine::Files::ReadText(file);

        iotest::LogCapture log;
        {
            iotest::ScopedDiskFault fault(c.fault);
            SqliteKeyValueStore store(file, options);
            EXPECT_EQ(store.MovedAside().has_value(), c.movedAside);
            EXPECT_EQ(store.GetInt("coins"), c.progressKept ? 350 : 0);
            // Moved aside, the game starts afresh on a new file it can write; otherwise it can't write.
            EXPECT_EQ(store.KeepsProgress(), c.movedAside);
            store.SetInt("coins", 400);
            EXPECT_EQ(store.FlushAndWait(), c.movedAside);
            if (!c.movedAside) {
                EXPECT_TRUE(*engine::Files::ReadText(file) == before) << "the intact file was changed";
                EXPECT_FALSE(std::filesystem::exists(file.string() + ".corrupt-1"));
            }
            // The trouble goes away: a store that read the file writes it again at its next flush.
            iotest::FaultVfs::Set(DiskFault::None);
            EXPECT_EQ(store.FlushAndWait(), c.movedAside || c.progressKept);
            EXPECT_EQ(store.KeepsProgress(), c.movedAside || c.progressKept);
        }
        if (c.movedAside) {
            std::ifstream in(file.string() + ".corrupt-1", std::ios::binary);
            EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(in)), {}) == before);
        }
        SqliteKeyValueStore after(file, options);
        EXPECT_EQ(after.GetInt("coins"), c.movedAside || c.progressKept ? 400 : 350);
        if (c.progressKept) {
            EXPECT_EQ(after.Count(), 51u);
        }
        engine::Debug::DeliverQueued();
        EXPECT_GE(log.Count(LogType::Error), 1);
    }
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
