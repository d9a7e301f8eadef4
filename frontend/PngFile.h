#pragma once
// PNG files for sprites and screenshots: RGBA pixels, rows from the top.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace frontend {

struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4
};

class PngFile {
public:
    // Null (one log line) when the file is missing or isn't a picture.
    static std::optional<Pixels> Read(const std::filesystem::path& file);
    // False (one log line) when the file can't be written.
    static bool Write(const std::filesystem::path& file, const Pixels& pixels);
};

} // namespace frontend
