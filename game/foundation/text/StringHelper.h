#pragma once
// Joins short texts through one shared builder (main thread only); the results are independent copies.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Toolbox {

class StringHelper {
public:
    // Two to eight texts in order; a missing one (a null pointer, an empty optional) adds nothing.
    template <class... Parts>
    requires(sizeof...(Parts) >= 2 && sizeof...(Parts) <= 8) static std::string
        Concat(const Parts&... parts) {
        Clear();
        (Append(parts), ...);
        return builder;
    }

    // Every text of the list in order; an empty list throws std::invalid_argument("Arguments expected").
    static std::string Concat(const std::vector<std::string>& parts);

    static void Clear() { builder.clear(); }

    // The text without every character of `characters`, order kept.
    static std::string RemoveCharacters(std::string_view text, std::string_view characters);

private:
    static void Append(const char* part) {
        if (part) builder += part;
    }
    static void Append(std::string_view part) { builder += part; }
    static void Append(const std::string& part) { builder += part; }
    static void Append(const std::optional<std::string>& part) {
        if (part) builder += *part;
    }

    static inline std::string builder;
};

} // namespace Toolbox
