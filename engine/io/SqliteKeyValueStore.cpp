/*
 * Backs the in-memory table with an SQLite table that one worker thread opens, loads and writes.
 * Calls on the values wait in WaitOpen until the load is over; from then on the in-memory table
 * belongs to the calling thread. Changed and Cleared note what differs, Flush copies those values
 * into staged_ under mutex_, and Work commits them as one transaction or puts them back for
 * another try. requested_ numbers the hand-overs and committed_ holds the last one written, which
 * tells FlushAndWait when to return and TextHandedOut whether the worker may still read a text.
 */
#include "engine/io/SqliteKeyValueStore.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <pthread.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <system_error>

namespace engine {

namespace {

constexpr const char* kTag = "[KeyValueStore] ";

std::string Message(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text + " (code " + std::to_string(rc) + ")";
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* msg = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
    if (rc == SQLITE_OK) return true;
    error = std::string(sql) + ": " + (msg ? msg : sqlite3_errstr(rc));
    sqlite3_free(msg);
    return false;
}

// The companion files SQLite keeps beside the database in WAL mode.
std::filesystem::path Sibling(const std::filesystem::path& file, const char* suffix) {
    return std::filesystem::path(file.string() + suffix);
}

// Damage is what SQLite finds wrong with the file itself; anything else is trouble around it.
bool IsDamage(int rc) {
    const int primary = rc & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool IsBusy(int rc) {
    // The low byte is the primary code, the bits above it add detail: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xFF is 5, SQLITE_BUSY.
    const int primary = rc & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A file name as an SQLite URI path (read-only opens need the URI's parameters).
std::string UriPath(const std::filesystem::path& file) {
    std::string out;
    // Bytes go in unsigned because isalnum is undefined for negative values. A space becomes %20
    // and a ? becomes %3F, which would otherwise start the parameters.
    for (unsigned char c : std::filesystem::absolute(file).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

} // namespace

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path file)
    : SqliteKeyValueStore(std::move(file), Options{}) {}

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path file, Options options)
    : file_(std::move(file)), options_(std::move(options)) {
    // Started in the body, when the members are ready for the thread. opened_ is set after a
    // failed load too, or WaitOpen would block for good; without a load there is nothing to commit
    // and the thread ends.
    worker_ = std::thread([this] {
        const bool loaded = OpenAndLoad();
        {
            std::lock_guard lock(mutex_);
            opened_ = true;
        }
        done_.notify_all();
        if (loaded) Work();
        Close(); // the last checkpoint's syncs are the worker's too
    });
}

// Tries a writable open first; damage leads to a fresh file, other trouble to a read-only load.
// True means values_ holds the store's content and commits may follow; on false values_ is empty
// and loaded_ is not set, which makes Flush refuse.
bool SqliteKeyValueStore::OpenAndLoad() {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);

    auto report = [this](std::string line) { openErrors_.push_back(std::string(kTag) + std::move(line)); };
    std::string error;
    Verdict verdict = Open(false, false, error);
    if (verdict == Verdict::Ok) {
        if (Load(error)) {
            loaded_ = true;
            return true;
        }
        const int rc = sqlite3_errcode(db_);
        verdict = IsDamage(rc) ? Verdict::Damaged : IsBusy(rc) ? Verdict::Busy : Verdict::Trouble;
    }
    Close();
    values_.clear();

    switch (verdict) {
    case Verdict::Ok:
        break;
    case Verdict::Busy:
        // Not damaged: another run of the game holds the file, which must stay where it is.
        report(file_.string() + " is in use by another run of the game (" + error +
               "); keeping values in memory for this run");
        return false;
    case Verdict::Damaged:
        report("Could not open " + file_.string() + ": " + error);
        MoveAside();
        error.clear();
        if (Open(false, false, error) == Verdict::Ok && Load(error)) {
            loaded_ = true;
            return true;
        }
        Close();
        values_.clear();
        report("Could not create a fresh database at " + file_.string() + ": " + error +
               "; keeping values in memory for this run");
        return false;
    case Verdict::Trouble:
        break;
    }

    // Trouble around an intact file: read what it holds, leave it as it is, write again later.
    report("Could not open " + file_.string() + " for writing (" + error + "); the file is left as it is");
    // A plain read-only open still follows the WAL and may need its shared-memory file. The second
    // try, immutable, skips locks and WAL, so it can work in a folder that takes no new files,
    // though changes still in the WAL are then not seen.
    for (bool immutable : {false, true}) {
        std::string readError;
        if (Open(true, immutable, readError) == Verdict::Ok && Load(readError)) {
            Close(); // opened again for writing at the next commit
            loaded_ = true;
            {
                std::lock_guard lock(mutex_);
                readOnly_ = true;
            }
            report("Read " + std::to_string(values_.size()) + " keys from " + file_.string() +
                   " read-only; changes are kept in memory and written when the disk takes them again");
            return true;
        }
        Close();
        values_.clear();
        error = readError;
    }
    report("Could not read " + file_.string() + " either (" + error +
           "); keeping values in memory for this run");
    return false;
}

void SqliteKeyValueStore::WaitOpen() const {
    // The usual way out once the store is open: one atomic load. The acquire pairs with the
    // release below, so values_ as the worker filled it is visible.
    if (ready_.load(std::memory_order_acquire)) return;
    std::vector<std::string> lines;
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return opened_; });
        if (ready_.load(std::memory_order_relaxed)) return;
        lines = std::move(openErrors_);
        ready_.store(true, std::memory_order_release);
    }
    for (const std::string& line : lines)
        Debug::LogError(line);
}

