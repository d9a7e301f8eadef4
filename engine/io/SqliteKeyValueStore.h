#pragma once
// Key-value store kept in an SQLite database file (in the persistent-data folder).
// Every value lives in memory; Flush writes the keys changed or deleted since the last flush in one
// transaction (WAL journal, synchronous FULL), so a crash or kill at any moment leaves each key at its
// last flushed value. A file that can't be opened as a database is moved aside, never overwritten,
// and the game starts with an empty store.
#include "engine/io/MemoryKeyValueStore.h"

#include <filesystem>
#include <optional>
#include <unordered_set>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteKeyValueStore : public MemoryKeyValueStore {
public:
    struct Options {
        // Off: commits without fsync (benchmarks compare the two; the game always syncs).
        bool durable = true;
        // How long to wait for a database another run of the game holds before giving up on it.
        int busyTimeoutMs = 2000;
    };

    explicit SqliteKeyValueStore(std::filesystem::path file);
    SqliteKeyValueStore(std::filesystem::path file, Options options);
    // Closing doesn't flush: what wasn't flushed is dropped, as after a crash. Quit flushes first.
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    bool Flush() override;

    const std::filesystem::path& File() const { return file_; }
    // Where an unreadable database was moved at open, if one was.
    const std::optional<std::filesystem::path>& MovedAside() const { return movedAside_; }
    // False when not even a fresh database could be made; the store then lives in memory only.
    bool IsOpen() const { return db_ != nullptr; }
    // Keys changed since the last successful flush.
    std::size_t PendingCount() const { return pending_.size() + (clearPending_ ? 1 : 0); }

protected:
    void Changed(const std::string& key) override;
    void Cleared() override;

private:
    bool Open(std::string& error);
    bool Load(std::string& error);
    void Close();
    void MoveAside();

    std::filesystem::path file_;
    Options options_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    std::unordered_set<std::string, Hash, std::equal_to<>> pending_;
    bool clearPending_ = false;
    std::optional<std::filesystem::path> movedAside_;
};

} // namespace engine
