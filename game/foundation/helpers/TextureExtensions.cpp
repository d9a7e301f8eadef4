/*
 * Resizes a picture by nearest-pixel sampling, without blending.
 */
#include "foundation/helpers/TextureExtensions.h"

std::shared_ptr<engine::Texture> TextureExtensions::CreatePixelatedTexture(const engine::Texture& source,
                                                                           int width, int height) {
    if (width <= 0 || height <= 0 || source.Width() <= 0 || source.Height() <= 0) return nullptr;
    auto result = std::make_shared<engine::Texture>(width, height);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            // Adding 0.5 samples at the pixel's centre and keeps x inside the source: going from
            // width 8 to 2, i = 0 and 1 read columns 2 and 6.
            int x = static_cast<int>((i + 0.5) * source.Width() / width);
            int y = static_cast<int>((j + 0.5) * source.Height() / height);
            result->SetPixel(i, j, source.GetPixel(x, y));
        }
    return result;
}
