#pragma once
// Whole-file reads and writes. A missing file reads as none without a log line; every other failure
// logs one line and answers none or false. Writes go to a temporary file that is renamed into place,
// so a crash never leaves a half-written file behind.
#include <cstdint>
#include <filesystem>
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