// ---- Reads and changes: the open comes first ----

bool SqliteKeyValueStore::HasKey(std::string_view key) const {
    // The worker fills values_ without a lock, so the wait must come before the table is touched,
    // here and in the calls below.
    WaitOpen();
    return MemoryKeyValueStore::HasKey(key);
}
std::string SqliteKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    WaitOpen();
    return MemoryKeyValueStore::GetString(key, defaultValue);
}
void SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
    WaitOpen();
    MemoryKeyValueStore::SetString(key, value);
}
void SqliteKeyValueStore::TakeString(std::string_view key, std::string& value) {
    WaitOpen();
    MemoryKeyValueStore::TakeString(key, value);
}
int SqliteKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    WaitOpen();
    return MemoryKeyValueStore::GetInt(key, defaultValue);
}
void SqliteKeyValueStore::SetInt(std::string_view key, int value) {
    WaitOpen();
    MemoryKeyValueStore::SetInt(key, value);
}
float SqliteKeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    WaitOpen();
    return MemoryKeyValueStore::GetFloat(key, defaultValue);
}
void SqliteKeyValueStore::SetFloat(std::string_view key, float value) {
    WaitOpen();
    MemoryKeyValueStore::SetFloat(key, value);
}
void SqliteKeyValueStore::DeleteKey(std::string_view key) {
    WaitOpen();
    MemoryKeyValueStore::DeleteKey(key);
}
void SqliteKeyValueStore::DeleteAll() {
    WaitOpen();
    MemoryKeyValueStore::DeleteAll();
}

// The worker makes one last pass over what was handed over, then closes the database. Changes that
// were set but not flushed are not written here. The wait comes first so that open errors still
// reach the log of a store nobody used.
SqliteKeyValueStore::~SqliteKeyValueStore() {
    WaitOpen();
    if (worker_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        worker_.join();
    }
    Close();
}

