/*
 * Gathers the characters used by the puzzle and map JSON files in the source tree and checks that
 * both fonts in the build tree have a glyph for each. CatalogueLetters collects strings first and
 * decodes them to code points at the end, while map characters go straight into the set as
 * numbers. The test then asks SDL_ttf about each code point, font by font.
 */
#include "frontend/FontLibrary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

using frontend::FontLibrary;

namespace {

// Every letter the shipped catalogues put on the grid, in the letter pool and on the map buttons.
std::set<char32_t> CatalogueLetters() {
    namespace fs = std::filesystem;
    const fs::path resources = fs::path(PICTOGRID_SOURCE_DIR) / "assets" / "Resources";
    std::set<std::string> texts;
    // A lambda can't name itself, so it receives itself as `self` to recurse. A matching key whose
    // value isn't a string is searched like any other value.
    auto add = [&](const nlohmann::json& j, auto&& self) -> void {
        if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                if ((it.key() == "letters" || it.key() == "extra" || it.key() == "anagram") &&
                    it->is_string())
                    texts.insert(it->get<std::string>());
                else
                    self(*it, self);
            }
        } else if (j.is_array()) {
            for (const auto& e : j)
                self(e, self);
        }
    };
    std::set<char32_t> letters;
    // directory_iterator doesn't descend into subfolders, so Bonus needs its own entry beside its
    // parent.
    for (const char* folder :
         {"PuzzlesAsset", "PuzzlesAsset/Bonus", "SHPuzzlesAsset/Shardplay", "MapAsset"}) {
        for (const auto& entry : fs::directory_iterator(resources / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream file(entry.path());
            nlohmann::json j = nlohmann::json::parse(file);
            add(j, add);
            if (std::string(folder) == "MapAsset")
                for (const auto& chapter : j["chapters"])
                    for (const auto& l : chapter["localisations"])
                        for (int c : l["chars"])
                            if (c) letters.insert(static_cast<char32_t>(c));
        }
    }
    for (const std::string& text : texts) {
        for (std::size_t i = 0; i < text.size();) {
            auto b = static_cast<unsigned char>(text[i]);
            // The lead byte gives the sequence length, and the mask strips its length bits. For
            // "Ñ" (C3 91), n is 2, C3 & 1F leaves 3, and 3 << 6 | 11 gives D1 in hex, which is
            // U+00D1. There is no validation here because json::parse already rejects ill-formed
            // UTF-8.
            int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            char32_t c = n == 1 ? b : b & (0x7F >> n);
            for (int k = 1; k < n; ++k)
                c = (c << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
            letters.insert(c);
            i += static_cast<std::size_t>(n);
        }
    }
    return letters;
}

} // namespace

TEST(FontGlyphs, TheGameFontDrawsEveryLetterOfTheCatalogues) {
    FontLibrary fonts{std::filesystem::path(PICTOGRID_BINARY_DIR) / "assets" / "Fonts"};
    std::set<char32_t> letters = CatalogueLetters();
    // With an empty set the glyph loop would pass without checking anything, so one expected
    // letter proves that the catalogues were read.
    ASSERT_TRUE(letters.count(U'A'));
    for (const char* file : {FontLibrary::kDefaultFont, FontLibrary::kBoldFont}) {
        TTF_Font* font = fonts.Get(file, 32);
        ASSERT_NE(font, nullptr) << file;
        for (char32_t c : letters)
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)))
                << file << " has no glyph for U+" << std::hex << static_cast<unsigned>(c);
        // the letters the German and Spanish catalogues may use, present or not yet
        for (char32_t c : {U'Ä', U'Ö', U'Ü', U'Ñ'})
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) << file;
    }
}
