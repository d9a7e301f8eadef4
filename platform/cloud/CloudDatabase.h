#pragma once
// The desktop stand-ins' shared cloud: one SQLite file in the cloud folder that the local social network
// and the local game backend both open, so two data folders given the same cloud folder are one person
// with one cloud record. Every write is one transaction; a failure logs one tagged line and answers false.
// A file that can't be read (damaged, or not a database) is left as it is and opened again on the next
// use, so a file put right is picked up; it is named in one log line, however often it is tried.
// The first open (which creates the file and its tables at a first launch, with their syncs) runs on a
// thread of its own from the constructor; the first use waits for it.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;

namespace platform {

class CloudDatabase {
public:
    explicit CloudDatabase(std::filesystem::path folder);
    ~CloudDatabase();
    CloudDatabase(const CloudDatabase&) = delete;
    CloudDatabase& operator=(const CloudDatabase&) = delete;

    // True once the file is open and has its tables (tries to open it again when it wasn't).
    bool IsOpen();
    const std::filesystem::path& File() const { return file_; }

    // One statement with text parameters (?1, ?2 ...); the rows it answers, each a list of column texts
    // (a NULL column reads as empty). None on failure.
    std::optional<std::vector<std::vector<std::string>>> Query(const std::string& sql,
                                                               const std::vector<std::string>& params = {});
    // Statements run in one transaction: all or nothing.
    struct Statement {
        std::string sql;
        std::vector<std::string> params;
    };
    bool Write(const std::vector<Statement>& statements);
    // The statements run only when `condition` (which may Query) holds, inside the same transaction, so
    // no other writer comes between the check and the write. True: written; false: the condition
    // refused and nothing was written; none: a failure.
    std::optional<bool> WriteIf(const std::function<std::optional<bool>()>& condition,
                                const std::vector<Statement>& statements);

    // The hex SHA-256 of a text: tokens are kept only as their hash.
    static std::string Hash(const std::string& text);
    // A fresh random text of `bytes` bytes, hex-encoded.
    static std::string RandomHex(int bytes);

private:
    bool Open();
    // Opens the file and makes its tables; on failure closes it again and tells why.
    bool OpenFile(std::string& why);
    // Names a file that failed, once, and says when it reads again; answers `ok`.
    bool Opened(bool ok, const std::string& why);
    // Takes the first open's result once it has ended; true on the call that took it.
    bool TakeFirstOpen();
    bool Run(const Statement& statement, std::vector<std::vector<std::string>>* rows, bool quiet = false);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::thread firstOpen_;
    bool firstOpened_ = false;
    std::string firstWhy_;
};

} // namespace platform
