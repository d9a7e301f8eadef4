/*
 * Keeps a picture's pixels together with a version number that tells renderers when their copy is
 * stale. Pixels with a source can be dropped and are rebuilt on the next access, while a change
 * takes a new version and forgets the source. Code that edits existing pixels must therefore
 * restore them first and only then mark the change.
 */
#include "engine/image/Texture.h"

#include <atomic>

namespace engine {

namespace {
// Incremented before use, so the first number handed out is 1 and 0 stays with default-made
// textures that were never changed.
std::atomic<std::uint64_t> lastVersion{0};
} // namespace

// Unless both sides are positive the picture stays 0 x 0 without pixels, though it still takes a
// version.
Texture::Texture(int width, int height) {
    if (width > 0 && height > 0) {
        width_ = width;
        height_ = height;
        pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    }
    version_ = ++lastVersion;
}

void Texture::Changed() {
    version_ = ++lastVersion;
    reload_ = nullptr; // the source made other pixels
}

void Texture::Restore() const {
    if (!dropped_) return;
    dropped_ = false;
    const std::size_t size = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
    pixels_ = reload_ ? reload_() : std::vector<std::uint8_t>{};
    // a source that fails now still leaves a picture of the size it had (transparent), never a short one
    if (pixels_.size() != size) pixels_.assign(size, 0);
}

const std::vector<std::uint8_t>& Texture::Pixels() const {
    Restore();
    return pixels_;
}

// Restore comes first because Changed clears the source that dropped pixels are made from.
std::vector<std::uint8_t>& Texture::Pixels() {
    Restore();
    Changed();
    return pixels_;
}

void Texture::DropPixels() const {
    if (!reload_ || dropped_ || pixels_.empty()) return;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(pixels_);
    dropped_ = true;
}

bool Texture::SetPixels(int width, int height, std::vector<std::uint8_t> pixels) {
    // Negative sides are ruled out before the casts, which would turn them into huge sizes. A 2 x
    // 3 picture needs 24 bytes; 0 x 0 with an empty buffer is accepted.
    if (width < 0 || height < 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return false;
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    dropped_ = false;
    Changed();
    return true;
}

std::uint32_t Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    Restore();
    // In a picture 10 wide, column 3 of row 2 starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Outside the picture nothing happens and the version stays; inside, each call takes a new
// version, even for the same colour.
void Texture::SetPixel(int x, int y, std::uint32_t rgba) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Restore();
    Changed();
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = static_cast<std::uint8_t>(rgba >> 24);
    p[1] = static_cast<std::uint8_t>(rgba >> 16);
    p[2] = static_cast<std::uint8_t>(rgba >> 8);
    p[3] = static_cast<std::uint8_t>(rgba);
}

} // namespace engine
