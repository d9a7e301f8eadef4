// Clue pictures and textures: any bytes decode as JPEG or PNG, or are refused with a reason.
#include "FuzzSupport.h"

#include "engine/image/ImageCodec.h"

#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    engine::Texture texture(1, 1);
    std::string why;
    if (engine::ImageCodec::LoadImage(texture, std::span<const std::uint8_t>(data, size), &why)) {
        if (static_cast<std::size_t>(texture.Width()) * texture.Height() * 4 != texture.Pixels().size())
            fuzz::Fail("a decoded picture's pixels don't match its size");
    } else if (why.empty()) {
        fuzz::Fail("a refused picture has no reason");
    }
    return 0;
}
