/*
 * Keeps account, login and player records in one SQLite file that several processes may share. The
 * constructor starts a thread that opens the file and creates the tables; the first use joins it,
 * and until then db_ and the first-open results belong to that thread. Reads and writes pass
 * through Open, which tries again after a failure, and then Run, which executes one statement.
 * Lists of writes run in a transaction, so they take effect together or not at all.
 */
#include "platform/cloud/CloudDatabase.h"

#include "engine/core/Debug.h"

#include <openssl/evp.h>
#include <sqlite3.h>

#include <mutex>
#include <random>
#include <set>
#include <system_error>

namespace platform {

namespace {

// Run at each open. Existing tables are left as they are, so changing a column here doesn't alter
// files already made.
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS social_account (id TEXT PRIMARY KEY, name TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS social_token (hash TEXT PRIMARY KEY, account TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS backend_login (credential TEXT PRIMARY KEY, player TEXT NOT NULL)",
    ("CREATE TABLE IF NOT EXISTS backend_data (player TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
     "PRIMARY KEY (player, key))"),
    "CREATE TABLE IF NOT EXISTS backend_title (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
};

std::string Hex(const unsigned char* bytes, std::size_t count) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

} // namespace

CloudDatabase::CloudDatabase(std::filesystem::path folder) : file_(folder / "cloud.sqlite") {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    firstOpen_ = std::thread([this] { firstOpened_ = OpenFile(firstWhy_); });
}

CloudDatabase::~CloudDatabase() {
    // Needed even if the database was never used: destroying a joinable std::thread ends the
    // program.
    TakeFirstOpen();
    if (db_) sqlite3_close(db_);
}

// True means this call joined the thread, not that the open worked; callers check db_ for that.
bool CloudDatabase::TakeFirstOpen() {
    if (!firstOpen_.joinable()) return false;
    firstOpen_.join();
    Opened(firstOpened_, firstWhy_);
    return true;
}

bool CloudDatabase::Open() {
    // If the first open failed, this call doesn't try again; the next one does.
    if (TakeFirstOpen()) return db_ != nullptr;
    if (db_) return true;
    std::string why;
    return Opened(OpenFile(why), why);
}

bool CloudDatabase::OpenFile(std::string& why) {
    // SQLite can leave a handle even when opening fails, so it is closed here. Setting db_ to null
    // is what lets Open try again.
    auto fail = [this, &why](std::string what) {
        why = std::move(what);
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
        return false;
    };
    // NOMUTEX turns off SQLite's locking of the connection, so two threads must not use it at
    // once.
    if (sqlite3_open_v2(file_.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX |
                            SQLITE_OPEN_NOFOLLOW,
                        nullptr) != SQLITE_OK)
        return fail(db_ ? sqlite3_errmsg(db_) : "out of memory");
    // Two games on one cloud folder take turns.
    sqlite3_busy_timeout(db_, 2000);
    if (!Run({"BEGIN IMMEDIATE", {}}, nullptr, true)) return fail(sqlite3_errmsg(db_));
    for (const char* sql : kSchema)
        if (!Run({sql, {}}, nullptr, true)) {
            // Copied before the rollback, which can replace the connection's error message.
            std::string what = sqlite3_errmsg(db_);
            Run({"ROLLBACK", {}}, nullptr, true);
            return fail(what);
        }
    if (!Run({"COMMIT", {}}, nullptr, true)) return fail(sqlite3_errmsg(db_));
    return true;
}

bool CloudDatabase::Opened(bool ok, const std::string& why) {
    // Named once per file in a run: a damaged file is tried on every use.
    // Two games' clients may share a process (tests), so the set of named files is locked.
    static std::mutex reportedLock;
    static std::set<std::string> reported;
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(reportedLock);
        // True only when the state turns: for fail, fail, ok, ok the first logs an error and the
        // third the recovery.
        changed = ok ? reported.erase(file_.string()) > 0 : reported.insert(file_.string()).second;
    }
    if (!changed) return ok;
    if (ok)
        engine::Debug::Log("[CloudDatabase] " + file_.string() + " can be read again");
    else
        engine::Debug::LogError("[CloudDatabase] " + file_.string() + " can't be read (" + why +
                                "); it is left as it is and tried again");
    return ok;
}

bool CloudDatabase::IsOpen() {
    return Open();
}

// Needs an open db_. With quiet set, the caller reports the error. Rows read before a failure stay
// in rows.
bool CloudDatabase::Run(const Statement& statement, std::vector<std::vector<std::string>>* rows, bool quiet) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, statement.sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        if (!quiet) engine::Debug::LogError(std::string("[CloudDatabase] ") + sqlite3_errmsg(db_));
        return false;
    }
    for (std::size_t i = 0; i < statement.params.size(); ++i)
        sqlite3_bind_text(stmt, static_cast<int>(i + 1), statement.params[i].c_str(),
                          static_cast<int>(statement.params[i].size()), SQLITE_TRANSIENT);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (!rows) continue;
        std::vector<std::string> row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            // A NULL column becomes an empty string, so callers can't tell the two apart.
            const unsigned char* text = sqlite3_column_text(stmt, c);
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        rows->push_back(std::move(row));
    }
    if (rc != SQLITE_DONE && !quiet)
        engine::Debug::LogError(std::string("[CloudDatabase] ") + sqlite3_errmsg(db_));
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