// A failed open may leave db_ and the statements set, so the caller must Close before the next
// try. The verdict decides what OpenAndLoad does with the file; error gets the text for the log.
SqliteKeyValueStore::Verdict SqliteKeyValueStore::Open(bool readOnly, bool immutable, std::string& error) {
    const char* vfs = options_.vfs.empty() ? nullptr : options_.vfs.c_str();
    // A link, a FIFO or a folder where the file belongs is trouble, not damage: nothing is moved aside,
    // nothing read or written through it (a FIFO would block the first read).
    struct stat st {};
    if (::lstat(file_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = S_ISLNK(st.st_mode) ? "it is a link" : "not a regular file";
        return Verdict::Trouble;
    }
    int rc = SQLITE_OK;
    if (readOnly) {
        std::string uri = "file:" + UriPath(file_) + "?mode=ro" + (immutable ? "&immutable=1" : "");
        rc = sqlite3_open_v2(
            uri.c_str(), &db_,
            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, vfs);
    } else {
        rc = sqlite3_open_v2(
            file_.c_str(), &db_,
            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, vfs);
    }
    auto failed = [&](int code) {
        error = Message(db_, code);
        return IsDamage(code) ? Verdict::Damaged : IsBusy(code) ? Verdict::Busy : Verdict::Trouble;
    };
    if (rc != SQLITE_OK) return failed(rc);
    sqlite3_busy_timeout(db_, options_.busyTimeoutMs);
    sqlite3_extended_result_codes(db_, 1);

    // Check before anything writes to the file: a damaged database must be moved aside untouched.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
    std::string verdict;
    while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        if (text && std::string_view(text) != "ok") verdict += std::string(text) + "; ";
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_DONE) return failed(rc);
    if (!verdict.empty()) {
        error = "integrity check failed: " + verdict;
        return Verdict::Damaged;
    }
    if (readOnly) return Verdict::Ok;
    // SQLite falls back to reading a file it may not write; that is trouble, not a writable store.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        error = "the file or its folder can't be written";
        return Verdict::Trouble;
    }

    // FULL syncs the WAL at each commit, OFF leaves that to the operating system. The value column
    // has no declared type, so texts, ints and floats keep the type they were bound with.
    for (const char* sql :
         {"PRAGMA journal_mode=WAL", options_.durable ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF",
          "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
          "WITHOUT ROWID"}) {
        if (!Exec(db_, sql, error)) return failed(sqlite3_extended_errcode(db_));
    }
    // Kept for the life of the connection. A read-only open returns before this, so a null upsert_
    // means not open for writing, which Commit tests.
    rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                            &upsert_, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase_, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
    return Verdict::Ok;
}
bool SqliteKeyValueStore::Load(std::string& error) {
    sqlite3_stmt* all = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &all, nullptr);
    if (rc != SQLITE_OK) {
        error = Message(db_, rc);
        return false;
    }
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(all, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(all, 0)));
        StoredValue value;
        switch (sqlite3_column_int(all, 1)) {
        case static_cast<int>(StoredValue::Kind::String): {
            const unsigned char* text = sqlite3_column_text(all, 2);
            value = StoredValue::OfString(
                text ? std::string(reinterpret_cast<const char*>(text),
                                   static_cast<std::size_t>(sqlite3_column_bytes(all, 2)))
                     : std::string());
            break;
        }
        case static_cast<int>(StoredValue::Kind::Int):
            value = StoredValue::OfInt(sqlite3_column_int(all, 2));
            break;
        case static_cast<int>(StoredValue::Kind::Float):
            value = StoredValue::OfFloat(static_cast<float>(sqlite3_column_double(all, 2)));
            break;
        default:
            Debug::LogError(std::string(kTag) + "Skipping key \"" + key + "\" of unknown kind");
            continue;
        }
        // Written straight into the table, not through Put: a loaded value is no change and must
        // not be queued for writing back.
        values_[std::move(key)] = std::move(value);
    }
    sqlite3_finalize(all);
    if (rc != SQLITE_DONE) {
        error = Message(db_, rc);
        return false;
    }
    return true;
}

