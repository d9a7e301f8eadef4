#include "engine/io/SqliteKeyValueStore.h"

#include "engine/core/Debug.h"

#include <sqlite3.h>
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

} // namespace

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path file)
    : SqliteKeyValueStore(std::move(file), Options{}) {}

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path file, Options options)
    : file_(std::move(file)), options_(options) {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);

    std::string error;
    if (Open(error) && Load(error)) return;

    // Busy is not damaged: another run of the game holds the file, which must stay where it is.
    const int code = db_ ? (sqlite3_errcode(db_) & 0xFF) : SQLITE_CANTOPEN;
    Close();
    values_.clear();
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
        Debug::LogError(std::string(kTag) + file_.string() + " is in use by another run of the game (" +
                        error + "); keeping values in memory for this run");
        return;
    }
    Debug::LogError(std::string(kTag) + "Could not open " + file_.string() + ": " + error);
    MoveAside();
    error.clear();
    if (Open(error) && Load(error)) return;
    Close();
    values_.clear();
    Debug::LogError(std::string(kTag) + "Could not create a fresh database at " + file_.string() + ": " +
                    error + "; keeping values in memory for this run");
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    Close();
}

bool SqliteKeyValueStore::Open(std::string& error) {
    int rc = sqlite3_open_v2(file_.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        error = Message(db_, rc);
        return false;
    }
    sqlite3_busy_timeout(db_, options_.busyTimeoutMs);
    sqlite3_extended_result_codes(db_, 1);

    // Check before anything writes to the file: a damaged database must be moved aside untouched.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) {
        error = Message(db_, rc);
        return false;
    }
    std::string verdict;
    while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        if (text && std::string_view(text) != "ok") verdict += std::string(text) + "; ";
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_DONE) {
        error = Message(db_, rc);
        return false;
    }
    if (!verdict.empty()) {
        error = "integrity check failed: " + verdict;
        return false;
    }

    if (!Exec(db_, "PRAGMA journal_mode=WAL", error)) return false;
    if (!Exec(db_, options_.durable ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF", error))
        return false;
    if (!Exec(
            db_,
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
            "WITHOUT ROWID",
            error))
        return false;

    rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                            &upsert_, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase_, nullptr);
    if (rc != SQLITE_OK) {
        error = Message(db_, rc);
        return false;
    }
    return true;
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
        values_[std::move(key)] = std::move(value);
    }
    sqlite3_finalize(all);
    if (rc != SQLITE_DONE) {
        error = Message(db_, rc);
        return false;
    }
    return true;
}

void SqliteKeyValueStore::Close() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = erase_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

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
        Debug::LogError(std::string(kTag) + "Moved the unreadable database aside to " + target.string() +
                        " and started with an empty store");
        return;
    }
    Debug::LogError(std::string(kTag) + "Could not move the unreadable database " + file_.string() +
                    " aside: " + ec.message());
}

void SqliteKeyValueStore::Changed(const std::string& key) {
    pending_.insert(key);
}

void SqliteKeyValueStore::Cleared() {
    pending_.clear();
    clearPending_ = true;
}

bool SqliteKeyValueStore::Flush() {
    ++flushCount_;
    if (!db_) {
        Debug::LogError(std::string(kTag) + "Flush skipped: no database is open");
        return false;
    }
    if (pending_.empty() && !clearPending_) return true;

    std::string error;
    auto fail = [&](std::string what) {
        std::string ignored;
        Exec(db_, "ROLLBACK", ignored);
        Debug::LogError(std::string(kTag) + "Flush failed, changes kept for the next one: " + what);
        return false;
    };
    if (!Exec(db_, "BEGIN IMMEDIATE", error)) return fail(error);
    if (clearPending_ && !Exec(db_, "DELETE FROM prefs", error)) return fail(error);

    for (const std::string& key : pending_) {
        const StoredValue* value = Find(key);
        sqlite3_stmt* st = value ? upsert_ : erase_;
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            sqlite3_bind_int(st, 2, static_cast<int>(value->kind));
            switch (value->kind) {
            case StoredValue::Kind::String:
                sqlite3_bind_text(st, 3, value->text.data(), static_cast<int>(value->text.size()),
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
    pending_.clear();
    clearPending_ = false;
    return true;
}

} // namespace engine
