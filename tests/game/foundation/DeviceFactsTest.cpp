// The toolbox's device facts: nothing detected on this platform, the hashed hardware addresses, the
// expansion-file folder and the safe-area overlay.
#include "foundation/device/AndroidUtils.h"
#include "foundation/device/DeviceHelper.h"
#include "foundation/device/DeviceID.h"
#include "foundation/device/EditorOverlaySafeArea.h"
#include "foundation/device/EnginePlatform.h"
#include "foundation/helpers/Sha1.h"

#include "game/support/World.h"

#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace Toolbox;

TEST(DeviceFacts, NothingIsDetectedOnThisPlatform) {
    EXPECT_EQ(DeviceHelper::Device(), DeviceHelper::DeviceId::Unknown);
    EXPECT_FALSE(DeviceHelper::IsXFamily());
    // The family flags cover the generations 11 to 19, and none may be set on this platform.
    for (int n = 11; n <= 19; ++n)
        EXPECT_FALSE(DeviceHelper::IsFamily(n)) << n;
    const auto& flags = DeviceHelper::GetFlags();
    EXPECT_FALSE(flags.IsiOS12OrHigher || flags.IsiOS15OrHigher || flags.IsiOS18OrHigher ||
                 flags.IsiOS26OrHigher);
    EXPECT_FALSE(DeviceHelper::HasNotch() || DeviceHelper::HasDynamicIsland() ||
                 DeviceHelper::IsDeviceSimulator());
    EXPECT_EQ(EnginePlatform::id, EnginePlatform::Id::Android);
    EXPECT_FALSE(AndroidUtils::getLowSpecKindle());
}

TEST(DeviceFacts, ModelFamilies) {
    using Id = DeviceHelper::DeviceId;
    EXPECT_TRUE(DeviceHelper::FlagsFor(Id::iPhoneXSMax).IsXFamily);
    // The family array starts at generation 11, so generation 14 is found at index 3.
    EXPECT_TRUE(DeviceHelper::FlagsFor(Id::iPhone14ProMax).IsFamily[14 - 11]);
    // This model has no number in its name but counts as generation 17, index 6.
    EXPECT_TRUE(DeviceHelper::FlagsFor(Id::iPhoneAir).IsFamily[17 - 11]);
    // A model may belong to no family at all, and then every flag stays false.
    auto se = DeviceHelper::FlagsFor(Id::iPhoneSE3);
    EXPECT_FALSE(se.IsXFamily);
    for (bool family : se.IsFamily)
        EXPECT_FALSE(family);
    EXPECT_EQ(DeviceHelper::Name(Id::iPhone17ProMax), "iPhone17ProMax");
    // Ties the count to the last id. A model added behind this one means naming the new last id
    // here.
    EXPECT_EQ(static_cast<int>(Id::iPhone17ProMax), DeviceHelper::DeviceIdCount - 1);
}

TEST(DeviceFacts, HashedAddressesAreHandedOutInTurn) {
    EXPECT_EQ(Sha1::HexUpper("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    // Empty input still has a digest, since the padding alone fills one block.
    EXPECT_EQ(Sha1::HexUpper(""), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    // Across a block boundary, and many blocks.
    EXPECT_EQ(Sha1::HexUpper("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "84983E441C3BD26EBAAE4AA1F95129E5E54670F1");
    // A million bytes are exactly 15625 blocks, so the padding gets a block to itself.
    EXPECT_EQ(Sha1::HexUpper(std::string(1000000, 'a')), "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F");
    EXPECT_EQ(Sha1::Digest("abc")[0], 0xA9);

    // Each address is written as upper-case hex pairs joined by colons and then hashed. The call
    // hands out the first hash itself, so the next GetNextMacAddress returns the second.
    std::string first = DeviceID::SetMACAddresses({{0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e}, {}, {0xff, 0x01}});
    EXPECT_EQ(first, Sha1::HexUpper("00:1A:2B:3C:4D:5E"));
    EXPECT_EQ(DeviceID::MacAddresses.size(), 2u) << "an interface without an address is skipped";
    EXPECT_EQ(DeviceID::GetNextMacAddress(), Sha1::HexUpper("FF:01"));
    // After the last address the answer is an empty string; the list does not start over.
    EXPECT_EQ(DeviceID::GetNextMacAddress(), "");
    EXPECT_EQ(DeviceID::SetMACAddresses({}), "");
    // The device still has an id when there are no hardware addresses.
    EXPECT_FALSE(DeviceID::GetID().empty());
}

TEST(DeviceFacts, ExpansionFilePath) {
    EXPECT_EQ(AndroidUtils::GetExpansionFilePath("mounted", "/storage/emulated/0"),
              "/storage/emulated/0/Android/obb");
    // Any state but "mounted" gives no path, even when the storage root is known.
    EXPECT_FALSE(AndroidUtils::GetExpansionFilePath("unmounted", "/storage/emulated/0"));
    EXPECT_FALSE(AndroidUtils::GetExpansionFilePath());
}

TEST(DeviceFacts, SafeAreaOverlayCoversTheSafeArea) {
    World world;
    auto* object = engine::GameObject::Create("SafeArea");
    auto* rt = object->AddComponent<engine::RectTransform>();
    auto* overlay = object->AddComponent<EditorOverlaySafeArea>();
    // The area is given as x, y, width and height in pixels and becomes anchors as fractions of
    // the screen. The bottom is 100 / 2400, and the top is (100 + 2200) / 2400.
    overlay->Apply({0, 100, 1080, 2200}, {1080, 2400});
    EXPECT_FLOAT_EQ(rt->AnchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(rt->AnchorMin().y, 100.0f / 2400.0f);
    EXPECT_FLOAT_EQ(rt->AnchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(rt->AnchorMax().y, 2300.0f / 2400.0f);
}
