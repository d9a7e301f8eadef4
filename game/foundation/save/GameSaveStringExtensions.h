#pragma once
// Stored values are plain JSON; these keep the text as it is.
#include <string>
#include <string_view>

class GameSaveStringExtensions {
public:
    static std::string GameSaveEncode(std::string_view text) { return std::string(text); }
    static std::string GameSaveDecode(std::string_view text) { return std::string(text); }
};
