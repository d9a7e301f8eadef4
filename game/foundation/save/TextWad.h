#pragma once
// Packs named texts into one text with a version stamp and a checksum per entry, and reads such a pack
// back, refusing it when any entry's checksum is wrong.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Toolbox {

class TextWad {
public:
    static constexpr const char* DefaultSeparator = "\n####\n";
    using ChecksumFunc = std::function<std::uint32_t(const std::string&)>;

    struct CreateWadOutput {
        std::string version;
        std::string wad;
    };

    // Entries in the order given. None when any text holds the separator.
    static std::optional<CreateWadOutput>
    CreateWad(const std::vector<std::pair<std::string, std::string>>& entries,
              const std::string& separator = DefaultSeparator, ChecksumFunc checksum = {});
    // "version", "count" and every entry by name; none for a wrong checksum or a malformed wad (logged).
    static std::optional<std::map<std::string, std::string>>
    ParseWad(const std::string& wad, const std::string& separator = DefaultSeparator,
             ChecksumFunc checksum = {});

    // Over the text's UTF-16 code units, in wrapping 32-bit arithmetic; a modulus of 0 leaves a value as is.
    static std::uint32_t Checksum(const std::string& text, std::uint32_t p0, std::uint32_t p1,
                                  std::uint32_t p2, std::uint32_t p3);
    static std::uint32_t DefaultChecksumFunc(const std::string& text) { return Checksum(text, 5, 7, 11, 13); }
};

} // namespace Toolbox
