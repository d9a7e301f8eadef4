#include "frontend/UiRenderer.h"
#include "frontend/FontLibrary.h"

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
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
