#pragma once
// Whole-file reads and writes. A missing file reads as none without a log line; every other failure
// logs one line and answers none or false. Writes go to a temporary file that is synced and renamed into
// place (and the folder synced), so a crash never leaves a half-written file behind.
//
// Writes that need no answer are handed to one writer thread (WriteTextLater, WriteBytesLater), so the
// disk's syncs never hold up a frame. Writes of one file still waiting are merged (the last one wins); a
// read, Exists or Delete of such a file sees it as written already, and an immediate write or delete
// takes its place. A failed background write logs its line like any other. FlushWrites waits for all of
// them: quit calls it. What must act on whether its write reached the disk keeps the answer a later write
// gives and looks at it from its own frame step (Written, then get()), so no frame waits on the disk.
#include <cstdint>
#include <filesystem>
#include <future>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    // True for an existing regular file (a folder is not a file).
    static bool Exists(const std::filesystem::path& path);
    // Only regular files are read (a FIFO or a device is refused with a log line, never waited on);
    // a file larger than maxBytes is refused with a log line.
    static std::optional<std::string> ReadText(const std::filesystem::path& path,
                                               std::size_t maxBytes = NoLimit);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path,
                                                              std::size_t maxBytes = NoLimit);
    static constexpr std::size_t NoLimit = static_cast<std::size_t>(-1);
    // Creates the parent folders when needed.
    static bool WriteText(const std::filesystem::path& path, std::string_view text);
    static bool WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    // The same, on the writer thread: returns at once. The answer is true once the content is on the disk,
    // false once the write failed. A write merged into a later one of the same file shares that one's
    // answer, one that an immediate write replaced shares the immediate write's, and one that a Delete
    // replaced answers false.
    static std::shared_future<bool> WriteTextLater(const std::filesystem::path& path, std::string text);
    static std::shared_future<bool> WriteBytesLater(const std::filesystem::path& path,
                                                    std::span<const std::uint8_t> bytes);
    // True once the answer of a later write is there (get() then answers at once).
    static bool Written(const std::shared_future<bool>& answer);
    // Returns once every write handed over so far is on the disk (or has failed and been logged).
    static void FlushWrites();
    // While held, the writer takes no write (tests hold it to see writes pile up); FlushWrites (or an open
    // of a file held back) lets go.
    static void HoldWrites(bool held);
    // The one safe open for a file of the data or cloud folder: never through a link (in the last part
    // of the path), only a regular file, never waiting (a FIFO is refused at once, not blocked on).
    // `flags` are open(2)'s (O_RDONLY, O_RDWR, O_WRONLY | O_APPEND | O_CREAT ...); the descriptor
    // answered is blocking again. A missing file answers -1 quietly (errno ENOENT), a folder quietly
    // with errno EISDIR; a link, a FIFO, a device or another failure answer -1 with one log line.
    static int OpenRegular(const std::filesystem::path& path, int flags, unsigned mode = 0600);
    // True when the file is gone afterwards (also when there was none).
    static bool Delete(const std::filesystem::path& path);

    // The file `relative` inside `folder`, for paths built from outside input (a download, a remote
    // setting, a link). Absolute paths, ".." and links that lead out of the folder are refused with
    // a log line.
    static std::optional<std::filesystem::path> Confine(const std::filesystem::path& folder,
                                                        std::string_view relative);
};

} // namespace engine
