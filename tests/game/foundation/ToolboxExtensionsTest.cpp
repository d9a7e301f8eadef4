/*
 * Exercises the one-component setters for transforms, rects and colours, the clone helper, the
 * JSON-backed colour and sprite assets, and the texture pixelator. The setter and clone tests
 * build live objects inside a local World. The asset test instead points the engine's assets path
 * at a temporary folder, writes JSON there and loads it back by name. Start values differ between
 * neighbouring components, so a helper that touches more than its own part changes a number that
 * is checked.
 */
#include "foundation/helpers/ColorAsset.h"
#include "foundation/helpers/ColorsAsset.h"
#include "foundation/helpers/ComponentExtensions.h"
#include "foundation/helpers/GraphicExtensions.h"
#include "foundation/helpers/RectTransformExtensions.h"
#include "foundation/helpers/SpritesAsset.h"
#include "foundation/helpers/TransformExtensions.h"
#include "foundation/text/TextExtensions.h"

#include "game/support/TempFolder.h"
#include "game/support/World.h"

#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using engine::Vector2;
using engine::Vector3;

namespace {

// Compares axis by axis with gtest's float tolerance, so a failure names the component that is
// off.
void ExpectVector(Vector3 actual, Vector3 expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

TEST(ToolboxExtensions, SettersChangeOnePartOnly) {
    World world;
    auto* t = engine::GameObject::Create("Node")->AddComponent<engine::Transform>();
    t->LocalPosition({1, 2, 3});
    TransformExtensions::SetLocalScale(t, 0.5f);
    ExpectVector(t->LocalScale(), {0.5f, 0.5f, 0.5f});
    TransformExtensions::SetLocalScaleY(t, 2);
    ExpectVector(t->LocalScale(), {0.5f, 2, 0.5f});
    TransformExtensions::SetLocalPositionX(t, 9);
    // An offset adds to the present value: y goes from 2 to 2 - 4 = -2, while x keeps the 9 just
    // set and z its 3.
    TransformExtensions::OffsetLocalPositionY(t, -4);
    ExpectVector(t->LocalPosition(), {9, -2, 3});
    TransformExtensions::SetLocalEulerAnglesZ(t, 45);
    ExpectVector(t->LocalEulerAngles(), {0, 0, 45});

    auto* r = engine::GameObject::Create("Rect")->AddComponent<engine::RectTransform>();
    r->AnchoredPosition({10, 5});
    // 5 - 20 gives -15, and the X setter after it has to leave that -15 alone.
    RectTransformExtensions::OffsetAnchoredPositionY(r, -20);
    EXPECT_EQ(r->AnchoredPosition(), (Vector2{10, -15}));
    RectTransformExtensions::SetAnchoredPositionX(r, 3);
    EXPECT_EQ(r->AnchoredPosition(), (Vector2{3, -15}));
    RectTransformExtensions::SetSize(r, 120, 80);
    EXPECT_EQ(r->Size(), (Vector2{120, 80}));

    auto* image = r->gameObject()->AddComponent<engine::Image>();
    image->color = {0.2f, 0.4f, 0.6f, 1};
    GraphicExtensions::SetColorAlpha(image, 0.25f);
    EXPECT_EQ(image->color, (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
    auto* text = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    text->color = {1, 0, 0, 1};
    TextExtensions::SetColorAlpha(text, 0);
    EXPECT_EQ(text->color, (engine::Color{1, 0, 0, 0}));
}

TEST(ToolboxExtensions, CloneGoesUnderTheParentAtTheLocalPosition) {
    World world;
    auto* parent = engine::GameObject::Create("List")->AddComponent<engine::Transform>();
    parent->LocalPosition({100, 0, 0});
    auto* item = engine::GameObject::Create("Item")->AddComponent<engine::Transform>();
    item->LocalPosition({7, 7, 0});
    // The parent stands at x = 100, so reading the position as a world position would give a local
    // x of 5 - 100 = -95 instead of 5.
    engine::Transform* clone = ComponentExtensions::Clone(item, parent, {5, 6, 0});
    ASSERT_NE(clone, nullptr);
    ASSERT_NE(clone, item);
    EXPECT_EQ(clone->gameObject()->Parent(), parent->gameObject());
    ExpectVector(clone->LocalPosition(), {5, 6, 0});
    // The source item keeps its own place; only the copy is moved.
    ExpectVector(item->LocalPosition(), {7, 7, 0});
}

TEST(DataAssets, ColoursAndSpritesByIndexAndName) {
    TempFolder folder;
    engine::Folders::SetAssetsPath(folder.path);
    // Cleared before the loads and again at the end, so that assets cached under the same names do
    // not pass between this test and others.
    engine::Resources::ClearCache();
    engine::Files::WriteText(
        folder.path / "Resources/ColorsAsset/Map.json",
        R"({"colors":[{"r":1,"g":0,"b":0,"a":1},{"r":0,"g":1,"b":0},{"r":0,"g":0,"b":1,"a":0.5}]})");
    engine::Files::WriteText(folder.path / "Resources/SpritesAsset/Badges.json",
                             R"({"sprites":["a","b","a"]})");
    engine::Files::WriteText(folder.path / "Resources/ColorAsset/Background.json", R"({"color":{"g":0.5}})");

    auto colors = engine::Resources::Load<ColorsAsset>("Map");
    ASSERT_TRUE(colors);
    EXPECT_EQ(colors->GetNumColors(), 3);
    // The second colour in the JSON has no "a", and a missing alpha reads as 1.
    EXPECT_EQ((*colors)[1], (engine::Color{0, 1, 0, 1}));
    // Index 3 equals the count and -1 lies below the range; both fall back to white.
    EXPECT_EQ(colors->GetColor(3), engine::Color::White());
    EXPECT_EQ(colors->GetColor(-1), engine::Color::White());

    auto background = engine::Resources::Load<ColorAsset>("Background");
    ASSERT_TRUE(background);
    // Only g is in the file, so r, b and a come out as 1.
    EXPECT_EQ(static_cast<engine::Color>(*background), (engine::Color{1, 0.5f, 1, 1}));

    auto sprites = engine::Resources::Load<SpritesAsset>("Badges");
    ASSERT_TRUE(sprites);
    EXPECT_EQ(sprites->GetSprite("a"), sprites->GetSprite(2)); // the later of the two "a"
    // A repeated name hides the earlier sprite from lookup by name only; by index it is still
    // there.
    EXPECT_EQ(sprites->GetSprite(0)->name, "a");
    EXPECT_EQ((*sprites)["b"], sprites->GetSprite(1));
    // An empty name, an unknown name and an index equal to the count all give null.
    EXPECT_EQ(sprites->GetSprite(""), nullptr);
    EXPECT_EQ(sprites->GetSprite("z"), nullptr);
    EXPECT_EQ(sprites->GetSprite(3), nullptr);
    engine::Resources::ClearCache();
}

} // namespace

#include "foundation/helpers/TextureExtensions.h"

TEST(TextureExtensions, PixelatesFromTheSourcePixelUnderEachCentre) {
    // Pixel (x, y) holds 0x10 * (4y + x) in its second byte, for example 0x50FF at (1, 1), so all
    // sixteen differ and a wrong sample cannot match by chance.
    engine::Texture source(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            source.SetPixel(x, y, static_cast<std::uint32_t>(0x10 * (y * 4 + x)) << 8 | 0xFF);
    auto small = TextureExtensions::CreatePixelatedTexture(source, 2, 2);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->Width(), 2);
    // Going from 4 pixels to 2, the centre of target pixel i falls at (i + 0.5) * 4 / 2, which is
    // 1 for the first and 3 for the second.
    EXPECT_EQ(small->GetPixel(0, 0), source.GetPixel(1, 1));
    EXPECT_EQ(small->GetPixel(1, 1), source.GetPixel(3, 3));
    // A zero width gives null, not an empty texture.
    EXPECT_EQ(TextureExtensions::CreatePixelatedTexture(source, 0, 2), nullptr);
}