// Can be called again on a closed store, since SQLite ignores null statements. Nulling upsert_ is
// what makes the next Commit reopen the file for writing.
void SqliteKeyValueStore::Close() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = erase_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Needs the connection closed. Takes the first free number: with .corrupt-1 present the file
// becomes .corrupt-2. The rename may fail, and then the file stays where it was.
void SqliteKeyValueStore::MoveAside() {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path target(file_.string() + ".corrupt-" + std::to_string(n));
        if (std::filesystem::exists(target, ec) || std::filesystem::exists(Sibling(target, "-wal"), ec))
            continue;
        std::filesystem::rename(file_, target, ec);
        if (ec) break;
        // The journal belongs to the damaged file: it goes with it. The shared-memory index is rebuilt.
        if (std::filesystem::exists(Sibling(file_, "-wal"), ec))
            std::filesystem::rename(Sibling(file_, "-wal"), Sibling(target, "-wal"), ec);
        std::filesystem::remove(Sibling(file_, "-shm"), ec);
        movedAside_ = target;
        openErrors_.push_back(std::string(kTag) + "Moved the unreadable database aside to " +
                              target.string() + " and started with an empty store");
        return;
    }
    openErrors_.push_back(std::string(kTag) + "Could not move the unreadable database " + file_.string() +
                          " aside: " + ec.message());
}

bool SqliteKeyValueStore::IsReadOnly() const {
    WaitOpen();
    std::lock_guard lock(mutex_);
    return readOnly_;
}

int SqliteKeyValueStore::FailedCommits() const {
    WaitOpen();
    std::lock_guard lock(mutex_);
    return failures_;
}

bool SqliteKeyValueStore::KeepsProgress() const {
    WaitOpen();
    std::lock_guard lock(mutex_);
    return loaded_ && !readOnly_ && !failing_;
}

std::size_t SqliteKeyValueStore::PendingCount() const {
    WaitOpen();
    std::lock_guard lock(mutex_);
    std::unordered_set<std::string_view> keys;
    // A key that is both pending and staged counts once. With a and b pending, b staged and a
    // batch of 3 in flight the answer is 2 + 3 = 5; a waiting clear adds 1.
    for (const KeyState* state : pending_)
        keys.insert(*state->name);
    for (const auto& change : staged_.changes)
        keys.insert(*change.first);
    return keys.size() + inFlight_ + ((clearPending_ || staged_.clear) ? 1 : 0);
}

// Notes the key, not the value: Flush looks the value up, so ten sets between flushes make one
// write. pending_ points into keys_, whose entries must stay put while listed. The name is shared,
// so batches carry it without a copy.
void SqliteKeyValueStore::Changed(const std::string& key) {
    auto it = keys_.find(key);
    if (it == keys_.end()) it = keys_.emplace(key, KeyState{std::make_shared<const std::string>(key)}).first;
    KeyState& state = it->second;
    if (state.pending) return;
    state.pending = true;
    pending_.push_back(&state);
}

// Everything noted before the clear is moot, as Commit empties the table first. The flags must
// drop with the list, or a key set afterwards would not be listed again.
void SqliteKeyValueStore::Cleared() {
    for (KeyState* state : pending_)
        state->pending = false;
    pending_.clear();
    clearPending_ = true;
}

bool SqliteKeyValueStore::TextHandedOut(const std::string& key) const {
    auto it = keys_.find(key);
    // A key handed over as number 5 is still out while committed_ is 4. A failed commit leaves the
    // number where it was, so the text stays untouched through the retries.
    return it != keys_.end() && it->second.handedOver > committed_.load(std::memory_order_acquire);
}

