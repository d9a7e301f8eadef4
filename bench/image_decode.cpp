// Decoding a clue picture: a 512 x 512 JPEG into an RGBA texture.
#include "tests/engine/net/TestImages.h"

#include "engine/image/ImageCodec.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// A picture with some detail (gradients and rings), so the coder has real work, at quality 90.
std::vector<std::uint8_t> MakeJpeg(int size) {
    // Three bytes per pixel, 786,432 for a size of 512. The cast comes first so that the whole
    // product is computed as size_t.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(size) * size * 3);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double r = std::hypot(x - size / 2.0, y - size / 2.0);
            std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * size + x) * 3];
            p[0] = static_cast<std::uint8_t>(x * 255 / size);
            // Rings around the centre, one about every 38 pixels (6 * 2 pi). The value stays
            // within 0 to 254, so it fits the byte.
            p[1] = static_cast<std::uint8_t>(127 + 127 * std::sin(r / 6.0));
            // Keeps the low byte: x = 300, y = 10 gives 294, stored as 38.
            p[2] = static_cast<std::uint8_t>((x ^ y) & 0xFF);
        }
    return testnet::EncodeJpeg(size, size, rgb);
}

void BM_DecodeJpeg512(benchmark::State& state) {
    const auto jpeg = MakeJpeg(512);
    // One texture is reused by all iterations, and its width after the last one serves as the
    // check that decoding worked.
    engine::Texture texture;
    for (auto _ : state) {
        bool ok = engine::ImageCodec::LoadImage(texture, jpeg);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["jpeg_bytes"] = static_cast<double>(jpeg.size());
    if (texture.Width() != 512) state.SkipWithError("decode failed");
}
BENCHMARK(BM_DecodeJpeg512)->Unit(benchmark::kMillisecond);

void BM_EncodePng512(benchmark::State& state) {
    engine::Texture texture;
    // The picture is prepared before the loop, so only the PNG encoding is timed.
    engine::ImageCodec::LoadImage(texture, MakeJpeg(512));
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::ImageCodec::EncodeToPNG(texture));
}
BENCHMARK(BM_EncodePng512)->Unit(benchmark::kMillisecond);

} // namespace
