#include "TestImages.h"

#include "engine/image/ImageCodec.h"

#include <gtest/gtest.h>

#include <utility>

using engine::ImageCodec;
using engine::Texture;

TEST(ImageCodec, PngRoundTripKeepsEveryPixel) {
    const Texture source = testnet::SmallPicture();
    const auto png = ImageCodec::EncodeToPNG(source);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');

    auto decoded = ImageCodec::Decode(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 3);
    EXPECT_EQ(decoded->Height(), 2);
    EXPECT_EQ(decoded->Pixels(), source.Pixels());
    EXPECT_EQ(decoded->GetPixel(2, 1), 0x80808080u); // bottom right, alpha kept
}

TEST(ImageCodec, PngRoundTripOfAWidePictureAndNoneOfAnEmptyOne) {
    // Every byte value in every channel, rows of an odd length.
    Texture source(257, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 257; ++x) {
            auto v = static_cast<std::uint32_t>((x * 7 + y * 91) & 0xFF);
            source.SetPixel(x, y, (v << 24) | ((255 - v) << 16) | ((v * 3) & 0xFF) << 8 | ((v + y) & 0xFF));
        }
    auto decoded = ImageCodec::Decode(ImageCodec::EncodeToPNG(source));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 257);
    EXPECT_EQ(decoded->Pixels(), source.Pixels());
    EXPECT_TRUE(ImageCodec::EncodeToPNG(Texture()).empty());
}

TEST(ImageCodec, JpegDecodesToOpaqueRgba) {
    auto decoded = ImageCodec::Decode(testnet::FlatJpeg(16, 8));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 16);
    EXPECT_EQ(decoded->Height(), 8);
    ASSERT_EQ(decoded->Pixels().size(), 16u * 8u * 4u);
    const std::uint32_t p = decoded->GetPixel(7, 3);
    EXPECT_NEAR(static_cast<int>(p >> 24), 240, 4);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 140, 4);
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 20, 4);
    EXPECT_EQ(p & 0xFF, 0xFFu);
}

namespace {

// A PNG chunk with its length and CRC, as a file holds it.
void AppendChunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data) {
    auto put32 = [&](std::uint32_t v) {
        for (int shift : {24, 16, 8, 0})
            png.push_back(static_cast<std::uint8_t>(v >> shift));
    };
    put32(static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t b : body) {
        crc ^= b;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    png.insert(png.end(), body.begin(), body.end());
    put32(crc ^ 0xFFFFFFFFu);
}

// A 1 x 1 RGBA picture whose only data chunk is empty.
std::vector<std::uint8_t> PngWithEmptyData() {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    AppendChunk(png, "IHDR", {0, 0, 0, 1, 0, 0, 0, 1, 8, 6, 0, 0, 0});
    AppendChunk(png, "IDAT", {});
    AppendChunk(png, "IEND", {});
    return png;
}

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

} // namespace

// Hostile and broken pictures are refused, whatever decoder they aim at: only JPEG and PNG are read at
// all, and each case here once reached a fault in a decoder.
TEST(ImageCodec, BadDataLeavesTheTextureAsItWas) {
    std::vector<std::uint8_t> truncated = testnet::SmallPng();
    truncated.resize(truncated.size() / 2);
    // A PNG whose header claims 100000 x 100000 pixels: refused before anything is unpacked.
    std::vector<std::uint8_t> huge = testnet::SmallPng();
    for (int at : {16, 20}) { // width and height in the header chunk, big-endian
        huge[at] = 0x00;
        huge[at + 1] = 0x01;
        huge[at + 2] = 0x86;
        huge[at + 3] = 0xA0;
    }
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        Bytes("not an image"),
        truncated,
        huge,
        {0xff, 0xd8, 0xff, 0xc4, 0x00, 0xb5, 0x01, 0x5e, 0xff}, // a JPEG Huffman table past its end
        Bytes("P53333333333P"),                                 // PNM with a size that overflows
        Bytes("8BPS\x00\x01\x00\x00\x00\x00\x00\x00\x00\x03"),  // the start of a PSD file
        Bytes("#?RADIANCE\n"),                                  // HDR
        PngWithEmptyData(),
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        Texture texture(2, 2);
        texture.SetPixel(0, 0, 0x11223344);
        std::string why;
        EXPECT_FALSE(ImageCodec::LoadImage(texture, cases[i], &why));
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(texture.Width(), 2);
        EXPECT_EQ(texture.GetPixel(0, 0), 0x11223344u);
    }
}

// A window keeps its own copy of each picture it draws, so a decoded picture may let its pixels go; every
// reader after that still sees the picture, and a writer changes a picture that is whole again.
TEST(ImageCodec, APictureThatLetItsPixelsGoGivesThemBackToEveryReader) {
    const Texture source = testnet::SmallPicture();
    ImageCodec::KeepSources(false);
    auto plain = ImageCodec::Decode(testnet::SmallPng());
    ASSERT_TRUE(plain);
    plain->DropPixels();
    EXPECT_FALSE(plain->PixelsDropped()); // nothing to make them again from: kept
    EXPECT_EQ(plain->Pixels(), source.Pixels());

    ImageCodec::KeepSources(true);
    auto decoded = ImageCodec::Decode(testnet::SmallPng());
    ImageCodec::KeepSources(false);
    ASSERT_TRUE(decoded);
    const std::uint64_t version = decoded->Version();
    auto dropped = [&] {
        decoded->DropPixels();
        EXPECT_TRUE(decoded->PixelsDropped());
        EXPECT_EQ(decoded->Width(), 3);
        EXPECT_EQ(decoded->Version(), version); // a renderer's copy still shows it
    };
    dropped();
    EXPECT_EQ(std::as_const(*decoded).Pixels(), source.Pixels());
    dropped();
    EXPECT_EQ(decoded->GetPixel(2, 1), 0x80808080u);
    dropped();
    EXPECT_EQ(ImageCodec::Decode(ImageCodec::EncodeToPNG(*decoded))->Pixels(), source.Pixels());
    dropped();
    Texture copy = *decoded; // a sticker's silhouette starts from a copy of its picture
    copy.Pixels()[0] = 7;
    EXPECT_FALSE(copy.HasSource()); // its pixels are its own now: never dropped for the file's
    EXPECT_NE(copy.Version(), version);
    copy.DropPixels();
    EXPECT_EQ(copy.Pixels()[0], 7);
    EXPECT_EQ(copy.GetPixel(1, 0), 0x00FF00FFu);
    EXPECT_TRUE(decoded->PixelsDropped()); // the copy left the original as it was
    EXPECT_EQ(decoded->GetPixel(0, 0), 0xFF0000FFu);
}
