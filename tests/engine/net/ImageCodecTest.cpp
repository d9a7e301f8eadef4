#include "TestImages.h"

#include "engine/image/ImageCodec.h"

#include <gtest/gtest.h>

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
        {}, {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}, truncated, huge};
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
