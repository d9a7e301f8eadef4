#pragma once
// The game's colours and type sizes, one name per role. The sprites in assets/Sprites are drawn in these
// colours, so a view that tints a white sprite or writes text on a coloured one matches the art.
// assets/README.md explains each role; sizes are canvas units of the 1080 x 1920 reference canvas.
#include <array>
#include <cstdint>

struct Palette {
    // One colour as 8-bit channels, as the art's hex values are written.
    struct Rgba {
        std::uint8_t r = 255;
        std::uint8_t g = 255;
        std::uint8_t b = 255;
        std::uint8_t a = 255;

        constexpr float R() const { return r / 255.0f; }
        constexpr float G() const { return g / 255.0f; }
        constexpr float B() const { return b / 255.0f; }
        constexpr float A() const { return a / 255.0f; }
        constexpr Rgba WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
        constexpr bool operator==(const Rgba&) const = default;
        // Any colour type built from four floats 0..1, e.g. To<engine::Color>().
        template <class C> constexpr C To() const { return C{R(), G(), B(), A()}; }
    };

    // ---- Screens and panels ----
    static constexpr Rgba backgroundTop{0xFF, 0xF7, 0xEC, 0xFF};
    static constexpr Rgba backgroundBottom{0xFD, 0xE6, 0xCC, 0xFF};
    static constexpr Rgba backgroundPattern{0xF6, 0xD7, 0xB3, 0xFF};
    static constexpr Rgba panel{0xFF, 0xFD, 0xF8, 0xFF};
    static constexpr Rgba panelEdge{0xF0, 0xE2, 0xCF, 0xFF};
    static constexpr Rgba shadow{0x6B, 0x3F, 0x1F, 0x47};
    static constexpr Rgba popupDimmer{0x28, 0x1C, 0x38, 0x96};
    static constexpr Rgba topBar{0x5A, 0x46, 0x80, 0xFF};
    static constexpr Rgba topBarDark{0x43, 0x34, 0x5F, 0xFF};
    static constexpr Rgba counter{0x3A, 0x2C, 0x54, 0xFF};

    // ---- Text ----
    static constexpr Rgba textDark{0x3A, 0x2E, 0x48, 0xFF};
    static constexpr Rgba textMuted{0x7C, 0x6E, 0x88, 0xFF};
    static constexpr Rgba textLight{0xFF, 0xFF, 0xFF, 0xFF};
    static constexpr Rgba timerText{0xC7, 0xB5, 0xFF, 0xFF};

    // ---- Buttons ----
    static constexpr Rgba primary{0x26, 0xA0, 0x5A, 0xFF};
    static constexpr Rgba primaryDark{0x1E, 0x80, 0x48, 0xFF};
    static constexpr Rgba secondary{0x3C, 0x8D, 0xDB, 0xFF};
    static constexpr Rgba secondaryDark{0x2A, 0x6A, 0xAD, 0xFF};
    static constexpr Rgba accent{0xE4, 0x6C, 0x1A, 0xFF};
    static constexpr Rgba accentDark{0xB9, 0x52, 0x0F, 0xFF};
    static constexpr Rgba disabled{0xCF, 0xC6, 0xBB, 0xFF};
    static constexpr Rgba disabledDark{0xAD, 0xA3, 0x97, 0xFF};
    static constexpr Rgba disabledText{0x8F, 0x85, 0x79, 0xFF};
    static constexpr Rgba alert{0xEF, 0x4B, 0x4B, 0xFF};
    static constexpr Rgba alertDark{0xA8, 0x28, 0x1F, 0xFF};

