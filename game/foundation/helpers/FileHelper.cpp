/*
 * Runs each file operation inside Guarded, which turns an exception into one error line and the
 * caller's failure value. The loaders test for the file first, and LoadLines builds on LoadText,
 * so it shares that handling and only splits the text.
 */
#include "foundation/helpers/FileHelper.h"

#include "engine/core/Debug.h"
#include "engine/io/Files.h"

#include <exception>

namespace Toolbox {

namespace {
// R is deduced from the failure value, and the body's result is converted to it. That is why
// callers spell out an empty optional of the full type. Only exceptions derived from
// std::exception are caught.
template <class F, class R>
R Guarded(const char* operation, const std::filesystem::path& path, R failure, F&& body) {
    try {
        return body();
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("[FileHelper] ") + operation + " " + path.string() + ": " +
                                ex.what());
        return failure;
    }
}
} // namespace

bool FileHelper::Exists(const std::filesystem::path& path) {
    return Guarded("Exists", path, false, [&] { return engine::Files::Exists(path); });
}

std::optional<std::vector<std::uint8_t>> FileHelper::LoadBytes(const std::filesystem::path& path) {
    return Guarded("LoadBytes", path, std::optional<std::vector<std::uint8_t>>(), [&] {
        return engine::Files::Exists(path) ? engine::Files::ReadBytes(path) : std::nullopt;
    });
}

std::optional<std::string> FileHelper::LoadText(const std::filesystem::path& path) {
    return Guarded("LoadText", path, std::optional<std::string>(), [&] {
        return engine::Files::Exists(path) ? engine::Files::ReadText(path) : std::nullopt;
    });
}

std::optional<std::vector<std::string>> FileHelper::LoadLines(const std::filesystem::path& path) {
    auto text = LoadText(path);
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final newline adds no empty last line, while blank lines in between are kept: "a\r\n\nb\n"
    // gives "a", "" and "b". An empty text gives an empty list, not none.
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        // Drops one carriage return before the line end. The end > start test keeps a blank line
        // from looking at the previous line's characters.
        std::size_t stop = end > start && (*text)[end - 1] == '\r' ? end - 1 : end;
        lines.emplace_back(*text, start, stop - start);
        start = end + 1;
    }
    return lines;
}

bool FileHelper::SaveBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    return Guarded("SaveBytes", path, false, [&] { return engine::Files::WriteBytes(path, bytes); });
}

bool FileHelper::SaveText(const std::filesystem::path& path, std::string_view text) {
    return Guarded("SaveText", path, false, [&] { return engine::Files::WriteText(path, text); });
}

bool FileHelper::Delete(const std::filesystem::path& path) {
    return Guarded("Delete", path, false, [&] { return engine::Files::Delete(path); });
}

std::optional<std::filesystem::path> FileHelper::PathIn(const std::filesystem::path& folder,
                                                        std::string_view name) {
    // The log line carries the folder, since no joined path exists yet when a name is refused.
    return Guarded("PathIn", folder, std::optional<std::filesystem::path>(),
                   [&] { return engine::Files::Confine(folder, name); });
}

} // namespace Toolbox