// No value means the query failed; a query without matches gives an empty list.
std::optional<std::vector<std::vector<std::string>>>
CloudDatabase::Query(const std::string& sql, const std::vector<std::string>& params) {
    if (!Open()) return std::nullopt;
    std::vector<std::vector<std::string>> rows;
    if (!Run({sql, params}, &rows)) return std::nullopt;
    return rows;
}

bool CloudDatabase::Write(const std::vector<Statement>& statements) {
    if (!Open()) return false;
    if (!Run({"BEGIN IMMEDIATE", {}}, nullptr)) return false;
    for (const Statement& statement : statements)
        if (!Run(statement, nullptr)) {
            Run({"ROLLBACK", {}}, nullptr);
            return false;
        }
    // A failed COMMIT can leave the transaction open, which would make the next BEGIN fail, hence
    // the rollback.
    return Run({"COMMIT", {}}, nullptr) || (Run({"ROLLBACK", {}}, nullptr), false);
}

// Checks and writes under one write lock, so no other process can change the data in between. True
// means written, false that the condition didn't hold, and no value that the condition gave none
// or the database failed. The condition may call Query, but Write inside it fails at its nested
// BEGIN.
std::optional<bool> CloudDatabase::WriteIf(const std::function<std::optional<bool>()>& condition,
                                           const std::vector<Statement>& statements) {
    if (!Open()) return std::nullopt;
    if (!Run({"BEGIN IMMEDIATE", {}}, nullptr)) return std::nullopt;
    std::optional<bool> holds = condition();
    if (holds != true) {
        Run({"ROLLBACK", {}}, nullptr);
        return holds;
    }
    for (const Statement& statement : statements)
        if (!Run(statement, nullptr)) {
            Run({"ROLLBACK", {}}, nullptr);
            return std::nullopt;
        }
    if (Run({"COMMIT", {}}, nullptr)) return true;
    Run({"ROLLBACK", {}}, nullptr);
    return std::nullopt;
}

std::string CloudDatabase::Hash(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
    return Hex(digest, length);
}

// Gives two digits a byte, so 16 makes 32 characters. The count must not be negative: the cast
// would make it huge.
std::string CloudDatabase::RandomHex(int bytes) {
    std::random_device device;
    std::vector<unsigned char> data(static_cast<std::size_t>(bytes));
    for (auto& b : data)
        b = static_cast<unsigned char>(device() & 0xFF);
    return Hex(data.data(), data.size());
}

} // namespace platform
