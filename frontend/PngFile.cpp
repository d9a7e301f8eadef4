#include "frontend/PngFile.h"

#include "engine/core/Debug.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>
#include <iterator>

namespace frontend {

std::optional<Pixels> PngFile::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int w = 0, h = 0, channels = 0;
    unsigned char* data = bytes.empty()
                              ? nullptr
                              : stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        engine::Debug::LogWarning("[PngFile] Can't read the picture " + file.string());
        return std::nullopt;
    }
    Pixels p{w, h, std::vector<std::uint8_t>(data, data + std::size_t(w) * h * 4)};
    stbi_image_free(data);
    return p;
}

bool PngFile::Write(const std::filesystem::path& file, const Pixels& pixels) {
    std::vector<unsigned char> out;
    auto sink = [](void* ctx, void* data, int size) {
        auto* v = static_cast<std::vector<unsigned char>*>(ctx);
        v->insert(v->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
    };
    bool encoded = pixels.width > 0 && pixels.height > 0 &&
                   stbi_write_png_to_func(sink, &out, pixels.width, pixels.height, 4, pixels.rgba.data(),
                                          pixels.width * 4) != 0;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    if (encoded) f.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    if (!encoded || !f) {
        engine::Debug::LogError("[PngFile] Can't write " + file.string());
        return false;
    }
    return true;
}

} // namespace frontend
