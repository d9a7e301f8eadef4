#pragma once
// A picture in memory: RGBA, 8 bits per channel, rows top to bottom (row 0 is the top of the picture,
// which is how the codecs and the renderer see it).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Texture {
public:
    Texture() = default;
    // A picture of this size, every pixel transparent black.
    Texture(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // width * height * 4 bytes, red, green, blue, alpha per pixel.
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    std::vector<std::uint8_t>& Pixels() { return pixels_; }

    // Replaces size and pixels; false (and nothing changed) when the buffer doesn't hold width*height*4
    // bytes.
    bool SetPixels(int width, int height, std::vector<std::uint8_t> pixels);

    // Packed 0xRRGGBBAA of the pixel at column x, row y (from the top); 0 outside the picture.
    std::uint32_t GetPixel(int x, int y) const;
    void SetPixel(int x, int y, std::uint32_t rgba);

    const std::string& Name() const { return name_; }
    void Name(std::string name) { name_ = std::move(name); }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::string name_;
};

} // namespace engine
