/*
 * Computes contrast ratios between the palette's text and background colours and fails when a pair
 * falls below its required minimum. Channel feeds Luminance, which feeds Contrast, and the tests
 * run that over a table of pairs and over the grid's row colours. A last test checks the
 * conversion to float colours and the alpha change.
 */
#include "ui/Palette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Relative luminance and contrast ratio as the usual legibility guidelines define them.
double Channel(float c) {
    // Undoes the sRGB curve for a channel from 0 to 1: a straight line near black, a power curve
    // above it. 1 stays 1.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(Palette::Rgba c) {
    // The weights add up to 1, so white gives 1 and black 0. Alpha plays no part: colours are
    // compared as if opaque.
    return 0.2126 * Channel(c.R()) + 0.7152 * Channel(c.G()) + 0.0722 * Channel(c.B());
}
double Contrast(Palette::Rgba a, Palette::Rgba b) {
    double la = Luminance(a), lb = Luminance(b);
    // With the lighter colour on top the ratio is at least 1, whichever order the arguments come
    // in. Black and white give 1.05 / 0.05 = 21.
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

struct Pair {
    const char* what;
    Palette::Rgba text;
    Palette::Rgba on;
    double atLeast; // 4.5 for normal text, 3 for the big bold labels and letters
};

} // namespace

// Every text the views write on the art must stay readable in a small window: a colour change that
// drops a pair below its mark fails here rather than on a player's screen.
TEST(PaletteTest, TextStaysReadableOnItsBackground) {
    using P = Palette;
    const Pair pairs[] = {
        {"text on popup panel", P::textDark, P::panel, 7.0},
        {"text on background", P::textDark, P::backgroundBottom, 7.0},
        {"muted text on popup panel", P::textMuted, P::panel, 4.5},
        {"label on primary button", P::textLight, P::primary, 3.0},
        {"label on secondary button", P::textLight, P::secondary, 3.0},
        {"label on accent button", P::textLight, P::accent, 3.0},
        {"counter digits", P::textLight, P::counter, 7.0},
        {"token timer", P::timerText, P::counter, 4.5},
        {"top bar labels", P::textLight, P::topBar, 4.5},
        {"letter in selected word", P::textLight, P::selectedWord, 3.0},
        {"letter in second part of a selected word", P::textLight, P::selectedWordSplit, 3.0},
        {"letter at the cursor", P::textLight, P::cursor, 3.0},
        {"letter in a wrong word", P::textLight, P::incorrect, 3.0},
        {"pool letter", P::poolLetter, P::poolTile, 4.5},
        {"pool letter held down", P::poolLetterPressed, P::gridSquare, 7.0},
        {"count badge digits", P::textLight, P::alert, 3.0},
        {"boss banner", P::textLight, P::boss, 3.0},
        {"map letter on completed button", P::textDark, P::mapCompleted, 4.5},
        {"map letter once the chapter is done", P::textLight, P::mapChapterDone, 3.0},
        {"map letter on completed boss", P::textLight, P::bossDone, 3.0},
        {"price on locked map button", P::textDark, P::mapLocked, 4.5},
        {"current chapter number", P::textLight, P::chapterCurrent, 3.0},
        {"completed chapter number", P::textLight, P::chapterCompleted, 3.0},
        {"locked chapter number", P::chapterLockedText, P::chapterLocked, 3.0},
    };
    for (const Pair& p : pairs) {
        EXPECT_GE(Contrast(p.text, p.on), p.atLeast) << p.what;
    }
    // Rows are taken from the array's size, so an added row colour is checked without touching
    // this test. Each must be readable on both the plain and the solved square.
    for (std::size_t row = 0; row < P::gridRowColours.size(); ++row) {
        EXPECT_GE(Contrast(P::gridRowColours[row], P::gridSquare), 4.5) << "grid row " << row;
        EXPECT_GE(Contrast(P::gridRowColours[row], P::solvedSquare), 4.5) << "grid row " << row << " solved";
    }
}

TEST(PaletteTest, ConvertsToFloatColours) {
    struct Floats {
        float r, g, b, a;
    };
    // Being constexpr, this also proves that the conversion works at compile time, into a plain
    // struct of four floats.
    constexpr Floats f = Palette::shadow.To<Floats>();
    EXPECT_FLOAT_EQ(f.r, 0x6B / 255.0f);
    EXPECT_FLOAT_EQ(f.a, 0x47 / 255.0f);
    // Changing alpha must leave the other channels alone; green stands for them here.
    static_assert(Palette::primary.WithAlpha(0).a == 0 && Palette::primary.WithAlpha(0).g == 0xA0);
}
