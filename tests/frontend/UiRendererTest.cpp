#include "frontend/UiRenderer.h"
#include "frontend/FontLibrary.h"
#include "frontend/FrameFingerprint.h"
#include "frontend/PngFile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/image/ImageCodec.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIServices.h"

#include "support/WavWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace engine;

namespace {

// The root of a screen's graphics.
GameObject* CanvasRoot() {
    auto* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    return root;
}

// The colour at the middle of a 40 by 40 frame the renderer draws into its surface, as 0xRRGGBB.
std::uint32_t MiddleOfAFrame(frontend::UiRenderer& renderer, SDL_Renderer* sdl, SDL_Surface* surface) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    renderer.Draw(Canvas::FrameDrawList(), {0, 0, 40, 40});
    SDL_RenderPresent(sdl);
    const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + 20 * surface->pitch + 20 * 4;
    return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}

} // namespace

TEST(UiRenderer, TextAndPictureTexturesGoAFewFramesAfterTheirGraphicsStopDrawing) {
    Display::Size({200, 200});
    Player player;
    UIServices::Install(player);
    GameObject* root = CanvasRoot();
    auto* label = GameObject::Create("Label", root);
    label->AddComponent<RectTransform>()->SizeDelta({100, 40});
    label->AddComponent<Text>()->text = "Hello";
    auto* picture = GameObject::Create("Picture", root);
    picture->AddComponent<RectTransform>()->SizeDelta({50, 50});
    picture->AddComponent<RawImage>()->texture = std::make_shared<Texture>(4, 4);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(sdl);
    {
        frontend::FontLibrary fonts(std::filesystem::path(PICTOGRID_BINARY_DIR) / "assets" / "Fonts");
        frontend::UiRenderer renderer(sdl, fonts, "no-sprites");
        auto frame = [&] {
            player.Step(1.0 / 60);
            renderer.Draw(Canvas::FrameDrawList(), {0, 0, 200, 200});
        };
        frame();
        frame();
        EXPECT_EQ(renderer.TextTextureCount(), 1u); // drawn again: kept, not made anew
        EXPECT_EQ(renderer.RawTextureCount(), 1u);
        label->GetComponent<Text>()->text = "Bye";
        frame();
        EXPECT_EQ(renderer.TextTextureCount(), 2u); // the old text lingers a few frames
        Object::Destroy(picture);
        label->SetActive(false);
        for (int i = 0; i < 5; ++i)
            frame();
        EXPECT_EQ(renderer.TextTextureCount(), 0u);
        EXPECT_EQ(renderer.RawTextureCount(), 0u);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    Display::Reset();
}

// A decoded picture lets its pixels go once the renderer holds it, and still draws as it is: in the
// window frame after frame, in a fresh renderer (a screenshot), and again after it was changed in place.
TEST(UiRenderer, APictureThatLetItsPixelsGoStillDrawsAndItsChangesShow) {
    Display::Size({40, 40});
    Player player;
    UIServices::Install(player);
    GameObject* root = CanvasRoot();
    auto* picture = GameObject::Create("Picture", root);
    picture->AddComponent<RectTransform>()->SizeDelta({40, 40});
    Texture red(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            red.SetPixel(x, y, 0xFF0000FF);
    ImageCodec::KeepSources(true);
    auto texture = ImageCodec::Decode(ImageCodec::EncodeToPNG(red));
    ImageCodec::KeepSources(false);
    ASSERT_TRUE(texture);
    picture->AddComponent<RawImage>()->texture = texture;

    frontend::FontLibrary fonts(std::filesystem::path(PICTOGRID_BINARY_DIR) / "assets" / "Fonts");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(sdl);
    {
        frontend::UiRenderer window(sdl, fonts, "no-sprites");
        player.Step(1.0 / 60);
        EXPECT_EQ(MiddleOfAFrame(window, sdl, surface), 0xFF0000u);
        EXPECT_TRUE(texture->PixelsDropped());
        EXPECT_EQ(MiddleOfAFrame(window, sdl, surface), 0xFF0000u);
        {
            frontend::UiRenderer shot(sdl, fonts, "no-sprites"); // a screenshot's renderer uploads anew
            EXPECT_EQ(MiddleOfAFrame(shot, sdl, surface), 0xFF0000u);
        }
        for (std::size_t i = 0; i < texture->Pixels().size(); i += 4) { // turned blue in place
            texture->Pixels()[i] = 0;
            texture->Pixels()[i + 2] = 255;
        }
        EXPECT_EQ(MiddleOfAFrame(window, sdl, surface), 0x0000FFu);
        texture->SetPixels(1, 1, {0, 255, 0, 255});
        EXPECT_EQ(MiddleOfAFrame(window, sdl, surface), 0x00FF00u);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    Object::Destroy(root);
    Display::Reset();
}

// The boot overlay's art isn't drawn again on the home screen: a sprite left undrawn for a while lets its
// texture go, and draws from its file again when it shows once more.
TEST(UiRenderer, ASpriteLeftUndrawnGoesAndComesBackFromItsFile) {
    testsupport::TempFolder dir{"sprites"};
    Texture green(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            green.SetPixel(x, y, 0x00FF00FF);
    ASSERT_TRUE(frontend::PngFile::Write(dir.Path() / "dot.png", green));
    Display::Size({40, 40});
    Player player;
    UIServices::Install(player);
    GameObject* root = CanvasRoot();
    auto* dot = GameObject::Create("Dot", root);
    dot->AddComponent<RectTransform>()->SizeDelta({40, 40});
    dot->AddComponent<Image>()->sprite = Sprite("dot");

    frontend::FontLibrary fonts(std::filesystem::path(PICTOGRID_BINARY_DIR) / "assets" / "Fonts");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(sdl);
    {
        frontend::UiRenderer renderer(sdl, fonts, dir.Path());
        auto middle = [&] {
            player.Step(1.0 / 60);
            return MiddleOfAFrame(renderer, sdl, surface);
        };
        EXPECT_EQ(middle(), 0x00FF00u);
        EXPECT_FALSE(renderer.ReleaseSprites(0)); // drawn in the last draw: kept
        dot->SetActive(false);
        middle();
        EXPECT_FALSE(renderer.ReleaseSprites(3600)); // a short break keeps it
        EXPECT_EQ(renderer.SpriteTextureCount(), 1u);
        EXPECT_TRUE(renderer.ReleaseSprites(0));
        EXPECT_EQ(renderer.SpriteTextureCount(), 0u);
        dot->SetActive(true);
        EXPECT_EQ(middle(), 0x00FF00u);
        EXPECT_EQ(renderer.SpriteTextureCount(), 1u);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    Object::Destroy(root);
    Display::Reset();
}

namespace {

// A software renderer drawing into a picture of its own, in the pixel format of an X window's surface.
struct Screen {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 240, 320, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Screen() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // The first pixel where the two pictures differ, or none.
    static std::optional<SDL_Point> FirstDifference(const Screen& a, const Screen& b) {
        for (int y = 0; y < a.surface->h; ++y) {
            const auto* pa = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(a.surface->pixels) + y * a.surface->pitch);
            const auto* pb = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(b.surface->pixels) + y * b.surface->pitch);
            for (int x = 0; x < a.surface->w; ++x)
                if ((pa[x] & 0xffffff) != (pb[x] & 0xffffff)) return SDL_Point{x, y};
        }
        return std::nullopt;
    }
};

} // namespace

// The window redraws only what changed, over the picture it shows; over many frames of a screen with
// stretched, sliced, masked, turned and overlapping pictures, a pulsing colour, a moving picture,
// particles, a changing text and a picture that comes and goes, that is the full draw's picture to the
// pixel.
TEST(UiRenderer, RedrawingOnlyWhatChangedGivesTheFullDrawsPixels) {
    testsupport::TempFolder dir{"redraw"};
    auto sprite = [&](const char* name, int w, int h) {
        Texture p(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                p.SetPixel(x, y,
                           std::uint32_t(x * 255 / w) << 24 | std::uint32_t(y * 255 / h) << 16 |
                               std::uint32_t((x + y) % 2 * 200) << 8 | std::uint32_t(x == 0 ? 128 : 255));
        ASSERT_TRUE(frontend::PngFile::Write(dir.Path() / (std::string(name) + ".png"), p));
    };
    sprite("Stripes", 7, 5);
    sprite("Dots", 3, 3);
    sprite("Panel", 12, 12);

    Display::Size({240, 320});
    Player player;
    UIServices::Install(player);
    GameObject* root = CanvasRoot();
    auto add = [&](const char* name, Vector2 pos, Vector2 size, const char* picture,
                   GameObject* parent = nullptr) {
        auto* go = GameObject::Create(name, parent ? parent : root);
        auto* rt = go->AddComponent<RectTransform>();
        rt->AnchoredPosition(pos);
        rt->SizeDelta(size);
        auto* image = go->AddComponent<Image>();
        if (picture) image->sprite = picture;
        return image;
    };
    add("Background", {0, 0}, {240, 320}, "Stripes");
    Image* panel = add("Panel", {-20.3f, 40.6f}, {150.5f, 90.2f}, "Panel");
    panel->type = Image::Type::Sliced;
    panel->sprite.borderLeft = panel->sprite.borderRight = panel->sprite.borderTop =
        panel->sprite.borderBottom = 4;
    auto* masked = GameObject::Create("Masked", root);
    masked->AddComponent<RectTransform>()->SizeDelta({101.3f, 77.7f});
    masked->GetComponent<RectTransform>()->AnchoredPosition({30.4f, -60.2f});
    masked->AddComponent<RectMask2D>();
    add("InMask", {13.1f, 9.7f}, {160.4f, 130.9f}, "Dots", masked);
    Image* pulse = add("Pulse", {10.5f, -50.25f}, {61.3f, 47.9f}, "Dots", masked);
    Image* mover = add("Mover", {-90, 100}, {33.3f, 29.1f}, "Stripes");
    Image* turned = add("Turned", {50, 110}, {40, 40}, "Panel");
    turned->rectTransform()->LocalRotationZ(30);
    Image* fill = add("Fill", {-70, -100}, {50, 50}, "Dots");
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Radial360;
    Image* blinker = add("Blinker", {60, -130}, {70.7f, 21.3f}, nullptr);
    auto* stars = GameObject::Create("Stars", root);
    stars->AddComponent<RectTransform>()->SizeDelta({120, 80});
    auto* emitter = stars->AddComponent<ParticleEmitter>();
    emitter->sprite = "Dots";
    emitter->rate = 20;
    emitter->lifetime = 0.5f;
    emitter->sizeStart = 9.5f;
    emitter->velocityMin = {-40, -30};
    emitter->velocityMax = {40, 30};
    auto* label = GameObject::Create("Label", root);
    label->AddComponent<RectTransform>()->SizeDelta({120, 30});
    label->GetComponent<RectTransform>()->AnchoredPosition({10, 130});
    Text* text = label->AddComponent<Text>();
    add("Veil", {20.2f, -20.6f}, {100.3f, 90.1f}, "Dots")->color = Color(1, 1, 1, 0.5f); // over all of them

    Screen full, partial;
    ASSERT_TRUE(full.renderer && partial.renderer);
    {
        frontend::FontLibrary fonts(std::filesystem::path(PICTOGRID_BINARY_DIR) / "assets" / "Fonts");
        frontend::UiRenderer whole(full.renderer, fonts, dir.Path());
        frontend::UiRenderer changes(partial.renderer, fonts, dir.Path());
        changes.KeepsPicture(SDL_PIXELFORMAT_RGB888);
        int partialFrames = 0;
        for (int frame = 0; frame < 90; ++frame) {
            float t = float(frame);
            pulse->color = Color(1, 0.5f + 0.5f * std::sin(t * 0.3f), 0.7f, 0.6f + 0.4f * std::cos(t * 0.2f));
            mover->rectTransform()->AnchoredPosition({-90 + t * 1.37f, 100 - t * 0.71f});
            if (frame % 10 == 0) text->text = "Frame " + std::to_string(frame);
            if (frame % 17 == 0) blinker->gameObject()->SetActive(!blinker->gameObject()->ActiveSelf());
            if (frame == 40) fill->fillAmount = 0.35f; // a change below the kept picture
            if (frame == 60) turned->color = Color(0.2f, 0.9f, 0.4f, 0.8f);
            player.Step(1.0 / 30);
            auto items = Canvas::FrameDrawList();
            SDL_SetRenderDrawColor(full.renderer, 0, 0, 0, 255);
            SDL_RenderClear(full.renderer);
            whole.Draw(items, {0, 0, 240, 320});
            if (frame % 7 == 3) continue; // a frame the window skips: the next one catches up
            // every sprite is on screen, even those whose pieces a partial redraw takes over unseen
            ASSERT_FALSE(changes.ReleaseSprites(0)) << "frame " << frame;
            auto boxes =
                changes.DrawChanges(items, frontend::FrameFingerprint::Items(items), {0, 0, 240, 320});
            int drawn = 0;
            for (const SDL_Rect& box : boxes)
                drawn += box.w * box.h;
            if (drawn < 240 * 320) ++partialFrames;
            auto difference = Screen::FirstDifference(full, partial);
            ASSERT_FALSE(difference) << "frame " << frame << " differs at (" << difference->x << ", "
                                     << difference->y << ")";
        }
        EXPECT_GT(partialFrames, 50); // most frames were partial, so the comparison proves something
        changes.PictureLost();
        auto items = Canvas::FrameDrawList();
        auto boxes = changes.DrawChanges(items, frontend::FrameFingerprint::Items(items), {0, 0, 240, 320});
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].w * boxes[0].h, 240 * 320);
    }
    Display::Reset();
}
