#pragma once
// Small pictures made on the spot for the image and transport tests.
#include "engine/image/ImageCodec.h"

#include <turbojpeg.h>

#include <cstdint>
#include <vector>

namespace testnet {

// 3 x 2: red, green, blue on top; white, black, half-transparent grey below.
inline engine::Texture SmallPicture() {
    engine::Texture t(3, 2);
    t.SetPixel(0, 0, 0xFF0000FF);
    t.SetPixel(1, 0, 0x00FF00FF);
    t.SetPixel(2, 0, 0x0000FFFF);
    t.SetPixel(0, 1, 0xFFFFFFFF);
    t.SetPixel(1, 1, 0x000000FF);
    t.SetPixel(2, 1, 0x80808080);
    return t;
}

inline std::vector<std::uint8_t> SmallPng() {
    return engine::ImageCodec::EncodeToPNG(SmallPicture());
}

// JPEG bytes (quality 90) of an RGB picture, 3 bytes per pixel, rows from the top.
inline std::vector<std::uint8_t> EncodeJpeg(int width, int height, const std::vector<std::uint8_t>& rgb) {
    std::vector<std::uint8_t> out;
    tjhandle handle = tjInitCompress();
    if (!handle) return out;
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    if (tjCompress2(handle, rgb.data(), width, width * 3, height, TJPF_RGB, &jpeg, &size, TJSAMP_420, 90,
                    0) == 0)
        out.assign(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(handle);
    return out;
}

// A flat orange JPEG of the given size.
inline std::vector<std::uint8_t> FlatJpeg(int width, int height) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = 240;
        rgb[i + 1] = 140;
        rgb[i + 2] = 20;
    }
    return EncodeJpeg(width, height, rgb);
}

} // namespace testnet
