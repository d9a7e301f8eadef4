#pragma once
// Key-value store kept in an SQLite database file (in the persistent-data folder).
// Every value lives in memory. Flush hands a copy of the keys changed or deleted since the last flush to
// a worker thread and returns at once; the worker commits each hand-over in one transaction (WAL journal,
// synchronous FULL), in the order they were handed over, so a crash or kill at any moment leaves each key
// at the value of one flushed moment. A commit that fails keeps its changes and is tried again, merged
// with whatever came after it.
//
// The file is opened (created at a first launch, with its journal and table) on the worker as well, so
// its syncs stay off the game's thread: the constructor returns at once, and the first use of the store
// waits until the open has ended and its log lines (given on the waiting thread) are out.
//
// At open, damage and trouble are told apart. Only a file SQLite finds is not a database, is malformed or
// fails its integrity check is moved aside (numbered copies, never overwritten) and the game starts with
// an empty store. Anything else (a full disk, a read-only file system, a permission or I/O error) leaves
// the file as it is: it is read read-only where it can be, so the player keeps their progress for the
// session, and writing is tried again at later flushes.
#include "engine/io/MemoryKeyValueStore.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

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
        // After a failed commit, the worker tries again at the next flush or after this long.
        std::chrono::milliseconds retryDelay{2000};
        // The SQLite file layer to use; empty for the system's (tests put a faulty one in between).
        std::string vfs;
    };

    explicit SqliteKeyValueStore(std::filesystem::path file);
    SqliteKeyValueStore(std::filesystem::path file, Options options);
    // What was handed to the worker is committed (or tried once more) before the store closes. What was
    // never flushed is dropped, as after a crash. Quit flushes first.
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    // Every read and change waits for the open first.
    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void TakeString(std::string_view key, std::string& value) override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetFloat(std::string_view key, float value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::size_t Count() const {
        WaitOpen();
        return MemoryKeyValueStore::Count();
    }

    // Hands the changes to the worker. False when they can't be written: nothing was loaded (the store
    // lives in memory), or the last commit failed (they are kept and tried again with the ones after).
    bool Flush() override;
    // Flushes and waits until every hand-over so far is committed or has failed; true when committed.
    bool FlushAndWait() override;
    bool KeepsProgress() const override;
    std::optional<std::string> DamagedFileKeptAs() const override {
        WaitOpen();
        return movedAside_ ? std::optional<std::string>(movedAside_->filename().string()) : std::nullopt;
    }

    const std::filesystem::path& File() const { return file_; }
    // Where an unreadable database was moved at open, if one was.
    const std::optional<std::filesystem::path>& MovedAside() const {
        WaitOpen();
        return movedAside_;
    }
    // False when the file couldn't be read at all; the store then lives in memory only and never writes.
    bool IsOpen() const {
        WaitOpen();
        return loaded_;
    }
    // True while the database is open read-only (kept after trouble at open until a write gets through).
    bool IsReadOnly() const;
    // Keys changed since the last successful commit (a full delete counts as one).
    std::size_t PendingCount() const;
    // Commits that failed since the store opened.
    int FailedCommits() const;

protected:
    void Changed(const std::string& key) override;
    void Cleared() override;
    bool TextHandedOut(const std::string& key) const override;

private:
    enum class Verdict { Ok, Damaged, Busy, Trouble };
    // The changes one or more flushes handed over, applied in order (a later change to a key wins): a key
    // without a value is deleted. With clear, everything is deleted first. Key names and texts are shared
    // with the main thread's tables, not copied.
    using Name = std::shared_ptr<const std::string>;
    struct Batch {
        bool clear = false;
        std::vector<std::pair<Name, std::optional<StoredValue>>> changes;
        bool Empty() const { return !clear && changes.empty(); }
        // Keeps only the last change of each key.
        void Compact();
    };

    // The worker's first step: opens the file (moving damage aside, reading through trouble) and loads
    // its values. False when nothing could be read, and the worker ends.
    bool OpenAndLoad();
    // Waits until the open has ended, then gives its log lines.
    void WaitOpen() const;
    Verdict Open(bool readOnly, bool immutable, std::string& error);
    bool Load(std::string& error);
    bool Prepare(std::string& error);
    void Close();
    void MoveAside();
    bool Reopen(std::string& error);
    bool Commit(const Batch& batch, std::string& error);
    // Puts a batch that failed back under the changes handed over since.
    void Requeue(Batch failed);
    void Work();

    std::filesystem::path file_;
    Options options_;
    // Written by the worker's open, read once it has ended.
    std::optional<std::filesystem::path> movedAside_;
    bool loaded_ = false;
    mutable std::vector<std::string> openErrors_; // logged by the first thread to wait for the open

    // Main thread only. Every key changed this run keeps its state, so marking a change allocates
    // nothing after the key's first.
    struct KeyState {
        Name name;
        std::uint64_t handedOver = 0; // the last flush whose batch holds the key's value
        bool pending = false;         // changed since the last flush
    };
    std::unordered_map<std::string, KeyState, Hash, std::equal_to<>> keys_;
    std::vector<KeyState*> pending_;
    bool clearPending_ = false;
    bool warnedUnsaved_ = false;

    // The worker's.
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;

    // Shared between the two, under mutex_.
    mutable std::mutex mutex_;
    mutable std::condition_variable wake_, done_;
    Batch staged_;
    std::vector<std::pair<Name, std::optional<StoredValue>>> spare_; // empty, kept for its memory
    std::uint64_t requested_ = 0, attempts_ = 0;
    // Written under mutex_; read without it by the main thread to know which texts the worker is done
    // with (everything it held of the flushes up to this one).
    std::atomic<std::uint64_t> committed_{0};
    bool kick_ = false, stop_ = false, failing_ = false, readOnly_ = false, opened_ = false;
    mutable std::atomic<bool> ready_{false}; // the open has ended and its lines were logged
    std::size_t inFlight_ = 0;
    int failures_ = 0;
    std::thread worker_;
};

} // namespace engine
