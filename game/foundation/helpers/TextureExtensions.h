#pragma once
// Picture helpers.
#include "engine/image/Texture.h"

#include <memory>

class TextureExtensions {
public:
    // A width x height picture whose every pixel is copied from the source pixel under its centre, for
    // a blocky, unfiltered look. Null for an empty source or size.
    static std::shared_ptr<engine::Texture> CreatePixelatedTexture(const engine::Texture& source, int width,
                                                                   int height);
};
