#pragma once
// Colours by name, for data that names the design system's colours ("textDark") instead of writing
// channels. The game registers its palette once at start-up.
#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ColorNames {
public:
    static void Register(std::string name, Color color);
    static std::optional<Color> Find(std::string_view name);
    // "#rrggbb" or "#rrggbbaa"; none when malformed.
    static std::optional<Color> ParseHex(std::string_view text);
};

} // namespace engine
