#pragma once
// SHA-1 of a byte string, for hashing identifiers before they are handed out (not for security).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Toolbox {

class Sha1 {
public:
    static std::array<std::uint8_t, 20> Digest(std::string_view bytes);
    // The digest as 40 upper-case hexadecimal digits.
    static std::string HexUpper(std::string_view bytes);
};

} // namespace Toolbox
