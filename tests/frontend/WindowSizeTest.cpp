#include "frontend/Window.h"

#include "engine/core/Debug.h"
#include "support/WavWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>

using frontend::Window;

TEST(WindowSize, RemembersTheLastSizeAndFallsBackToTheDefaultForOddFiles) {
    testsupport::TempFolder dir("window");
    auto defaults = [&] {
        SDL_Point s = Window::RememberedSize(dir.Path());
        return s.x == 540 && s.y == 960;
    };
    EXPECT_TRUE(defaults()); // nothing remembered yet
    Window::RememberSize(dir.Path(), {720, 1280});
    SDL_Point s = Window::RememberedSize(dir.Path());
    EXPECT_EQ(s.x, 720);
    EXPECT_EQ(s.y, 1280);

    engine::Debug::SetConsoleEnabled(false);
    for (const char* text : {"{not json", "[1,2]", R"({"width":"wide","height":900})",
                             R"({"width":50,"height":900})", R"({"width":900,"height":99999})"}) {
        std::ofstream(dir.Path() / Window::kSizeFile, std::ios::trunc) << text;
        EXPECT_TRUE(defaults()) << text;
    }
    engine::Debug::SetConsoleEnabled(true);
}

TEST(WindowSize, FirstPlacementFitsTheUsableAreaAndIsCentredOnIt) {
    struct Case {
        const char* display;
        SDL_Point wanted;
        SDL_Rect usable;
        SDL_Rect expected;
    };
    const Case cases[] = {
        // a laptop with a 28-pixel panel on top: 90% of 740 is 666 high, at 9:16
        {"1366 x 768", {540, 960}, {0, 28, 1366, 740}, {496, 65, 374, 666}},
        // 90% of 1024 is 921: the default is shrunk, a little
        {"1280 x 1024", {540, 960}, {0, 0, 1280, 1024}, {381, 51, 518, 921}},
        // the default fits as it is, centred on the second display
        {"1920 x 1200 on the right", {540, 960}, {1920, 0, 1920, 1200}, {2610, 120, 540, 960}},
        // a size remembered from a bigger screen keeps its shape and shrinks to fit
        {"remembered 900 x 1600 on 1366 x 768", {900, 1600}, {0, 0, 1366, 768}, {489, 38, 388, 691}},
    };
    for (const Case& c : cases) {
        SDL_Rect r = Window::FirstPlacement(c.wanted, c.usable);
        EXPECT_EQ((std::array{r.x, r.y, r.w, r.h}),
                  (std::array{c.expected.x, c.expected.y, c.expected.w, c.expected.h}))
            << c.display;
    }
}