// Hands changes over without waiting for the disk. The answer tells whether the last finished
// write failed, not how this one will go.
bool SqliteKeyValueStore::Flush() {
    WaitOpen();
    ++flushCount_;
    if (!loaded_) {
        if (!warnedUnsaved_)
            Debug::LogError(std::string(kTag) + "Flush skipped: nothing was read from " + file_.string() +
                            ", so nothing is written to it this run");
        warnedUnsaved_ = true;
        return false;
    }
    Batch batch;
    const bool changed = clearPending_ || !pending_.empty();
    if (changed) {
        // Only this thread counts the flushes up: the number this hand-over gets.
        const std::uint64_t number = requested_ + 1;
        {
            std::lock_guard lock(mutex_);
            batch.changes.swap(spare_); // the list the worker emptied last, with its memory
        }
        batch.clear = clearPending_;
        batch.changes.reserve(pending_.size());
        for (KeyState* state : pending_) {
            // No value means the key was deleted since; the empty optional makes Commit erase its
            // row.
            const StoredValue* value = Find(*state->name);
            batch.changes.emplace_back(state->name,
                                       value ? std::optional<StoredValue>(*value) : std::nullopt);
            state->pending = false;
            state->handedOver = number;
        }
    }
    bool ok = true, kick = false;
    {
        std::lock_guard lock(mutex_);
        if (changed) {
            // A clear replaces whatever was staged before it. Otherwise the new changes go at the
            // end: with a=1 staged and a=2 added, Commit runs both in order and 2 stays.
            if (batch.clear || staged_.Empty()) {
                staged_ = std::move(batch);
            } else {
                staged_.changes.insert(staged_.changes.end(), std::make_move_iterator(batch.changes.begin()),
                                       std::make_move_iterator(batch.changes.end()));
            }
            pending_.clear();
            clearPending_ = false;
            ++requested_;
        }
        // After a failure even a flush with no changes wakes the worker, so the retry need not
        // wait for retryDelay.
        kick = changed || failing_;
        kick_ = kick_ || kick;
        ok = !failing_;
    }
    if (kick) wake_.notify_one();
    return ok;
}

bool SqliteKeyValueStore::FlushAndWait() {
    WaitOpen();
    if (!loaded_) return Flush();
    Flush();
    std::unique_lock lock(mutex_);
    const std::uint64_t target = requested_;
    const std::uint64_t attempts = attempts_;
    // Waits for this hand-over, or for a failed attempt that ends after the lock was taken, so a
    // full disk can't hold up quit for good. With nothing left to write it returns at once.
    done_.wait(lock, [&] { return committed_.load() >= target || (attempts_ > attempts && failing_); });
    return committed_.load() >= target;
}

void SqliteKeyValueStore::Batch::Compact() {
    // Walks from newest to oldest and keeps a key's first hit: a=1, b=2, a=3 gives a=3, b=2,
    // turned round to b=2, a=3.
    std::unordered_set<std::string_view> seen;
    std::vector<std::pair<Name, std::optional<StoredValue>>> kept;
    for (auto it = changes.rbegin(); it != changes.rend(); ++it)
        if (seen.insert(*it->first).second) kept.push_back(std::move(*it));
    std::reverse(kept.begin(), kept.end());
    changes = std::move(kept);
}

// Called with mutex_ held. The failed batch keeps its clear flag, so its delete of everything runs
// again ahead of the merged changes.
void SqliteKeyValueStore::Requeue(Batch failed) {
    // Changes handed over since the failed batch was taken are newer and go after it; a full delete among
    // them makes the failed batch moot. Retries merge many flushes: only each key's last change is kept.
    if (staged_.clear) return;
    failed.changes.insert(failed.changes.end(), std::make_move_iterator(staged_.changes.begin()),
                          std::make_move_iterator(staged_.changes.end()));
    failed.Compact();
    staged_ = std::move(failed);
}

