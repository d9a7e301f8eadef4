#include "frontend/Window.h"

#include "engine/core/Debug.h"
#include "support/WavWriter.h"

#include <gtest/gtest.h>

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