    // ---- Crossword ----
    static constexpr Rgba gridSquare{0xFF, 0xFF, 0xFF, 0xFF};
    static constexpr Rgba gridSquareEdge{0xE4, 0xD6, 0xC6, 0xFF};
    static constexpr Rgba selectedWord{0x3C, 0x8D, 0xDB, 0xFF};
    static constexpr Rgba selectedWordSplit{0x7A, 0x5B, 0xD6, 0xFF};
    static constexpr Rgba cursor{0xE9, 0x69, 0x2C, 0xFF};
    static constexpr Rgba correct{0x26, 0xA0, 0x5A, 0xFF};
    static constexpr Rgba solvedSquare{0xE3, 0xF6, 0xEA, 0xFF};
    static constexpr Rgba incorrect{0xD9, 0x3A, 0x3A, 0xFF};
    // Letter colours of the grid, one per row, repeating after the last.
    static constexpr std::array<Rgba, 8> gridRowColours{{
        {0x2A, 0x64, 0xB0, 0xFF}, // blue
        {0xC2, 0x41, 0x0C, 0xFF}, // burnt orange
        {0x18, 0x7A, 0x42, 0xFF}, // green
        {0x8E, 0x3F, 0xB5, 0xFF}, // violet
        {0xC7, 0x25, 0x4E, 0xFF}, // raspberry
        {0x0D, 0x73, 0x82, 0xFF}, // teal
        {0x87, 0x5C, 0x00, 0xFF}, // dark gold
        {0x3A, 0x2E, 0x48, 0xFF}, // plum ink
    }};
    static constexpr Rgba poolTile{0x5A, 0x46, 0x80, 0xFF};
    static constexpr Rgba poolTileUsed{0xE4, 0xD8, 0xCA, 0xFF};
    static constexpr Rgba poolLetter{0xFF, 0xFF, 0xFF, 0xFF};
    static constexpr Rgba poolLetterPressed{0x3A, 0x2E, 0x48, 0xFF};

    // ---- Currencies ----
    static constexpr Rgba coin{0xFF, 0xC9, 0x3C, 0xFF};
    static constexpr Rgba coinDark{0xE6, 0x9A, 0x1A, 0xFF};
    static constexpr Rgba token{0x21, 0xB5, 0xC9, 0xFF};
    static constexpr Rgba tokenDark{0x13, 0x83, 0x96, 0xFF};

    // ---- Chapter map ----
    static constexpr Rgba boss{0xE9, 0x57, 0x7E, 0xFF};
    static constexpr Rgba bossDone{0xC9, 0x3A, 0x64, 0xFF};
    static constexpr Rgba star{0xFF, 0xB4, 0x00, 0xFF};
    static constexpr Rgba mapCompleted{0xD7, 0xF2, 0xE0, 0xFF};
    static constexpr Rgba mapChapterDone{0x26, 0xA0, 0x5A, 0xFF};
    static constexpr Rgba mapLocked{0xF3, 0xE6, 0xD4, 0xFF};
    static constexpr Rgba mapLater{0xE9, 0xE0, 0xD5, 0xFF};
    static constexpr Rgba chapterCurrent{0xE4, 0x6C, 0x1A, 0xFF};
    static constexpr Rgba chapterCompleted{0x26, 0xA0, 0x5A, 0xFF};
    static constexpr Rgba chapterLocked{0xCF, 0xC6, 0xBB, 0xFF};
    static constexpr Rgba chapterLockedText{0x5E, 0x54, 0x68, 0xFF};

    // ---- Type ----
    // DejaVu Sans from Debian's fonts-dejavu-core; it covers the accents of all five languages.
    static constexpr const char* fontBold = "DejaVuSans-Bold.ttf";
    static constexpr const char* fontRegular = "DejaVuSans.ttf";

    // Font sizes in canvas units (a 540 x 960 window shows them at half).
    struct FontSize {
        static constexpr int title = 72;      // popup titles, boot title
        static constexpr int heading = 56;    // banners, popup info lines
        static constexpr int button = 52;     // labels of buttons
        static constexpr int body = 40;       // sentences: prices, word info, tutorial text
        static constexpr int small = 30;      // timer, fine print, progress lines
        static constexpr int gridLetter = 60; // letters in the crossword's squares
        static constexpr int poolLetter = 72; // letters on the pool tiles
        static constexpr int counter = 44;    // coin and token counters
        static constexpr int mapLetter = 56;  // letters on completed map buttons
        static constexpr int mapPrice = 40;   // token price on locked map buttons
        static constexpr int chapterNumber = 52;
        static constexpr int badge = 34; // digits in a count badge
    };

    // Spacing steps and corner radii in canvas units; the sprites' corners use the same radii.
    struct Spacing {
        static constexpr int xs = 8;
        static constexpr int s = 16;
        static constexpr int m = 24;
        static constexpr int l = 40;
        static constexpr int xl = 64;
    };
    struct Radius {
        static constexpr int button = 46;
        static constexpr int panel = 56;
        static constexpr int gridSquare = 18;
        static constexpr int poolTile = 20;
        static constexpr int mapButton = 24;
    };
};
