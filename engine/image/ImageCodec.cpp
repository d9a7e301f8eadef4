/*
 * Turns JPEG or PNG bytes into RGBA pixels and textures back into PNG bytes. Decoding picks the
 * library by the leading bytes, checks the size in the header before it allocates, and fills local
 * buffers, so a texture is touched only once the whole picture is there. When sources are kept,
 * the texture also gets a function that decodes a private copy of the file again after its pixels
 * were let go.
 */
#include "engine/image/ImageCodec.h"

#include <png.h>
#include <turbojpeg.h>

#include <atomic>
#include <climits>
#include <cstring>

namespace engine {

namespace {

// Only these two formats are read: every other decoder is code a picture from outside could reach.
enum class Format { Unknown, Jpeg, Png };

// Goes by content, since no file name reaches this code. The length is tested before the bytes are
// looked at, so input shorter than a signature comes out as Unknown.
Format Sniff(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    if (bytes.size() >= sizeof kPng && std::memcmp(bytes.data(), kPng, sizeof kPng) == 0) return Format::Png;
    if (bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff) return Format::Jpeg;
    return Format::Unknown;
}

// The sides are 64-bit so the product can't wrap: 65536 x 65536 would be 0 in 32 bits and pass.
// Only the area counts: 8192 x 2048 is exactly the limit and is allowed, 8192 x 2049 is not.
bool SizeAllowed(std::int64_t w, std::int64_t h) {
    return w > 0 && h > 0 && w * h <= ImageCodec::MaxPixels;
}

// Frees the decoder on each way out of DecodeJpeg. The handle is null when the library could not
// make one.
struct JpegHandle {
    tjhandle handle = tjInitDecompress();
    ~JpegHandle() {
        if (handle) tjDestroy(handle);
    }
};

bool DecodeJpeg(std::span<const std::uint8_t> bytes, int& w, int& h, std::vector<std::uint8_t>& pixels,
                std::string& why) {
    JpegHandle jpeg;
    if (!jpeg.handle) {
        why = "no JPEG decoder";
        return false;
    }
    const auto size = static_cast<unsigned long>(bytes.size());
    int subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(jpeg.handle, bytes.data(), size, &w, &h, &subsampling, &colorspace) != 0) {
        // Copied into a string here, because the handle that owns the message is destroyed on
        // return.
        why = tjGetErrorStr2(jpeg.handle);
        return false;
    }
    // Must come before the buffer below is sized, as the header alone decides how much memory is
    // asked for. By now w and h are already written, so callers may use them only after a true
    // result.
    if (!SizeAllowed(w, h)) {
        why = "image too large";
        return false;
    }
    pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    // A warning means parts of the picture are missing or wrong: a broken picture is refused whole.
    if (tjDecompress2(jpeg.handle, bytes.data(), size, pixels.data(), w, w * 4, h, TJPF_RGBA,
                      TJFLAG_ACCURATEDCT | TJFLAG_STOPONWARNING) != 0) {
        why = tjGetErrorStr2(jpeg.handle);
        return false;
    }
    return true;
}

bool DecodePng(std::span<const std::uint8_t> bytes, int& w, int& h, std::vector<std::uint8_t>& pixels,
               std::string& why) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        why = image.message;
        png_image_free(&image);
        return false;
    }
    if (!SizeAllowed(image.width, image.height)) {
        png_image_free(&image);
        why = "image too large";
        return false;
    }
    // Set after the header is read and before the size is computed: it makes libpng convert
    // whatever the file holds to four 8-bit channels, and PNG_IMAGE_SIZE counts bytes by it.
    image.format = PNG_FORMAT_RGBA;
    w = static_cast<int>(image.width);
    h = static_cast<int>(image.height);
    pixels.assign(PNG_IMAGE_SIZE(image), 0);
    // No background colour is needed because alpha is kept; a row stride of 0 means rows packed
    // without padding, which is the layout Texture expects.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        why = image.message;
        png_image_free(&image);
        return false;
    }
    png_image_free(&image);
    return true;
}

// The pixels of JPEG or PNG bytes; false with the reason when they can't be had.
bool DecodeAny(std::span<const std::uint8_t> bytes, int& w, int& h, std::vector<std::uint8_t>& pixels,
               std::string& why) {
    if (bytes.empty()) {
        why = "no image data";
        return false;
    }
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        why = "image data too large";
        return false;
    }
    bool ok = false;
    switch (Sniff(bytes)) {
    case Format::Jpeg:
        ok = DecodeJpeg(bytes, w, h, pixels, why);
        break;
    case Format::Png:
        ok = DecodePng(bytes, w, h, pixels, why);
        break;
    case Format::Unknown:
        why = "not a JPEG or PNG image";
        return false;
    }
    // Callers get a reason even when the library failed without a message.
    if (!ok && why.empty()) why = "corrupt image";
    return ok;
}

// Atomic, so it can be switched while another thread decodes. It is read once per load: textures
// loaded earlier keep or lack their source as before.
std::atomic<bool> keepSources{false};

} // namespace

void ImageCodec::KeepSources(bool keep) {
    keepSources = keep;
}

bool ImageCodec::LoadImage(Texture& texture, std::span<const std::uint8_t> bytes, std::string* error) {
    int w = 0, h = 0;
    std::vector<std::uint8_t> pixels;
    std::string why;
    if (!DecodeAny(bytes, w, h, pixels, why)) {
        if (error) *error = std::move(why);
        return false;
    }
    // Has to precede Source below, because SetPixels ends in Changed, which clears any source.
    texture.SetPixels(w, h, std::move(pixels));
    if (keepSources) {
        // The span belongs to the caller and may be gone by the time of a reload, so the bytes are
        // copied; copies of the reload function share that one buffer.
        auto file = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
        texture.Source([file, w, h] {
            int width = 0, height = 0;
            std::vector<std::uint8_t> again;
            std::string ignored;
            // Another size than the first decode counts as a failure too. Empty tells
            // Texture::Restore to put transparent pixels in place.
            if (!DecodeAny(*file, width, height, again, ignored) || width != w || height != h) again.clear();
            return again;
        });
    }
    return true;
}

std::shared_ptr<Texture> ImageCodec::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    auto texture = std::make_shared<Texture>();
    if (!LoadImage(*texture, bytes, error)) return nullptr;
    return texture;
}

// Written by libpng, which reads them too; its fast setting, for the screenshots and caches we write.
std::vector<std::uint8_t> ImageCodec::EncodeToPNG(const Texture& texture) {
    std::vector<std::uint8_t> out;
    if (texture.Width() <= 0 || texture.Height() <= 0) return out;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(texture.Width());
    image.height = static_cast<png_uint_32>(texture.Height());
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // The const overload: it brings dropped pixels back but leaves the texture's version and
    // source alone.
    const void* pixels = texture.Pixels().data();
    png_alloc_size_t size = 0;
    // The first pass measures, the second writes.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr) || size == 0) {
        png_image_free(&image);
        return out;
    }
    out.resize(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels, 0, nullptr)) {
        png_image_free(&image);
        out.clear();
        return out;
    }
    // The second pass stores the number of bytes it really wrote in size, so the buffer is cut to
    // that.
    out.resize(size);
    png_image_free(&image);
    return out;
}

} // namespace engine
