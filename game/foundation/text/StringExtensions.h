#pragma once
// Small text operations the game's code calls as if they were the string's own.
#include "foundation/helpers/EnumNames.h"

#include "engine/app/SystemLanguage.h"

#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class StringExtensions {
public:
    // The value of the enumeration named `text`; an unknown name throws std::invalid_argument.
    // The enumeration lists its names through EnumNames (foundation/EnumNames.h).
    // The engine's languages know their own names.
    template <class E> static E ParseEnum(std::string_view text, bool ignoreCase) {
        std::optional<E> value;
        if constexpr (std::is_same_v<E, engine::SystemLanguage>)
            value = engine::ParseSystemLanguage(text, ignoreCase);
        else
            value = FindByName<E, EnumNames<E>>(text, ignoreCase);
        if (!value) throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
        return *value;
    }

    // Character-by-character equality.
    static bool IsSameAs(std::string_view text, std::string_view other) { return text == other; }

    // Cuts the text at ascending character positions p1 < ... < pk into k + 1 pieces.
    // No positions: std::invalid_argument("Integer arguments expected"); out of order or past the end:
    // std::out_of_range.
    static std::vector<std::string> Substrings(std::string_view text, const std::vector<int>& positions);

private:
    template <class E, class Names>
    static std::optional<E> FindByName(std::string_view text, bool ignoreCase) {
        for (const auto& entry : Names::values)
            if (ignoreCase ? EqualsIgnoreCase(entry.second, text) : entry.second == text) return entry.first;
        return std::nullopt;
    }

    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};
