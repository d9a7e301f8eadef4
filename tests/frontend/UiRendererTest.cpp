#include "frontend/UiRenderer.h"
#include "frontend/FontLibrary.h"
#include "frontend/PngFile.h"
#include "support/WavWriter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/image/ImageCodec.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIServices.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(UiRenderer, TextAndPictureTexturesGoAFewFramesAfterTheirGraphicsStopDrawing) {
    Display::Size({200, 200});
    Player player;
    UIServices::Install(player);
    auto* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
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
    auto* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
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

    // the colour at the middle of a frame drawn by a renderer of its own, as 0xRRGGBB
    auto drawn = [&](frontend::UiRenderer* renderer, SDL_Renderer* sdl, SDL_Surface* surface) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        renderer->Draw(Canvas::FrameDrawList(), {0, 0, 40, 40});
        SDL_RenderPresent(sdl);
        const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + 20 * surface->pitch + 20 * 4;
        return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    };
    frontend::FontLibrary fonts(std::filesystem::path(PICTOGRID_BINARY_DIR) / "assets" / "Fonts");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(sdl);
    {
        frontend::UiRenderer window(sdl, fonts, "no-sprites");
        player.Step(1.0 / 60);
        EXPECT_EQ(drawn(&window, sdl, surface), 0xFF0000u);
        EXPECT_TRUE(texture->PixelsDropped());
        EXPECT_EQ(drawn(&window, sdl, surface), 0xFF0000u);
        {
            frontend::UiRenderer shot(sdl, fonts, "no-sprites"); // a screenshot's renderer uploads anew
            EXPECT_EQ(drawn(&shot, sdl, surface), 0xFF0000u);
        }
        for (std::size_t i = 0; i < texture->Pixels().size(); i += 4) { // turned blue in place
            texture->Pixels()[i] = 0;
            texture->Pixels()[i + 2] = 255;
        }
        EXPECT_EQ(drawn(&window, sdl, surface), 0x0000FFu);
        texture->SetPixels(1, 1, {0, 255, 0, 255});
        EXPECT_EQ(drawn(&window, sdl, surface), 0x00FF00u);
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
    auto* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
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
            SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
            SDL_RenderClear(sdl);
            renderer.Draw(Canvas::FrameDrawList(), {0, 0, 40, 40});
            SDL_RenderPresent(sdl);
            const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + 20 * surface->pitch + 20 * 4;
            return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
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
