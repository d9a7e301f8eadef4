/*
 * Loads and saves textures by joining the engine's file access to its image codec, turning a
 * failure into a log line and a null or false result.
 */
#include "frontend/PngFile.h"

#include "engine/core/Debug.h"
#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"

namespace frontend {

std::shared_ptr<engine::Texture> PngFile::Read(const std::filesystem::path& file) {
    auto bytes = engine::Files::ReadBytes(file);
    std::string error;
    auto texture = bytes ? engine::ImageCodec::Decode(*bytes, &error) : nullptr;
    // Both failures meet here: without bytes the decoder never runs, so error stays empty and the
    // path is logged alone.
    if (!texture)
        engine::Debug::LogWarning("[PngFile] Can't read the picture " + file.string() +
                                  (error.empty() ? "" : ": " + error));
    return texture;
}

bool PngFile::Write(const std::filesystem::path& file, const engine::Texture& texture) {
    auto png = engine::ImageCodec::EncodeToPNG(texture);
    if (png.empty() || !engine::Files::WriteBytes(file, png)) {
        engine::Debug::LogError("[PngFile] Can't write " + file.string());
        return false;
    }
    return true;
}

} // namespace frontend
