/*
 * Renders rich text into SDL surfaces with the real fonts and checks line breaks, clipping and
 * placement by the surface's size and offset. The fixture's layout is shared by the renders of one
 * test, so each change to it stays in force for the later ones. The last checks hold
 * TtfTextMeasurer to the same font metrics.
 */
#include "frontend/TextBlock.h"
#include "frontend/FontLibrary.h"
#include "frontend/TtfTextMeasurer.h"

#include <gtest/gtest.h>

using frontend::FontLibrary;
using frontend::TextBlock;

namespace {
struct TextBlockTest : ::testing::Test {
    FontLibrary fonts{std::filesystem::path(PICTOGRID_BINARY_DIR) / "assets" / "Fonts"};
    TextBlock::Layout layout;
    int skip = 0;
    void SetUp() override {
        ASSERT_TRUE(fonts.HasDefault());
        layout.size = 20;
        layout.width = 200;
        layout.height = 200;
        skip = TTF_FontLineSkip(fonts.Get({}, 20));
    }
    // Lines drawn and the block's place in the rect.
    TextBlock::Result Render(const std::string& text) {
        return TextBlock::Render(fonts, engine::RichText::Parse(text), layout);
    }
    // Adding half a line rounds to the nearest count, so a surface a few pixels off still counts
    // right: with a skip of 24, a height of 47 gives (47 + 12) / 24 = 2.
    int Lines(const TextBlock::Result& r) { return (r.surface->h + skip / 2) / skip; }
};
} // namespace

TEST_F(TextBlockTest, WrapsAtTheRectsWidthBreaksAtNewlinesAndDropsLinesBelowTheRect) {
    auto one = Render("short");
    ASSERT_TRUE(one.surface);
    EXPECT_EQ(Lines(one), 1);
    auto wrapped = Render("a sentence long enough to need more than one line here");
    EXPECT_GE(Lines(wrapped), 3);
    EXPECT_LE(wrapped.surface->w, 200);
    auto broken = Render("one\ntwo\n\nfour");
    EXPECT_EQ(Lines(broken), 4);
    // Room for two and a half lines: the third would cross the lower edge, so it is dropped whole.
    layout.height = skip * 2.5f;
    auto cut = Render("one\ntwo\nthree\nfour");
    EXPECT_EQ(Lines(cut), 2);
    layout.wrap = false;
    layout.height = 200;
    auto wide = Render("a sentence long enough to need more than one line here");
    EXPECT_EQ(Lines(wide), 1);
    EXPECT_GT(wide.surface->w, 200);
    // Render hands its surface over to the caller, which has to free it.
    for (auto* r : {&one, &wrapped, &broken, &cut, &wide})
        SDL_FreeSurface(r->surface);
}

TEST_F(TextBlockTest, AlignsInsideTheRectAndSizeTagsGrowTheirLine) {
    layout.alignment = engine::TextAnchor::LowerRight;
    auto r = Render("end");
    ASSERT_TRUE(r.surface);
    EXPECT_NEAR(r.offsetX + r.surface->w, 200, 1);
    EXPECT_NEAR(r.offsetY + r.surface->h, 200, 1);
    layout.alignment = engine::TextAnchor::MiddleCenter;
    auto c = Render("mid");
    EXPECT_NEAR(c.offsetX + c.surface->w / 2.0f, 100, 1);
    EXPECT_NEAR(c.offsetY + c.surface->h / 2.0f, 100, 1);
    layout.alignment = engine::TextAnchor::UpperLeft;
    layout.scale = 2; // canvas scale: tag sizes scale with it
    auto big = Render("a<size=20>B</size>");
    // The tag's 20 times the scale of 2 is a 40-point face, and that tallest piece sets the height
    // of the line.
    EXPECT_NEAR(big.surface->h, TTF_FontLineSkip(fonts.Get({}, 40)), 1);
    for (auto* s : {&r, &c, &big})
        SDL_FreeSurface(s->surface);

    frontend::TtfTextMeasurer measurer(fonts);
    EXPECT_EQ(measurer.LineHeight(20), float(skip));
    EXPECT_EQ(measurer.Measure("ab\nc", 20).y, 2.0f * skip);
    EXPECT_GT(measurer.Measure("WWW", 20).x,
              measurer.Measure("iii", 20).x); // real widths, not a fixed advance
    // A bold text is measured in its bold face, which runs wider, so best fit and wrapping agree with it.
    std::string line = "Well done! Here are your rewards.";
    EXPECT_GT(measurer.MeasureInFont(FontLibrary::kBoldFont, line, 20).x, measurer.Measure(line, 20).x);
}
