#pragma once
// A picture in memory: RGBA, 8 bits per channel, rows top to bottom (row 0 is the top of the picture,
// which is how the codecs and the renderer see it).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Texture {
public:
    // Makes the pixels of a texture again (decodes its file once more): width * height * 4 bytes, or
    // empty when it can't.
    using Reload = std::function<std::vector<std::uint8_t>()>;

    Texture() = default;
    // A picture of this size, every pixel transparent black.
    Texture(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // width * height * 4 bytes, red, green, blue, alpha per pixel. Pixels let go (below) are made again
    // first. The writable buffer counts as changed when it is handed out: write it before the picture
    // is next drawn.
    const std::vector<std::uint8_t>& Pixels() const;
    std::vector<std::uint8_t>& Pixels();

    // Replaces size and pixels; false (and nothing changed) when the buffer doesn't hold width*height*4
    // bytes.
    bool SetPixels(int width, int height, std::vector<std::uint8_t> pixels);

    // Packed 0xRRGGBBAA of the pixel at column x, row y (from the top); 0 outside the picture.
    std::uint32_t GetPixel(int x, int y) const;
    void SetPixel(int x, int y, std::uint32_t rgba);

    // Changes whenever the pixels may have, and is never shared by two pictures that differ (the numbers
    // come from one counter): a renderer's copy made at this version still shows the picture.
    std::uint64_t Version() const { return version_; }

    // How the pixels can be made again once let go; the source stays until the pixels are changed.
    void Source(Reload reload) { reload_ = std::move(reload); }
    bool HasSource() const { return static_cast<bool>(reload_); }
    // Lets the pixels go when they can be made again (a renderer holds its own copy): the size and version
    // stay, and the next reader of the pixels gets them back. Nothing happens without a source.
    void DropPixels() const;
    bool PixelsDropped() const { return dropped_; }

    const std::string& Name() const { return name_; }
    void Name(std::string name) { name_ = std::move(name); }

private:
    void Restore() const;
    void Changed();

    int width_ = 0;
    int height_ = 0;
    // a cache of what the source makes once dropped, hence mutable
    mutable std::vector<std::uint8_t> pixels_;
    mutable bool dropped_ = false;
    std::uint64_t version_ = 0;
    Reload reload_;
    std::string name_;
};

} // namespace engine
