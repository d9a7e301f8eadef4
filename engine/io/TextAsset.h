#pragma once
// A text file shipped with the game's data (Resources/TextAsset/<path>.<ext>).
#include <filesystem>
#include <string>

namespace engine {

struct TextAsset {
    std::string name; // the last part of the path, without extension
    std::string text;
    std::filesystem::path file;
};

} // namespace engine
