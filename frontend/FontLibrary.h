#pragma once
// The game's fonts opened through SDL_ttf, one handle per file and pixel size, kept for the run. Fonts are
// read from the assets' Fonts folder; a text without a font (or with one that can't be opened, logged
// once) uses the default "Regular.ttf"; "Bold.ttf" is its bold cut.
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace frontend {

class FontLibrary {
public:
    explicit FontLibrary(std::filesystem::path folder);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font at this pixel size, or null when not even the default font opens.
    TTF_Font* Get(const std::string& file, int pixelSize);
    bool HasDefault() { return Get({}, 16) != nullptr; }

    static constexpr const char* kDefaultFont = "Regular.ttf";
    static constexpr const char* kBoldFont = "Bold.ttf";

private:
    std::filesystem::path folder_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::set<std::string> failed_;
};

} // namespace frontend
