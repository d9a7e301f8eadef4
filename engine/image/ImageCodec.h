#pragma once
// JPEG and PNG into RGBA textures, and PNG out (screen captures, share pictures).
#include "engine/image/Texture.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class ImageCodec {
public:
    // Pictures larger than this many pixels are refused before decoding: a small download must not
    // be able to unpack into gigabytes.
    static constexpr std::int64_t MaxPixels = 4096LL * 4096LL;

    // Decodes JPEG or PNG bytes into the texture (size and pixels replaced, name kept). On failure the
    // texture is left as it was, false is returned and `error` (when given) says why.
    static bool LoadImage(Texture& texture, std::span<const std::uint8_t> bytes,
                          std::string* error = nullptr);
    // The same into a new texture; null on failure.
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

    // From now on (or no longer), decoded textures keep the bytes they came from as their source, so a
    // renderer holding its own copy of a picture can let the decoded pixels go (Texture::DropPixels).
    // Off by default: a run without a window keeps its pictures as they are.
    static void KeepSources(bool keep);

    // PNG file bytes of the texture (RGBA); empty for an empty texture.
    static std::vector<std::uint8_t> EncodeToPNG(const Texture& texture);
};

} // namespace engine
