#include "engine/image/ImageCodec.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <climits>
#include <cstring>

namespace engine {

bool ImageCodec::LoadImage(Texture& texture, std::span<const std::uint8_t> bytes, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    if (bytes.empty()) return fail("no image data");
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return fail("image data too large");
    const int length = static_cast<int>(bytes.size());

    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels)) {
        const char* why = stbi_failure_reason();
        return fail(why ? why : "not an image");
    }
    if (w <= 0 || h <= 0 || static_cast<std::int64_t>(w) * h > MaxPixels) return fail("image too large");

    stbi_uc* data = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
    if (!data) {
        const char* why = stbi_failure_reason();
        return fail(why ? why : "corrupt image");
    }
    const std::size_t size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    std::vector<std::uint8_t> pixels(data, data + size);
    stbi_image_free(data);
    texture.SetPixels(w, h, std::move(pixels));
    return true;
}

std::shared_ptr<Texture> ImageCodec::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    auto texture = std::make_shared<Texture>();
    if (!LoadImage(*texture, bytes, error)) return nullptr;
    return texture;
}

std::vector<std::uint8_t> ImageCodec::EncodeToPNG(const Texture& texture) {
    std::vector<std::uint8_t> out;
    if (texture.Width() <= 0 || texture.Height() <= 0) return out;
    auto append = [](void* context, void* data, int size) {
        auto* o = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* p = static_cast<const std::uint8_t*>(data);
        o->insert(o->end(), p, p + size);
    };
    if (!stbi_write_png_to_func(append, &out, texture.Width(), texture.Height(), 4, texture.Pixels().data(),
                                texture.Width() * 4))
        out.clear();
    return out;
}

} // namespace engine
