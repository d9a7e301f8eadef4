#pragma once
// PNG files of sprites and screenshots, as the engine's RGBA textures.
#include "engine/image/Texture.h"

#include <filesystem>
#include <memory>

namespace frontend {

class PngFile {
public:
    // Null (one log line) when the file is missing or isn't a picture.
    static std::shared_ptr<engine::Texture> Read(const std::filesystem::path& file);
    // False (one log line) when the file can't be written.
    static bool Write(const std::filesystem::path& file, const engine::Texture& texture);
};

} // namespace frontend
