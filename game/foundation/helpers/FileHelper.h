#pragma once
// Whole-file reads and writes (text as UTF-8) that never throw: a failure logs one error and answers
// none or false. A missing file reads as none without a log line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Toolbox {

class FileHelper {
public:
    static bool Exists(const std::filesystem::path& path);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(const std::filesystem::path& path);
    static std::optional<std::string> LoadText(const std::filesystem::path& path);
    static std::optional<std::vector<std::string>> LoadLines(const std::filesystem::path& path);
    // Creates or replaces the file.
    static bool SaveBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    static bool SaveText(const std::filesystem::path& path, std::string_view text);
    // True also when there was no such file.
    static bool Delete(const std::filesystem::path& path);

    // The file `name` inside `folder`, for names that come from downloaded data: a name that would lead
    // out of the folder (absolute, "..", a link) is refused with a log line and gives none.
    static std::optional<std::filesystem::path> PathIn(const std::filesystem::path& folder,
                                                       std::string_view name);
};

} // namespace Toolbox
