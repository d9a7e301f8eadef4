/*
 * Opens fonts on demand and caches each handle by file name and clamped pixel size. The library
 * owns the handles, so callers must not close them or use them after it is destroyed.
 */
#include "frontend/FontLibrary.h"

#include "engine/core/Debug.h"

#include <algorithm>

namespace frontend {

FontLibrary::FontLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (!TTF_WasInit()) TTF_Init();
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* FontLibrary::Get(const std::string& file, int pixelSize) {
    // After one failure a file goes straight to the default font at every size.
    std::string name = file.empty() || failed_.count(file) ? kDefaultFont : file;
    pixelSize = std::clamp(pixelSize, 1, 1000);
    auto key = std::make_pair(name, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // Only plain names: a text's font can't reach outside the fonts folder.
    bool plain = name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name != "..";
    TTF_Font* font = plain ? TTF_OpenFont((folder_ / name).string().c_str(), pixelSize) : nullptr;
    if (!font && failed_.insert(name).second)
        engine::Debug::LogWarning("[FontLibrary] Can't open the font " + (folder_ / name).string() +
                                  (name == kDefaultFont ? "" : "; using the default font"));
    // Recurses at most once, since the inner call asks for the default itself.
    if (!font && name != kDefaultFont) return Get({}, pixelSize);
    // A null default is cached too, so that size isn't tried again.
    fonts_[key] = font;
    return font;
}

} // namespace frontend