void SqliteKeyValueStore::Work() {
    // A batch thread is never woken in place of the thread that woke it: a flush mid-frame doesn't
    // hand the game's core to the commit.
    sched_param param{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &param);
    std::unique_lock lock(mutex_);
    while (true) {
        // kick_ is checked before sleeping, so a flush made during a commit isn't missed. While
        // failing, the wait times out and what is staged is tried again without a new flush.
        if (!kick_ && !stop_) {
            if (failing_)
                wake_.wait_for(lock, options_.retryDelay, [&] { return kick_ || stop_; });
            else
                wake_.wait(lock, [&] { return kick_ || stop_; });
        }
        kick_ = false;
        // Read before the commit: a stop that comes during it gets one more round for what was
        // staged meanwhile.
        const bool stopping = stop_;
        if (!staged_.Empty()) {
            Batch batch = std::move(staged_);
            staged_ = Batch{};
            // Taken with the batch under one lock. If hand-overs 3 and 4 were merged it is 4; a
            // flush during the commit becomes 5 and is not reported as written.
            const std::uint64_t upTo = requested_;
            inFlight_ = batch.changes.size() + (batch.clear ? 1 : 0);
            lock.unlock();
            std::string error;
            const bool ok = Commit(batch, error);
            // Let go of the texts before taking the lock the game's thread may be waiting on; the emptied
            // list goes back to the game's thread for its next flush.
            if (ok) batch.changes.clear();
            lock.lock();
            if (ok && batch.changes.capacity() > spare_.capacity()) spare_.swap(batch.changes);
            inFlight_ = 0;
            ++attempts_;
            if (ok) {
                if (failing_) Debug::Log(std::string(kTag) + "Writing to " + file_.string() + " works again");
                // Set after the batch let go of its texts: once TextHandedOut sees this number,
                // the game's thread may write into them.
                committed_.store(upTo, std::memory_order_release);
                failing_ = false;
            } else {
                if (!failing_)
                    Debug::LogError(std::string(kTag) +
                                    "Flush failed, changes kept for the next one: " + error);
                Requeue(std::move(batch));
                failing_ = true;
                ++failures_;
            }
            done_.notify_all();
        }
        if (stopping) break;
    }
}

// Opens without loading, as the values in memory are newer than the file's. Must be called without
// mutex_, which it takes itself.
bool SqliteKeyValueStore::Reopen(std::string& error) {
    Close();
    if (Open(false, false, error) != Verdict::Ok) {
        Close();
        return false;
    }
    std::lock_guard lock(mutex_);
    if (readOnly_) Debug::Log(std::string(kTag) + file_.string() + " can be written again");
    readOnly_ = false;
    return true;
}

// Writes the batch in one transaction, so the file gets all of it or nothing. Runs on the worker
// without mutex_, so flushes go on meanwhile.
bool SqliteKeyValueStore::Commit(const Batch& batch, std::string& error) {
    if (!upsert_ && !Reopen(error)) return false;
    auto fail = [&](std::string what) {
        std::string ignored;
        Exec(db_, "ROLLBACK", ignored);
        error = std::move(what);
        return false;
    };
    // IMMEDIATE takes the write lock up front, so another writer shows here, after the busy
    // timeout, and not halfway through.
    if (!Exec(db_, "BEGIN IMMEDIATE", error)) return fail(error);
    if (batch.clear && !Exec(db_, "DELETE FROM prefs", error)) return fail(error);

    for (const auto& [key, value] : batch.changes) {
        sqlite3_stmt* st = value ? upsert_ : erase_;
        sqlite3_reset(st);
        // STATIC means SQLite reads the batch's own text without copying it. The bindings are
        // cleared after the step, before the batch lets the text go.
        sqlite3_bind_text(st, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
        if (value) {
            // Load switches on this number, so the values of StoredValue::Kind must not change
            // once files exist.
            sqlite3_bind_int(st, 2, static_cast<int>(value->kind));
            switch (value->kind) {
            case StoredValue::Kind::String:
                sqlite3_bind_text(st, 3, value->Text().data(), static_cast<int>(value->Text().size()),
                                  SQLITE_STATIC);
                break;
            case StoredValue::Kind::Int:
                sqlite3_bind_int(st, 3, value->intValue);
                break;
            case StoredValue::Kind::Float:
                sqlite3_bind_double(st, 3, value->floatValue);
                break;
            }
        }
        int rc = sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (rc != SQLITE_DONE) return fail(Message(db_, rc));
    }
    if (!Exec(db_, "COMMIT", error)) return fail(error);
    return true;
}

} // namespace engine
