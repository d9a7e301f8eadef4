#pragma once
// The 32-bit hash the game keys its lookup tables by (string-table ids, clip names): FNV-1a over the
// UTF-8 bytes. Tables that use it still compare the name itself, so a clash never mixes two entries.
#include <cstdint>
#include <string_view>

class NameHash {
public:
    static constexpr std::uint32_t Of(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (char c : name) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 16777619u;
        }
        return hash;
    }
};
